#pragma once

#include "core/QuizShell.h"
#include "sysinfo/PlatformServices.h"
#include "ui/shell/Face.h"
#include "ui/shell/WindowTable.h"

#include <memory>
#include <string>
#include <vector>

namespace trivell {
class QuizFlow;
}

namespace trivell::shell {

// The program's frame, for every face: at most one window of each kind, each question's attempt,
// every message box, and the end. Every command of a window comes through here and runs only
// while no message box is up, no other command is running and its window is still open; one
// that arrives otherwise (a late access-key click, an accessibility action, a close from the
// window manager, a click on a window already closed) is refused, so nothing can destroy a
// window under its own message box, nor run beside the handler that is waiting for the box.
// While a box is up it has the keyboard and every open window waits for it: its owner through
// the box, the others told so, until it is gone, also when it fails or the program ends meanwhile.
// A window of the program that takes the keyboard brings the box back to the front.
// Closed windows are hidden at once and deleted once the event loop is idle. When something
// fails (a window that cannot be created, a handler that throws), the user is told once that
// the program cannot go on, and it ends: see Face.h.
class AppShell : public QuizShell, public ProgramEvents {
public:
    explicit AppShell(Face &face, std::unique_ptr<sysinfo::PlatformServices> platform =
                                      sysinfo::makePlatformServices());
    ~AppShell() override;
    AppShell(const AppShell &) = delete;
    AppShell &operator=(const AppShell &) = delete;

    // Shows the start page; the face then runs its event loop until it is told to end it.
    void run();

    // Something the program ran has failed: the user is told once, in the program's own words,
    // every window closes and the event loop ends. Faces call it from their boundaries, where no
    // window's events can take the failure.
    void cannotGoOn() noexcept;
    // Whether the program ended because something failed.
    bool hasFailed() const { return m_failed; }

    // Shows a window of that kind fresh, or brings the open one to the front.
    void showWindow(WindowKind kind) override;
    // Closes the window of that kind; the program ends when none is left.
    void closeWindow(WindowKind kind) override;
    // The box belongs to the window whose command raised it, else to the active window; that
    // window takes the keyboard again afterwards.
    void showMessage(const std::string &text) override;
    void endProgram() override;
    // Ends the program at once, also while a message box is up or a command is running: the
    // windows close, the event loop ends, and the handlers that were running end as it unwinds.
    void sessionEnding() override;
    void failed() noexcept override { cannotGoOn(); }
    const OrderingQuestion *attempt(int questionNumber) const override;

    // The open window of that kind, or null.
    FaceWindow *window(WindowKind kind) const;
    bool hasEnded() const { return m_table.hasEnded(); }
    bool messageShown() const { return m_table.messageShown(); }

private:
    // Deletes the windows that have closed, unless a command or a message box is still running;
    // then it is tried again once they are over. Only the idle task asks.
    void disposeClosed();
    class ShellWindow;

    void controlUsed(ShellWindow &source, ControlRole role, std::size_t choice);
    void menuUsed(ShellWindow &source, MenuRole role);
    void closeRequested(ShellWindow &source);
    void windowActivated();
    template <class Command> void runCommand(ShellWindow &source, Command command);
    // Runs `work`; when it fails, the program cannot go on.
    template <class Work> void orCannotGoOn(Work work) noexcept;

    // Shows the box, owned by `owner` (or none), while every open window waits for it.
    void presentMessage(ShellWindow *owner, const std::string &text);
    void answerCommand(ShellWindow &question, ControlRole role, std::size_t choice);
    void startSysInfo();
    void activateAfterClose();
    ShellWindow *activeWindow() const;
    ShellWindow *messageOwner() const;
    void endIfNoWindowIsLeft();
    void disposeWhenIdle();

    Face &m_face;
    std::unique_ptr<sysinfo::PlatformServices> m_platform;
    std::unique_ptr<QuizFlow> m_flow;
    WindowTable<ShellWindow> m_table;
    std::vector<std::unique_ptr<ShellWindow>> m_windows; // open, or closed until disposed of
    bool m_disposalAsked = false;
    bool m_failed = false;
    // Tasks left with the face after the shell is gone find this expired.
    std::shared_ptr<AppShell *> m_self = std::make_shared<AppShell *>(this);
};

} // namespace trivell::shell
