// The program as its own entry starts it: the start page with the program's pictures, read
// without loading any of Qt's image plugins, and Exit ends the program. One program a process,
// as Qt has one application object: the test runs inside it.
#include "ui/qt/PictureButton.h"
#include "ui/qt/QtApplication.h"

#include <QApplication>
#include <QColorSpace>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <link.h>

namespace {

// The shared objects of Qt's image plugins that the process has loaded.
QStringList imagePluginsLoaded()
{
    QStringList loaded;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *list) {
            const QString name = QString::fromLocal8Bit(info->dlpi_name);
            if (name.contains(QStringLiteral("/imageformats/")))
                static_cast<QStringList *>(list)->append(name);
            return 0;
        },
        &loaded);
    return loaded;
}

// A picture's pixels, whatever colour space its file names.
QImage pixelsOf(QImage image)
{
    image.setColorSpace(QColorSpace());
    return image.convertToFormat(QImage::Format_ARGB32);
}

QWidget *startPage()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("Startpage") && window->isVisible())
            return window;
    return nullptr;
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
public:
    explicit StartupTest(trivell::qt::QtApplication &program) : m_program(program) {}

private slots:
    void startsWithItsPicturesAndEndsOnExit()
    {
        QStringList pluginsAtStart{QStringLiteral("not looked at")};
        QImage logo;
        QTimer::singleShot(0, [&] {
            QWidget *start = startPage();
            if (!start)
                return QApplication::exit(2);
            pluginsAtStart = imagePluginsLoaded();
            logo = start->findChild<trivell::qt::PictureButton *>(QStringLiteral("Image5"))
                       ->grab()
                       .toImage();
            start->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        });
        QCOMPARE(m_program.exec(), 0);
        QCOMPARE(pluginsAtStart, QStringList());

        // The pictures are those of the files, read the usual way now that it no longer counts.
        const QImage file(QStringLiteral(":/trivell/logo.png"));
        QCOMPARE(pixelsOf(logo), pixelsOf(file));
        const QIcon icon = QApplication::windowIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
        for (int side : {16, 32}) {
            const QImage shown = icon.pixmap(side).toImage();
            const QImage drawn(QStringLiteral(":/trivell/app-icon-%1.png").arg(side));
            QCOMPARE(pixelsOf(shown), pixelsOf(drawn));
        }
    }

private:
    trivell::qt::QtApplication &m_program;
};

int main(int argc, char *argv[])
{
    trivell::qt::QtApplication program(argc, argv);
    StartupTest test(program);
    return QTest::qExec(&test, argc, argv);
}

#include "StartupTest.moc"
