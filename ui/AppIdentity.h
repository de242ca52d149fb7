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
inline constexpr Version applicationVersion{1, 0, 0};

} // namespace trivell::ui
