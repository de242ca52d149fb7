#pragma once

#include "ui/design/Fonts.h"
#include "ui/design/Layouts.h"
#include "ui/qt/WidgetBuilder.h"
#include "ui/shell/Face.h"

#include <QObject>

class QScreen;
class QWidget;

namespace trivell::qt {

// A window's fonts as the design's font table chooses them for the density the window is drawn
// at (drawingDpi), chosen again as design::FontDensity says: the window's, its client's and each
// control's. Qt places and measures in logical pixels and scales them to the screen itself, and
// there the table's fonts keep the whole pixel sizes they have at 96 dpi: the client's extent,
// measured as the window is built, holds on every screen. Owned by the window.
class ScreenFonts : public QObject {
    Q_OBJECT
public:
    ScreenFonts(QWidget *window, QWidget *client, const design::WindowLayout &layout,
                const BuiltControls &controls, shell::WindowEvents &events);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override; // the window's first showing

private:
    void follow(QScreen *screen);
    // The window may be drawn at another density now.
    void drawn();
    void choose();

    QWidget *m_window;
    QWidget *m_client;
    const design::WindowLayout &m_layout;
    std::map<const design::ControlLayout *, QWidget *> m_controls;
    shell::WindowEvents &m_events;
    design::FontDensity m_density;
    QMetaObject::Connection m_densityWatch; // its screen's density
};

} // namespace trivell::qt
