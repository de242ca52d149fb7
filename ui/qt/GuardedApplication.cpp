/*
 * Stops exceptions thrown while an event is delivered from leaving notify(), and hands the failure
 * to the handler set beforehand.
 */
#include "ui/qt/GuardedApplication.h"

#include <utility>

namespace trivell::qt {

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

void GuardedApplication::whenHandlerFails(std::function<void()> handler)
{
    m_handlerFailed = std::move(handler);
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (m_handlerFailed)
            m_handlerFailed();
        else
            QCoreApplication::exit(1);
        // The exception cut off the receiver's own answer; the event counts as handled.
        return true;
    }
}

} // namespace trivell::qt
