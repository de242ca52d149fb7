/*
 * Passes events on to Qt and catches whatever their handlers throw, so that a failure reaches the
 * registered handler or ends the event loop with status 1.
 */
#include "ui/qt/Application.h"

#include <utility>

namespace trivell::ui {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

void Application::whenHandlerFails(std::function<void()> handler)
{
    m_handlerFailed = std::move(handler);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (m_handlerFailed)
            m_handlerFailed();
        else
            QCoreApplication::exit(1);
        return true;
    }
}

} // namespace trivell::ui
