#include "ui/qt/StartWindow.h"

#include "ui/qt/PictureButton.h"
#include "ui/qt/ScreenFonts.h"
#include "ui/qt/ScreenReader.h"
#include "ui/qt/WidgetBuilder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QVBoxLayout>

namespace trivell::ui {

StartWindow::StartWindow(const design::WindowLayout &layout, shell::WindowEvents &events,
                         QWidget *parent)
    : QWidget(parent), m_events(events)
{
    using design::ControlRole;
    setObjectName(qText(layout.name));
    setWindowTitle(qText(layout.caption));
    BuiltControls controls;
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    ScrollingClient *client = buildScrollingClient(layout, events, controls);
    frame->addWidget(client);
    new ScreenFonts(this, client->client(), layout, controls, events);
    resize(clientSize(layout));

    takeMenuBarColours();
    setAutoFillBackground(true);

    auto *logo = controls.get<PictureButton>(ControlRole::Logo);
    logo->setAccessibleName(QString::fromLatin1(design::logoName));
    logo->setAccessibleDescription(QStringLiteral("Starts the training"));
    wireKeyRoles(layout, controls);
    describeForScreenReaders(this, layout, controls);
}

void StartWindow::takeMenuBarColours()
{
    // The page takes the colour of the system's menu bar, and its labels the text colour that
    // goes with it.
    const QPalette menuBar = QApplication::palette("QMenuBar");
    const QColor background = menuBar.color(QPalette::Button),
                 text = menuBar.color(QPalette::ButtonText);
    if (testAttribute(Qt::WA_SetPalette) && palette().color(QPalette::Window) == background &&
        palette().color(QPalette::WindowText) == text)
        return; // setting the palette tells the window again
    QPalette own;
    own.setColor(QPalette::Window, background);
    own.setColor(QPalette::WindowText, text);
    setPalette(own);
}

void StartWindow::changeEvent(QEvent *event)
{
    reportingFailure(m_events, [&] {
        QWidget::changeEvent(event);
        // The system's colours changed (a high-contrast scheme, say).
        if (event->type() == QEvent::PaletteChange)
            takeMenuBarColours();
    });
}

void StartWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    reportingFailure(m_events, [this] { m_events.closeRequested(); });
}

} // namespace trivell::ui
