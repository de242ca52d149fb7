#include "ui/qt/StartWindow.h"

#include "ui/qt/KeyRoles.h"
#include "ui/qt/ScreenFonts.h"
#include "ui/qt/ScreenReader.h"
#include "ui/qt/WidgetBuilder.h"
#include "ui/qt/WindowTraits.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace trivell::ui {

StartWindow::StartWindow(const design::WindowLayout &layout, shell::WindowEvents &events,
                         QWidget *parent)
    : QWidget(parent), m_events(events)
{
    setObjectName(qText(layout.name));
    new WindowTraits(this, layout, events);
    BuiltControls controls;
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    ScrollingClient *client = buildScrollingClient(layout, events, controls);
    frame->addWidget(client);
    new ScreenFonts(this, client->client(), layout, controls, events);
    resize(clientSize(layout));

    new KeyRoles(this, layout, controls, events);
    describeForScreenReaders(this, layout, controls);
}

void StartWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    reportingFailure(m_events, [this] { m_events.closeRequested(); });
}

} // namespace trivell::ui
