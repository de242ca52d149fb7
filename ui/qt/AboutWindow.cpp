#include "ui/qt/AboutWindow.h"

#include "ui/design/AppTexts.h"
#include "ui/design/Layouts.h"
#include "ui/qt/AppIdentity.h"
#include "ui/qt/WidgetBuilder.h"

#include <QLabel>
#include <QPushButton>

namespace trivell::ui {

AboutWindow::AboutWindow(const ControlUsed &used, QWidget *parent) : QDialog(parent)
{
    using design::ControlRole;
    const design::WindowLayout &layout = design::aboutLayout();
    setObjectName(qText(layout.name));
    // A fixed dialog frame with a close box only. A dialog without an owner window would get a
    // taskbar entry of its own; a tool window does not.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const BuiltControls controls = buildControls(this, layout, used);
    const QSize size = clientSize(layout);
    setFixedSize(size);
    // The client area, not the frame, stands at the fixed place on the screen.
    setGeometry(QRect(QPoint(design::twipsToPixels(design::aboutScreenLeft),
                             design::twipsToPixels(design::aboutScreenTop)),
                      size));

    setWindowTitle(qText(design::aboutCaption()));
    controls.get<QLabel>(ControlRole::Version)->setText(qText(design::aboutVersion()));
    controls.get<QLabel>(ControlRole::Title)->setText(applicationTitle);
    controls.get<QLabel>(ControlRole::AboutIcon)->setAccessibleName(applicationTitle);

    // Enter presses "I've got it" unless another button has the focus.
    auto *ok = controls.get<QPushButton>(ControlRole::Ok);
    auto *sysInfo = controls.get<QPushButton>(ControlRole::SysInfo);
    ok->setAutoDefault(true);
    ok->setDefault(true);
    sysInfo->setAutoDefault(true);
    ok->setFocus();
}

void AboutWindow::reject()
{
    emit closeRequested();
}

} // namespace trivell::ui
