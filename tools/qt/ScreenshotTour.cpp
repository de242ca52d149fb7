// Walks the real windows through the quiz on a real display and saves a picture of the whole
// screen at each stop: scripts/screenshots.sh runs it under Xvfb with a window manager.
#include "core/Catalogue.h"
#include "core/PickOrder.h"
#include "ui/qt/QtFace.h"
#include "ui/qt/QtWindow.h"
#include "ui/shell/AppShell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace trivell;
using namespace trivell::qt;

namespace {

QString outputFolder;

void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void shoot(const QString &name)
{
    wait(400); // let the window manager map and paint
    const QString file = QDir(outputFolder).filePath(name + ".png");
    QGuiApplication::primaryScreen()->grabWindow(0).save(file);
    std::printf("%s\n", qPrintable(file));
}

void press(QWidget *window, const QString &name)
{
    window->findChild<QAbstractButton *>(name)->click();
}

// Takes a picture of the message box that `action` raises, then answers it.
void shootMessage(const QString &name, const std::function<void()> &action)
{
    QTimer::singleShot(300, [name] {
        shoot(name);
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    action();
}

// Picks the choices in the expected order, as a user who knows the answers would.
void answer(QWidget *window, int k)
{
    const QuestionDefinition &q = question(k);
    for (std::size_t choice : solvingPicks(q))
        press(window, QString::fromStdString(q.choices[choice].controlName));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    outputFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(outputFolder);

    QtFace face;
    shell::AppShell shell(face);
    QTimer::singleShot(0, [&] {
        shell.run();
        QWidget *start = widgetOf(shell.window(WindowKind::Start));
        shoot("start");
        shootMessage("message", [&] { press(start, "Command3"); });
        press(start, "Image5");

        for (int k = 1; k <= questionCount; ++k) {
            QWidget *window = widgetOf(shell.window(questionWindow(k)));
            shoot(QString("question-%1").arg(k));
            answer(window, k);
            if (k == 4)
                shootMessage("grade", [&] { press(window, "Command1"); });
            else
                shoot(QString("question-%1-answered").arg(k));
            if (k == 1) {
                shell.showWindow(WindowKind::About);
                shoot("about");
                shell.closeWindow(WindowKind::About);
            }
            press(window, "Command4");
        }
        shell.endProgram();
    });
    QObject::connect(&face, &QtFace::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec();
}
