#pragma once

#include "core/QuizFlow.h"
#include "core/QuizShell.h"
#include "sysinfo/PlatformServices.h"
#include "ui/design/Layouts.h"
#include "ui/design/WindowTable.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

namespace trivell::ui {

class QuestionWindow;

// The program's frame: at most one window of each kind, every message box, and the end. Every
// command of a window comes through here and runs only while no message box is up and the
// window is still open; one that arrives otherwise (a late access-key click, an accessibility
// action, a close from the window manager) is refused, so nothing can destroy a window under
// its own message box, nor run beside the handler that is waiting for the box.
class AppShell : public QObject, public QuizShell {
    Q_OBJECT
public:
    explicit AppShell(
        std::unique_ptr<sysinfo::PlatformServices> platform = sysinfo::makePlatformServices(),
        QObject *parent = nullptr);
    ~AppShell() override;

    // Shows the start page; the caller then runs the event loop until ended().
    void run();

    void showWindow(WindowKind kind) override;
    void closeWindow(WindowKind kind) override;
    // The box belongs to the window whose command raised it, which is active again afterwards.
    void showMessage(const std::string &text) override;
    void endProgram() override;
    const OrderingQuestion *attempt(int questionNumber) const override;

    QWidget *window(WindowKind kind) const;
    bool hasEnded() const { return m_table.hasEnded(); }

signals:
    // No window is left: the program is over.
    void ended();

private:
    QWidget *createWindow(WindowKind kind);
    void controlUsed(QWidget *window, design::ControlRole role, std::size_t choice);
    void dispose(QWidget *window);
    void endIfNoWindowIsLeft();
    void activateOpenWindow();
    void startSysInfo();

    // A slot that runs `command` as a command of `source`, or not at all (see the class).
    template <class Command> auto command(QWidget *source, Command command);

    std::unique_ptr<sysinfo::PlatformServices> m_platform;
    QuizFlow m_flow{*this};
    design::WindowTable<QWidget> m_table;
    std::vector<QPointer<QWidget>> m_disposed; // hidden, deleted once their handlers are done
};

} // namespace trivell::ui
