#pragma once

#include "ui/design/Layouts.h"
#include "ui/shell/Face.h"

#include <QObject>

class QWidget;

namespace trivell::qt {

// A window's traits as its design gives them: its caption, its frame, whether it has a taskbar
// entry (a tool window has none), and its background, followed when the system's colours
// change. Owned by the window; made before anything places the window, as a change of frame
// makes it anew.
class WindowTraits : public QObject {
    Q_OBJECT
public:
    WindowTraits(QWidget *window, const design::WindowLayout &layout, shell::WindowEvents &events);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override; // a change of palette

private:
    void takeBackground();

    QWidget *m_window;
    design::Background m_background;
    shell::WindowEvents &m_events;
};

} // namespace trivell::qt
