#include "ui/AppIdentity.h"
#include "ui/AppShell.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(trivell::ui::applicationTitle);
    QApplication::setApplicationVersion(trivell::ui::versionText());
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.Trivell"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/trivell/app-icon-16.png"));
    icon.addFile(QStringLiteral(":/trivell/app-icon-32.png"));
    QApplication::setWindowIcon(icon);

    trivell::ui::AppShell shell;
    QObject::connect(&shell, &trivell::ui::AppShell::ended, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    shell.run();
    return app.exec();
}
