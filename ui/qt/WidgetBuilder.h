#pragma once

#include "ui/design/Layouts.h"
#include "ui/qt/ReportingFailure.h"
#include "ui/qt/ScrollingClient.h"
#include "ui/shell/Face.h"

#include <QFont>
#include <QRect>

#include <map>
#include <vector>

class QPushButton;
class QWidget;

namespace trivell::qt {

// The dots per inch the widget is drawn at: Qt's logical ones times the screen's scale.
int drawingDpi(const QWidget *widget);
// The design's font as the design's font table chooses it at `dpi`.
QFont makeFont(const design::FontSpec &font, int dpi);
QRect toPixels(const design::TwipsRect &rect); // logical pixels; Qt scales them to the screen
QString qText(const std::string &text);

// The controls built from a layout, by what they are for.
struct BuiltControls {
    std::map<design::ControlRole, QWidget *> byRole; // the first control of each role
    std::vector<QPushButton *> answers;              // answer buttons, in choice order
    std::map<const design::ControlLayout *, QWidget *> byDesign;

    template <class T> T *get(design::ControlRole role) const
    {
        auto it = byRole.find(role);
        return it == byRole.end() ? nullptr : qobject_cast<T *>(it->second);
    }
};

// Builds every control of a layout on `client`, each named and placed (ScreenFonts gives them
// their fonts), with the focusable ones chained in the table's order, and every button reporting
// its use (a click, Space, Enter, its access key) to `events`.
BuiltControls buildControls(QWidget *client, const design::WindowLayout &layout,
                            shell::WindowEvents &events);

// A client that holds every control of the layout, as large as they reach, and scrolls where
// the window is too small to show them whole.
ScrollingClient *buildScrollingClient(const design::WindowLayout &layout,
                                      shell::WindowEvents &events, BuiltControls &built);

// The layout's client area in logical pixels.
QSize clientSize(const design::WindowLayout &layout);

} // namespace trivell::qt
