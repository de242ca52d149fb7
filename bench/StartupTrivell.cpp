// From exec to the first painted start page, through the program's own shell.
#include "BenchSupport.h"

#include "ui/qt/QtFace.h"
#include "ui/qt/QtWindow.h"
#include "ui/shell/AppShell.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    trivell::ui::QtFace face;
    trivell::shell::AppShell shell(face);
    shell.run();
    trivell::bench::onFirstPaint(trivell::ui::widgetOf(shell.window(trivell::WindowKind::Start)),
                                 trivell::bench::reportPeakAndQuit);
    return app.exec();
}
