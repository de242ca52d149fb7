/*
 * An event filter, owned by the window it watches, that turns each activation of that window into
 * a call of activated().
 */
#include "ui/qt/ActivationReport.h"

#include "ui/qt/ReportingFailure.h"

#include <QEvent>
#include <QWidget>

namespace trivell::qt {

ActivationReport::ActivationReport(QWidget &window, shell::WindowEvents &events)
    : QObject(&window), m_events(events)
{
    window.installEventFilter(this);
}

bool ActivationReport::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        reportingFailure(m_events, [this] { m_events.activated(); });
    // The base filter returns false, so the window still handles the event itself.
    return QObject::eventFilter(watched, event);
}

} // namespace trivell::qt
