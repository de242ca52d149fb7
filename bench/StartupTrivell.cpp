// From exec to the first painted start page, through the program's own shell.
#include "BenchSupport.h"

#include "ui/design/AppShell.h"
#include "ui/qt/QtFace.h"
#include "ui/qt/QtWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    trivell::ui::QtFace face;
    trivell::design::AppShell shell(face);
    shell.run();
    trivell::bench::onFirstPaint(trivell::ui::widgetOf(shell.window(trivell::WindowKind::Start)),
                                 trivell::bench::reportPeakAndQuit);
    return app.exec();
}
