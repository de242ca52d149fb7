#include "ui/shell/AppShell.h"

#include "core/Catalogue.h"
#include "core/OrderingQuestion.h"
#include "core/QuizFlow.h"
#include "sysinfo/SystemInfoLauncher.h"
#include "ui/design/AppTexts.h"
#include "ui/design/Speech.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace trivell::shell {

using design::ControlLayout;

namespace {

using design::aboutCaption;
using design::aboutVersion;
using design::applicationTitle;
using design::cannotGoOnText;
using design::layoutOf;

// The design as the window shows it once it is created: the About window's caption, version
// and title are computed before it is first shown.
WindowLayout createdLayout(WindowKind kind)
{
    WindowLayout layout = layoutOf(kind);
    if (kind != WindowKind::About)
        return layout;
    layout.caption = aboutCaption();
    for (ControlLayout &control : layout.controls) {
        if (control.role == ControlRole::Version)
            control.text = aboutVersion();
        else if (control.role == ControlRole::Title)
            control.text = applicationTitle();
    }
    return layout;
}

} // namespace

// One window of the program as the shell keeps it, open or closed until it is deleted: its design,
// its attempt when it is a question, and the face's window, which reports its events here.
class AppShell::ShellWindow final : public WindowEvents {
public:
    ShellWindow(AppShell &shell, WindowKind kind) : shell(shell), layout(createdLayout(kind))
    {
        if (auto number = questionNumber(kind))
            attempt.emplace(question(*number));
    }

    void controlUsed(ControlRole role, std::size_t choice) override
    {
        shell.controlUsed(*this, role, choice);
    }
    void menuUsed(MenuRole role) override { shell.menuUsed(*this, role); }
    void closeRequested() override { shell.closeRequested(*this); }
    void activated() override { shell.windowActivated(); }
    void failed() noexcept override { shell.cannotGoOn(); }

    WindowKind kind() const { return layout.kind; }

    // Rows are only ever appended or all removed: the face empties its list or appends.
    void mirrorAttempt()
    {
        const Mirror change = design::mirror(*attempt, rowsShown);
        rowsShown = attempt->answers().size();
        window->mirror(change);
    }

    AppShell &shell;
    const WindowLayout layout;
    std::optional<OrderingQuestion> attempt;
    std::size_t rowsShown = 0;
    std::unique_ptr<FaceWindow> window; // last: it goes before the design it was built from
};

AppShell::AppShell(Face &face, std::unique_ptr<sysinfo::PlatformServices> platform)
    : m_face(face), m_platform(std::move(platform)), m_flow(std::make_unique<QuizFlow>(*this))
{
    m_face.reportProgramEvents(this);
}

AppShell::~AppShell()
{
    m_face.reportProgramEvents(nullptr);
    m_table.closeAll();
    m_windows.clear();
}

template <class Work> void AppShell::orCannotGoOn(Work work) noexcept
{
    try {
        work();
    } catch (...) {
        cannotGoOn();
    }
}

void AppShell::run()
{
    orCannotGoOn([this] { showWindow(WindowKind::Start); });
}

void AppShell::cannotGoOn() noexcept
{
    // Told once: what fails while the user is told, or once the program is over, adds nothing.
    if (m_failed || m_table.hasEnded())
        return;
    m_failed = true;
    try {
        presentMessage(messageOwner(), cannotGoOnText());
    } catch (...) {
        // Nothing can tell the user; the program ends all the same.
    }
    for (ShellWindow *closed : m_table.closeAll()) {
        try {
            closed->window->hide();
        } catch (...) {
            // The others still go; this one goes with the shell.
        }
    }
    try {
        endIfNoWindowIsLeft();
        disposeWhenIdle();
    } catch (...) {
        // The windows go with the shell, once the loop is over.
    }
}

FaceWindow *AppShell::window(WindowKind kind) const
{
    const ShellWindow *open = m_table.find(kind);
    return open ? open->window.get() : nullptr;
}

const OrderingQuestion *AppShell::attempt(int questionNumber) const
{
    if (questionNumber < 1 || questionNumber > questionCount)
        return nullptr;
    const ShellWindow *open = m_table.find(questionWindow(questionNumber));
    return open && open->attempt ? &*open->attempt : nullptr;
}

void AppShell::showWindow(WindowKind kind)
{
    // Once something has failed nothing opens, not even for a command that was still running.
    if (m_failed)
        return;
    if (ShellWindow *open = m_table.find(kind)) {
        open->window->bringToFront();
        return;
    }
    auto open = std::make_unique<ShellWindow>(*this, kind);
    open->window = m_face.createWindow(open->layout, *open);
    if (m_failed)
        return; // it failed while it was being made
    m_windows.push_back(std::move(open));
    m_table.open(kind, m_windows.back().get());
    m_windows.back()->window->show();
}

void AppShell::closeWindow(WindowKind kind)
{
    if (ShellWindow *closed = m_table.close(kind))
        closed->window->hide();
    endIfNoWindowIsLeft();
    activateAfterClose();
    disposeWhenIdle();
}

void AppShell::endProgram()
{
    for (ShellWindow *closed : m_table.closeAll())
        closed->window->hide();
    endIfNoWindowIsLeft();
    disposeWhenIdle();
}

void AppShell::sessionEnding()
{
    endProgram();
}

void AppShell::showMessage(const std::string &text)
{
    ShellWindow *owner = messageOwner();
    presentMessage(owner, text);
    // Without a window manager nothing hands the keyboard back; the owner takes it itself.
    if (owner && m_table.isOpen(owner))
        owner->window->activate();
    disposeWhenIdle();
}

void AppShell::presentMessage(ShellWindow *owner, const std::string &text)
{
    // A box over another finds every window waiting already; the outer one lets them go.
    std::vector<ShellWindow *> waiting;
    if (!m_table.messageShown())
        for (ShellWindow *open : m_table.windows())
            if (open != owner)
                waiting.push_back(open);
    std::size_t told = 0;
    // Every window told to wait takes input again, whatever ended the box; none is deleted
    // before (see disposeClosed).
    const auto release = [&] {
        bool released = true;
        for (std::size_t i = 0; i < told; ++i) {
            try {
                waiting[i]->window->waitForBox(false);
            } catch (...) {
                released = false; // the others are released all the same
            }
        }
        return released;
    };
    try {
        for (ShellWindow *window : waiting) {
            ++told; // it may wait in part even when the call fails
            window->window->waitForBox(true);
        }
        m_table.showingMessage(
            [&] { m_face.presentMessage(owner ? owner->window.get() : nullptr, text); });
    } catch (...) {
        release();
        throw;
    }
    if (!release())
        throw std::runtime_error("a window cannot take input again");
}

void AppShell::disposeClosed()
{
    // Never while a handler is running: its window must outlive it.
    if (m_table.messageShown() || m_table.commandSource())
        return;
    std::erase_if(m_windows, [this](const std::unique_ptr<ShellWindow> &open) {
        return !m_table.isOpen(open.get());
    });
}

void AppShell::disposeWhenIdle()
{
    const bool closedWindowLeft = std::any_of(
        m_windows.begin(), m_windows.end(),
        [this](const std::unique_ptr<ShellWindow> &open) { return !m_table.isOpen(open.get()); });
    if (!closedWindowLeft || m_disposalAsked)
        return;
    m_disposalAsked = true;
    m_face.callWhenIdle([self = std::weak_ptr<AppShell *>(m_self)] {
        if (auto shell = self.lock()) {
            (*shell)->m_disposalAsked = false;
            (*shell)->orCannotGoOn([&] { (*shell)->disposeClosed(); });
        }
    });
}

template <class Command> void AppShell::runCommand(ShellWindow &source, Command command)
{
    m_table.run(&source, [&] { orCannotGoOn(command); });
    disposeWhenIdle();
}

void AppShell::controlUsed(ShellWindow &source, ControlRole role, std::size_t choice)
{
    runCommand(source, [&] {
        const std::optional<int> question = questionNumber(source.kind());
        const auto navigate = [&](QuestionCommand command) {
            if (question)
                m_flow->questionCommand(*question, command);
        };
        switch (role) {
        case ControlRole::Answer:
        case ControlRole::Grade:
        case ControlRole::Clear:
            answerCommand(source, role, choice);
            break;
        case ControlRole::Exit:
            navigate(QuestionCommand::Exit);
            break;
        case ControlRole::Forward:
            navigate(QuestionCommand::Forward);
            break;
        case ControlRole::Previous:
            navigate(QuestionCommand::Previous);
            break;
        case ControlRole::Logo:
            m_flow->startQuiz();
            break;
        case ControlRole::StartExit:
            m_flow->endProgram();
            break;
        case ControlRole::Unassigned:
            m_flow->unassignedButton();
            break;
        case ControlRole::Ok:
            m_flow->closeAbout();
            break;
        case ControlRole::SysInfo:
            startSysInfo();
            break;
        case ControlRole::None:
        case ControlRole::List:
        case ControlRole::Title:
        case ControlRole::Version:
        case ControlRole::AboutIcon:
            break; // they only show
        }
    });
}

void AppShell::answerCommand(ShellWindow &question, ControlRole role, std::size_t choice)
{
    if (!question.attempt)
        return;
    OrderingQuestion &attempt = *question.attempt;
    const std::size_t rowsBefore = attempt.answers().size();
    if (role == ControlRole::Answer)
        attempt.pick(choice);
    else if (role == ControlRole::Grade)
        attempt.grade([this](const std::string &text) { showMessage(text); });
    else
        attempt.clear();
    question.mirrorAttempt();
    // A choice and a clear are said once the window shows them, and once the focus has gone
    // where it goes; Grade says its outcome in its box.
    if (role == ControlRole::Answer && attempt.answers().size() > rowsBefore)
        question.window->announce(design::choiceJoined(attempt));
    else if (role == ControlRole::Clear)
        question.window->announce(design::listCleared());
}

void AppShell::menuUsed(ShellWindow &source, MenuRole role)
{
    runCommand(source, [&] {
        if (auto question = questionNumber(source.kind()))
            m_flow->questionCommand(*question, role == MenuRole::FileExit
                                                   ? QuestionCommand::FileExit
                                                   : QuestionCommand::About);
    });
}

void AppShell::closeRequested(ShellWindow &source)
{
    // Through the frame, every window simply closes, the About window too.
    runCommand(source, [&] { closeWindow(source.kind()); });
}

void AppShell::windowActivated()
{
    if (m_table.messageShown() && !m_table.hasEnded())
        m_face.bringMessageToFront();
}

void AppShell::startSysInfo()
{
    sysinfo::SystemInfoLauncher(*m_platform, [this](const std::string &text) {
        showMessage(text);
    }).StartSysInfo();
}

AppShell::ShellWindow *AppShell::activeWindow() const
{
    for (ShellWindow *open : m_table.windows())
        if (open->window->isActive())
            return open;
    return nullptr;
}

AppShell::ShellWindow *AppShell::messageOwner() const
{
    ShellWindow *owner = m_table.commandSource();
    return owner ? owner : activeWindow();
}

void AppShell::activateAfterClose()
{
    // The window the user is on keeps the keyboard; when it is the one that closed, the window
    // that is left takes it, even without a window manager to hand it on.
    if (activeWindow())
        return;
    if (ShellWindow *next = m_table.nextActive())
        next->window->activate();
}

void AppShell::endIfNoWindowIsLeft()
{
    if (m_table.endIfNoneIsOpen())
        m_face.endLoop();
}

} // namespace trivell::shell
