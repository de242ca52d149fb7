/*
 * Sets up Qt's application object and the program's identity, then starts the shell and enters the
 * event loop.
 */
#include "ui/qt/QtApplication.h"

#include "trivell/Identity.h"
#include "ui/qt/AppIdentity.h"
#include "ui/qt/Pictures.h"

namespace trivell::qt {

// QApplication keeps references to the count and the array, so both are members declared before
// it.
QtApplication::QtApplication(int argc, char *argv[])
    : m_name(argc > 0 && argv[0] ? argv[0] : "trivell"), m_qtArguments{m_name.data(), nullptr},
      m_application(m_qtArgumentCount, m_qtArguments), m_shell(m_face)
{
    QApplication::setApplicationName(applicationTitle);
    QApplication::setApplicationVersion(versionText());
    QGuiApplication::setDesktopFileName(QString::fromUtf8(
        identity::applicationId.data(), qsizetype(identity::applicationId.size())));
    QApplication::setWindowIcon(applicationIcon());
    // Queued, so that an end signalled before the loop runs still stops it; a direct quit() would
    // be lost.
    QObject::connect(&m_face, &QtFace::ended, &m_application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    m_application.whenHandlerFails([this] { m_shell.cannotGoOn(); });
}

int QtApplication::exec()
{
    m_shell.run();
    const int status = QApplication::exec();
    return m_shell.hasFailed() ? 1 : status;
}

} // namespace trivell::qt
