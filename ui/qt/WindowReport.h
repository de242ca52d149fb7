#pragma once

#include "ui/shell/Face.h"

#include <QObject>

namespace trivell::qt {

// Tells the shell what happens to the window it watches: that the window takes the keyboard,
// and that the user (the close box, Alt+F4) or the system asks to close it. The shell decides
// what closing means; it hides and disposes of the window itself. A click on a window that a
// message box blocks reaches no widget, but a compositor that activates the window on the click
// does tell: on Wayland that is how the box learns it has lost the keyboard.
class WindowReport final : public QObject {
    Q_OBJECT
public:
    // Watches `window`, whose child it becomes; `events` outlives it.
    WindowReport(QWidget &window, shell::WindowEvents &events);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    shell::WindowEvents &m_events;
};

} // namespace trivell::qt
