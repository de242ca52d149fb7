/*
 * Gives the Qt application its name, version and icon, then starts the shell and runs the event
 * loop until the face reports the end.
 */
#include "ui/qt/Program.h"

#include "trivell/Identity.h"
#include "ui/qt/AppIdentity.h"
#include "ui/qt/Pictures.h"

namespace trivell::ui {

Program::Program(int argc, char *argv[])
    : m_name(argc > 0 && argv[0] ? argv[0] : "trivell"), m_qtArguments{m_name.data(), nullptr},
      m_application(m_qtArgumentCount, m_qtArguments), m_shell(m_face)
{
    QApplication::setApplicationName(applicationTitle);
    QApplication::setApplicationVersion(versionText());
    QGuiApplication::setDesktopFileName(QString::fromUtf8(
        identity::applicationId.data(), qsizetype(identity::applicationId.size())));
    QApplication::setWindowIcon(applicationIcon());
    // Queued, so that the quit is delivered by the event loop: a direct one, coming before exec()
    // has started, would have no effect.
    QObject::connect(&m_face, &QtFace::ended, &m_application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
}

int Program::exec()
{
    m_shell.run();
    return QApplication::exec();
}

} // namespace trivell::ui
