#include "ui/AboutWindow.h"

#include "ui/AppIdentity.h"
#include "ui/Layouts.h"
#include "ui/WidgetBuilder.h"

#include <QLabel>
#include <QPushButton>

namespace trivell::ui {

AboutWindow::AboutWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    // A fixed dialog frame with a close box only. A dialog without an owner window would get a
    // taskbar entry of its own; a tool window does not.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    buildControls(this, aboutLayout());
    const QSize size = clientSize(aboutLayout());
    setFixedSize(size);
    // The client area, not the frame, stands at the fixed place on the screen.
    setGeometry(QRect(QPoint(twipsToPixels(aboutScreenLeft), twipsToPixels(aboutScreenTop)), size));

    setWindowTitle(QStringLiteral("About ") + applicationTitle);
    findChild<QLabel *>(QStringLiteral("lblVersion"))
        ->setText(QStringLiteral("Version ") + versionText());
    findChild<QLabel *>(QStringLiteral("lblTitle"))->setText(applicationTitle);

    findChild<QLabel *>(QStringLiteral("picIcon"))->setAccessibleName(applicationTitle);

    // Enter presses "I've got it" unless another button has the focus.
    auto *ok = findChild<QPushButton *>(QStringLiteral("cmdOK"));
    auto *sysInfo = findChild<QPushButton *>(QStringLiteral("cmdSysInfo"));
    ok->setAutoDefault(true);
    ok->setDefault(true);
    sysInfo->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &AboutWindow::closeRequested);
    connect(sysInfo, &QPushButton::clicked, this, &AboutWindow::sysInfoRequested);
    ok->setFocus();
}

void AboutWindow::reject()
{
    emit closeRequested();
}

} // namespace trivell::ui
