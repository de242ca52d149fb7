#pragma once

#include <QApplication>

#include <functional>

namespace trivell::qt {

// Qt's application object for the program. Qt's code cannot be unwound by an exception, so none
// goes on from an event's handler: every handler of the face, its windows' and its controls',
// catches its failures itself and reports them as its window's; what is caught here comes from
// a handler no window has (a task of the loop, Qt's own code), and has already gone through some
// of Qt's frames. The event goes no further, and the failure goes to the handler given.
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

} // namespace trivell::qt
