// From exec to the first painted start page, through the program's own shell.
#include "BenchSupport.h"

#include "ui/qt/AppShell.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    trivell::ui::AppShell shell;
    shell.run();
    trivell::bench::onFirstPaint(shell.window(trivell::WindowKind::Start),
                                 trivell::bench::reportPeakAndQuit);
    return app.exec();
}
