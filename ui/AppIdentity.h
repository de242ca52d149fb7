#pragma once

#include <QString>

namespace trivell::ui {

// The caption of every message box, and the About window's title.
inline const QString applicationTitle = QStringLiteral("Trivell");

struct Version {
    int major;
    int minor;
    int revision;
};
// The build sets the numbers from the project's version.
inline constexpr Version applicationVersion{TRIVELL_VERSION_MAJOR, TRIVELL_VERSION_MINOR,
                                            TRIVELL_VERSION_PATCH};

inline QString versionText()
{
    return QStringLiteral("%1.%2.%3")
        .arg(applicationVersion.major)
        .arg(applicationVersion.minor)
        .arg(applicationVersion.revision);
}

} // namespace trivell::ui
