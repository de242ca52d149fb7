/*
 * Turns a window's close and activation events into calls on the shell's events, through a filter
 * that sees them before the window does.
 */
#include "ui/qt/WindowReport.h"

#include "ui/qt/ReportingFailure.h"

#include <QEvent>
#include <QWidget>

namespace trivell::qt {

WindowReport::WindowReport(QWidget &window, shell::WindowEvents &events)
    : QObject(&window), m_window(window), m_events(events)
{
    window.installEventFilter(this);
}

bool WindowReport::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::Close) {
        // Refused here: the window stays until the shell hides it.
        event->ignore();
        reportingFailure(m_events, [this] { m_events.closeRequested(); });
        // Stops the event here, as QWidget's default close handler would accept it again and the
        // window would hide.
        return true;
    }
    if (event->type() == QEvent::WindowActivate)
        reportingFailure(m_events, [this] { m_events.activated(); });
    return QObject::eventFilter(watched, event);
}

} // namespace trivell::qt
