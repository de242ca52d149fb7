#pragma once

#include "ui/design/Layouts.h"
#include "ui/qt/WidgetBuilder.h"
#include "ui/shell/Face.h"

#include <QObject>

class QScreen;
class QWidget;

namespace trivell::qt {

// A window's fonts as the design's font table chooses them for the density the window is drawn
// at: the window's, its client's and each control's. Where the window goes to a screen of
// another density, or its screen's density changes, the table may choose another face or size
// there, and it is applied again. Owned by the window.
class ScreenFonts : public QObject {
    Q_OBJECT
public:
    ScreenFonts(QWidget *window, QWidget *client, const design::WindowLayout &layout,
                const BuiltControls &controls, shell::WindowEvents &events);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override; // the window's first showing

private:
    void follow(QScreen *screen);
    void apply();

    QWidget *m_window;
    QWidget *m_client;
    const design::WindowLayout &m_layout;
    std::map<const design::ControlLayout *, QWidget *> m_controls;
    shell::WindowEvents &m_events;
    int m_dpi = 0; // the density the fonts were chosen for
    QMetaObject::Connection m_density;
};

} // namespace trivell::qt
