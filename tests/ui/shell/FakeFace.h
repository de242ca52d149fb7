#pragma once

#include "ui/shell/Face.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace trivell::shell::testing {

class FakeFace;

// A window that shows nothing: it records what the shell asks of it, and plays its controls'
// events back to the shell as a user's input would.
class FakeWindow : public FaceWindow {
public:
    FakeWindow(FakeFace &face, const WindowLayout &layout, WindowEvents &events);
    ~FakeWindow() override;

    void show() override;
    void bringToFront() override;
    void activate() override;
    void hide() override;
    bool isActive() const override;
    void waitForBox(bool waiting) override;
    void mirror(const Mirror &change) override;
    void announce(const std::string &text) override;

    // What a user does to it. Like a real face's handlers, they let nothing through to the
    // toolkit: a failure is reported instead.
    void use(ControlRole role, std::size_t choice = 0)
    {
        handle([&] { events.controlUsed(role, choice); });
    }
    void useMenu(MenuRole role)
    {
        handle([&] { events.menuUsed(role); });
    }
    void close()
    {
        handle([&] { events.closeRequested(); });
    }
    // A click on it, or the window manager's Alt+Tab: it takes the keyboard, also from a box.
    void takeKeyboard();

    const WindowLayout &layout;
    WindowEvents &events;
    bool visible = false;
    bool waiting = false; // told to wait for a box
    std::vector<std::string> rows;
    std::vector<bool> answerEnabled;
    std::vector<std::string> announced; // what it told a screen reader, in order

private:
    template <class Handler> void handle(Handler handler)
    {
        try {
            handler();
        } catch (...) {
            caught();
        }
    }
    void caught();

    FakeFace &m_face;
};

// A face whose windows are FakeWindows, whose message box returns at once (after `whileShown`,
// which runs while it is up), and whose idle tasks wait until the test runs them.
class FakeFace : public Face {
public:
    struct Box {
        std::string owner; // the owner window's name, or "none"
        std::string text;
    };

    std::unique_ptr<FaceWindow> createWindow(const WindowLayout &layout,
                                             WindowEvents &events) override
    {
        log.push_back("create " + layout.name);
        auto window = std::make_unique<FakeWindow>(*this, layout, events);
        windows.push_back(window.get());
        return window;
    }

    void presentMessage(FaceWindow *owner, const std::string &text) override
    {
        auto *fake = static_cast<FakeWindow *>(owner);
        boxes.push_back({fake ? fake->layout.name : "none", text});
        log.push_back("message " + text);
        // The box takes the keyboard while it is up.
        FakeWindow *wasActive = std::exchange(active, nullptr);
        if (whileShown)
            whileShown(boxes.back());
        if (!active)
            active = wasActive && wasActive->visible ? wasActive : nullptr;
    }

    void bringMessageToFront() override
    {
        log.push_back("box to front");
        active = nullptr; // the box has it
    }

    void callWhenIdle(std::function<void()> task) override { idleTasks.push_back(std::move(task)); }
    void endLoop() override
    {
        ++loopsEnded;
        log.push_back("end");
    }

    void reportProgramEvents(ProgramEvents *events) override { programEvents = events; }

    // Control is back in the event loop.
    void runIdleTasks()
    {
        std::vector<std::function<void()>> tasks;
        tasks.swap(idleTasks);
        for (auto &task : tasks)
            task();
    }

    // The window of that name that still exists, open or waiting to be deleted, or null.
    FakeWindow *find(const std::string &name) const
    {
        for (FakeWindow *window : windows)
            if (window->layout.name == name)
                return window;
        return nullptr;
    }

    // Logs a call the shell makes to a window; the one named `failing` throws, once, as a
    // toolkit's call that fails under the shell.
    void called(const std::string &call)
    {
        log.push_back(call);
        failIfDue(call);
    }
    // The call named `failing` throws, once.
    void failIfDue(const std::string &call)
    {
        if (call == failing) {
            failing.clear();
            throw std::runtime_error(call + " failed");
        }
    }

    // create, show, front, activate, hide, delete, message, box to front, end
    std::vector<std::string> log;
    // A window's call as logged ("show Quest1"), or as kept in `waits`, that fails once.
    std::string failing;
    // What the windows were told while boxes were up, in order: "wait Quest1", "input Quest1".
    std::vector<std::string> waits;
    int escaped = 0; // failures the shell let through to a window's own handler
    std::vector<Box> boxes;
    std::function<void(const Box &)> whileShown;
    std::vector<std::function<void()>> idleTasks;
    std::vector<FakeWindow *> windows; // that exist
    FakeWindow *active = nullptr;
    int loopsEnded = 0;
    ProgramEvents *programEvents = nullptr; // the shell, while it lives
};

inline FakeWindow::FakeWindow(FakeFace &face, const WindowLayout &layout, WindowEvents &events)
    : layout(layout), events(events), m_face(face)
{
}

inline FakeWindow::~FakeWindow()
{
    m_face.log.push_back("delete " + layout.name);
    std::erase(m_face.windows, this);
    if (m_face.active == this)
        m_face.active = nullptr;
}

inline void FakeWindow::show()
{
    m_face.called("show " + layout.name);
    visible = true;
    m_face.active = this;
}

inline void FakeWindow::bringToFront()
{
    m_face.called("front " + layout.name);
    m_face.active = this;
}

inline void FakeWindow::activate()
{
    m_face.called("activate " + layout.name);
    m_face.active = this;
}

inline void FakeWindow::hide()
{
    m_face.called("hide " + layout.name);
    visible = false;
    if (m_face.active == this)
        m_face.active = nullptr;
}

inline void FakeWindow::waitForBox(bool waiting)
{
    const std::string call = (waiting ? "wait " : "input ") + layout.name;
    m_face.waits.push_back(call);
    this->waiting = waiting;
    m_face.failIfDue(call);
}

inline void FakeWindow::takeKeyboard()
{
    m_face.active = this;
    handle([&] { events.activated(); });
}

inline void FakeWindow::caught()
{
    ++m_face.escaped;
    events.failed();
}

inline bool FakeWindow::isActive() const
{
    return m_face.active == this;
}

inline void FakeWindow::mirror(const Mirror &change)
{
    if (change.emptyList)
        rows.clear();
    rows.insert(rows.end(), change.append.begin(), change.append.end());
    answerEnabled = change.answerEnabled;
}

inline void FakeWindow::announce(const std::string &text)
{
    announced.push_back(text);
}

} // namespace trivell::shell::testing
