#pragma once

#include <QApplication>

#include <functional>

namespace trivell::ui {

// Qt's application object for the program. Qt's code cannot be unwound by an exception, so none
// goes on from an event's handler, the program's or Qt's own: the face's handlers that report to
// the shell catch their failures themselves, and any other is caught here, the last place before
// the event loop. The event goes no further, and the failure goes to the handler given.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int &argc, char **argv);

    // What runs when an event's handler has failed. Without one the event loop ends with
    // status 1: nothing is left that could tell the user.
    void whenHandlerFails(std::function<void()> handler);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    std::function<void()> m_handlerFailed;
};

} // namespace trivell::ui
