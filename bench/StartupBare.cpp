// The baseline: a bare Qt Widgets program showing one maximized window with the start page's
// controls (five labels, two buttons and the logo) in their places, with the same texts, fonts,
// pictures and window icon, written out with plain Qt calls: no tables, shell or flow. It reads
// nothing from files: the pictures are the program's own, compiled in, read as PNG outright by a
// header-only loader the program uses too (ui/qt/PngPicture.h), which brings none of its code.
#include "BenchSupport.h"
#include "ui/qt/PngPicture.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

using trivell::qt::pngPicture;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QIcon icon;
    icon.addPixmap(pngPicture(QStringLiteral(":/trivell/app-icon-16.png")));
    icon.addPixmap(pngPicture(QStringLiteral(":/trivell/app-icon-32.png")));
    QApplication::setWindowIcon(icon);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Startpage"));
    QFont arial12(QStringLiteral("Arial"));
    arial12.setPointSizeF(12);
    arial12.setStyleHint(QFont::SansSerif);
    const char *texts[] = {
        "Welcome to the testprogram that will help you pass the certifications exams.",
        "How it works it easy. Simple follow the text in top of each question.",
        "Then click the \"Grade\" button.",
        "If succeed. The take \"Next Question\". Else, retake the question.",
        "Simply click on the Korvex logo and start your training.",
    };
    const int tops[] = {24, 88, 168, 240, 312};
    for (int i = 0; i < 5; ++i) {
        auto *label = new QLabel(QString::fromLatin1(texts[i]), &window);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFont(arial12);
        label->setGeometry(32, tops[i], 609, 49);
    }
    const char *captions[] = {"E&xit", "&?????"};
    const int lefts[] = {208, 392};
    for (int i = 0; i < 2; ++i) {
        auto *button = new QPushButton(QString::fromLatin1(captions[i]), &window);
        button->setFont(arial12);
        button->setGeometry(lefts[i], 384, 129, 49);
    }
    auto *logo = new QLabel(&window);
    logo->setPixmap(pngPicture(QStringLiteral(":/trivell/logo.png")));
    logo->setGeometry(24, 384, 126, 48);
    window.resize(686, 558);
    window.showMaximized();
    trivell::bench::reportWhenFirstPainted();
    return app.exec();
}
