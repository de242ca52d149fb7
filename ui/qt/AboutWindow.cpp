#include "ui/qt/AboutWindow.h"

#include "ui/qt/WidgetBuilder.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace trivell::ui {

AboutWindow::AboutWindow(const design::WindowLayout &layout, design::WindowEvents &events,
                         QWidget *parent)
    : QDialog(parent), m_events(events)
{
    using design::ControlRole;
    setObjectName(qText(layout.name));
    // A fixed dialog frame with a close box only. A dialog without an owner window would get a
    // taskbar entry of its own; a tool window does not.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const BuiltControls controls = buildControls(this, layout, events);
    const QSize size = clientSize(layout);
    setFixedSize(size);
    // The client area, not the frame, stands at the fixed place on the screen.
    setGeometry(QRect(QPoint(design::twipsToPixels(design::aboutScreenLeft),
                             design::twipsToPixels(design::aboutScreenTop)),
                      size));
    setWindowTitle(qText(layout.caption));
    controls.get<QLabel>(ControlRole::AboutIcon)
        ->setAccessibleName(qText(layout.find(ControlRole::Title)->text));

    // Enter presses "I've got it" unless another button has the focus.
    auto *ok = controls.get<QPushButton>(ControlRole::Ok);
    ok->setDefault(true);
    ok->setFocus();
}

void AboutWindow::reject()
{
    m_events.controlUsed(design::ControlRole::Ok, 0);
}

void AboutWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    m_events.closeRequested();
}

} // namespace trivell::ui
