#pragma once

#include "trivell/Identity.h"

#include <QString>

namespace trivell::ui {

inline QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The caption of every message box, and the About window's title.
inline const QString applicationTitle = fromView(identity::title);
inline const char *const applicationId = identity::applicationId.data();

// "1.0.0": each number in decimal, without leading zeros.
inline QString versionText()
{
    return QStringLiteral("%1.%2.%3")
        .arg(identity::versionMajor)
        .arg(identity::versionMinor)
        .arg(identity::versionRevision);
}

} // namespace trivell::ui
