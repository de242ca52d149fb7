#include "ui/StartWindow.h"

#include "ui/Layouts.h"
#include "ui/PictureButton.h"
#include "ui/WidgetBuilder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace trivell::ui {

StartWindow::StartWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Startpage"));
    setWindowTitle(QStringLiteral("Startpage"));
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(buildScrollingClient(startLayout()));
    resize(clientSize(startLayout()));

    // The page takes the colour of the system's menu bar; its labels keep their own colours.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QApplication::palette("QMenuBar").color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);

    auto *logo = findChild<PictureButton *>(QStringLiteral("Image5"));
    logo->setAccessibleName(QStringLiteral("Korvex logo"));
    logo->setAccessibleDescription(QStringLiteral("Starts the training"));
    connect(logo, &PictureButton::clicked, this, &StartWindow::logoClicked);
    auto *exit = findChild<QPushButton *>(QStringLiteral("Command2"));
    connect(exit, &QPushButton::clicked, this, &StartWindow::exitClicked);
    connect(findChild<QPushButton *>(QStringLiteral("Command3")), &QPushButton::clicked, this,
            &StartWindow::unassignedClicked);
    exit->setFocus();
}

void StartWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit closeRequested();
}

} // namespace trivell::ui
