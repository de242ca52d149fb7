// The baseline: a bare Qt Widgets program showing one maximized window with as many widgets as
// the start page (five labels, two buttons, one picture).
#include "BenchSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    for (int i = 0; i < 5; ++i)
        (new QLabel(QStringLiteral("A line of instructions that wraps inside its box."), &window))
            ->setGeometry(32, 24 + 64 * i, 609, 49);
    (new QPushButton(QStringLiteral("E&xit"), &window))->setGeometry(208, 384, 129, 49);
    (new QPushButton(QStringLiteral("&?????"), &window))->setGeometry(392, 384, 129, 49);
    QPixmap picture(126, 48);
    picture.fill(Qt::darkBlue);
    auto *logo = new QLabel(&window);
    logo->setPixmap(picture);
    logo->setGeometry(24, 384, 126, 48);
    window.showMaximized();
    trivell::bench::onFirstPaint(&window, trivell::bench::reportPeakAndQuit);
    return app.exec();
}
