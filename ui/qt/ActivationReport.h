#pragma once

#include "ui/shell/Face.h"

#include <QObject>

namespace trivell::qt {

// Tells the shell when the window it watches takes the keyboard. A click on a window that a
// message box blocks reaches no widget, but a compositor that activates the window on the click
// does tell: on Wayland that is how the box learns it has lost the keyboard.
class ActivationReport final : public QObject {
    Q_OBJECT
public:
    // Watches `window`, whose child it becomes; `events` outlives it.
    ActivationReport(QWidget &window, shell::WindowEvents &events);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    shell::WindowEvents &m_events;
};

} // namespace trivell::qt
