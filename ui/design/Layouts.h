#pragma once

#include "core/QuestionDefinition.h"
#include "ui/Twips.h"

#include <QRgb>
#include <QString>

#include <optional>
#include <vector>

namespace trivell::ui {

struct FontSpec {
    const char *family;
    double pointSize;
};

inline constexpr FontSpec arial12{"Arial", 12};
inline constexpr FontSpec arial975{"Arial", 9.75};
inline constexpr FontSpec arial825{"Arial", 8.25};
inline constexpr FontSpec msSansSerif825{"MS Sans Serif", 8.25};

enum class ControlKind {
    Label,  // plain text that wraps inside its box
    Button, // push button; "&" marks the access key
    List,   // single-column list
    Logo,   // picture that reports clicks; text is its resource
    Icon,   // picture in a sunken frame; text is its resource
    Line,   // straight line, as thick as the box is high
};

struct ControlLayout {
    ControlKind kind;
    QString name;
    QString text;
    TwipsRect rect;
    FontSpec font;
    std::optional<QRgb> color = std::nullopt; // text colour of a label, colour of a line
    int arrayIndex = -1;                      // place in a control array, such as Line1
};

// A window's design: client area, the window font, and every control in tab order.
struct WindowLayout {
    int clientWidth; // twips
    int clientHeight;
    FontSpec font;
    std::vector<ControlLayout> controls;
};

WindowLayout questionLayout(const QuestionDefinition &question);
const WindowLayout &startLayout();
const WindowLayout &aboutLayout();

// Where the About window's client area stands on the screen, in twips.
inline constexpr int aboutScreenLeft = 2340;
inline constexpr int aboutScreenTop = 1935;

} // namespace trivell::ui
