/*
 * Puts the start page together from its layout and passes a request to close on to the shell
 * instead of closing.
 */
#include "ui/qt/StartWindow.h"

#include "ui/qt/KeyRoles.h"
#include "ui/qt/ScreenReader.h"
#include "ui/qt/WidgetBuilder.h"
#include "ui/qt/WindowContent.h"

#include <QCloseEvent>

namespace trivell::qt {

StartWindow::StartWindow(const design::WindowLayout &layout, shell::WindowEvents &events,
                         QWidget *parent)
    : QWidget(parent), m_events(events)
{
    BuiltControls controls;
    buildWindowContent(this, layout, events, controls);
    resize(clientSize(layout));

    new KeyRoles(this, layout, controls, events);
    describeForScreenReaders(this, layout, controls);
}

void StartWindow::closeEvent(QCloseEvent *event)
{
    // Refused before the report, so the window stays open even if closeRequested() throws.
    event->ignore();
    reportingFailure(m_events, [this] { m_events.closeRequested(); });
}

} // namespace trivell::qt
