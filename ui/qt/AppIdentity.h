#pragma once

#include "trivell/Identity.h"
#include "ui/design/AppTexts.h"

#include <QString>

namespace trivell::qt {

// The caption of every message box, and the About window's title.
inline const QString applicationTitle = QString::fromStdString(design::applicationTitle());

inline QString versionText()
{
    return QString::fromStdString(design::versionText());
}

} // namespace trivell::qt
