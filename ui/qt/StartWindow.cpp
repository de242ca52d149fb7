#include "ui/qt/StartWindow.h"

#include "ui/qt/PictureButton.h"
#include "ui/qt/WidgetBuilder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QVBoxLayout>

namespace trivell::ui {

StartWindow::StartWindow(const design::WindowLayout &layout, design::WindowEvents &events,
                         QWidget *parent)
    : QWidget(parent), m_events(events)
{
    using design::ControlRole;
    setObjectName(qText(layout.name));
    setWindowTitle(qText(layout.caption));
    BuiltControls controls;
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(buildScrollingClient(layout, events, controls));
    resize(clientSize(layout));

    // The page takes the colour of the system's menu bar; its labels keep their own colours.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QApplication::palette("QMenuBar").color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);

    auto *logo = controls.get<PictureButton>(ControlRole::Logo);
    logo->setAccessibleName(QString::fromLatin1(design::logoName));
    logo->setAccessibleDescription(QStringLiteral("Starts the training"));
    wireKeyRoles(layout, controls);
}

void StartWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    m_events.closeRequested();
}

} // namespace trivell::ui
