#pragma once

#include "core/WindowKind.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace trivell::shell {

// The shell's rules for its windows: at most one open window of each kind, a command runs only
// while no message box is up and its window is still open, and the program ends, once, when no
// window is left. The shell owns the windows and deletes the closed ones when no handler of
// theirs is running; the table only keeps track.
template <class Window> class WindowTable {
public:
    static constexpr std::size_t kindCount = std::size_t(WindowKind::About) + 1;

    // cppcheck-suppress CastIntegerToAddressAtReturn ; it reads the array of pointers as integers
    Window *find(WindowKind kind) const { return m_open[std::size_t(kind)]; }
    bool isOpen(const Window *window) const
    {
        return window && std::find(m_open.begin(), m_open.end(), window) != m_open.end();
    }
    void open(WindowKind kind, Window *window) { m_open[std::size_t(kind)] = window; }

    // The window of that kind leaves the table, to be hidden by the face and deleted by the
    // shell once no handler of its is running.
    Window *close(WindowKind kind) { return std::exchange(m_open[std::size_t(kind)], nullptr); }
    // Every window leaves the table at once: an end command.
    std::vector<Window *> closeAll()
    {
        std::vector<Window *> closed;
        for (Window *&window : m_open)
            if (window)
                closed.push_back(std::exchange(window, nullptr));
        return closed;
    }
    // The open windows, in the order of their kinds.
    std::vector<Window *> windows() const
    {
        std::vector<Window *> open;
        for (Window *window : m_open)
            if (window)
                open.push_back(window);
        return open;
    }

    // The window that takes the keyboard once another has closed: the start page or the open
    // question, else the About window; null when none is open.
    Window *nextActive() const
    {
        for (std::size_t kind = 0; kind < kindCount; ++kind)
            if (m_open[kind] && WindowKind(kind) != WindowKind::About)
                return m_open[kind]; // cppcheck-suppress CastIntegerToAddressAtReturn
        return find(WindowKind::About);
    }

    // Marks the program ended when no window is left; true only the first time it does, when the
    // program is to end.
    bool endIfNoneIsOpen()
    {
        if (m_ended || std::any_of(m_open.begin(), m_open.end(), [](Window *w) { return w; }))
            return false;
        m_ended = true;
        return true;
    }
    bool hasEnded() const { return m_ended; }

    // A command of `source` may run: no box is up, no other command is running, and the window
    // is still open (a late click may come from a window that was closed).
    bool admits(const Window *source) const
    {
        return !m_messageShown && !m_running && isOpen(source);
    }
    // The window whose command is running, or null.
    Window *commandSource() const { return m_running; }
    // Runs `command` as a command of `source`, if it is admitted.
    template <class Command> void run(Window *source, Command command)
    {
        if (!admits(source))
            return;
        const Holding<Window *> running(m_running, source);
        command();
    }

    // Presents a message box with `present`, which returns once the box is gone.
    template <class Present> void showingMessage(Present present)
    {
        const Holding<bool> shown(m_messageShown, true);
        present();
    }
    bool messageShown() const { return m_messageShown; }

private:
    // Gives a state its value for as long as it lives, and its empty value back after, also
    // when what runs meanwhile throws.
    template <class State> class Holding {
    public:
        Holding(State &state, State value) : m_state(state) { m_state = value; }
        ~Holding() { m_state = State{}; }
        Holding(const Holding &) = delete;
        Holding &operator=(const Holding &) = delete;

    private:
        State &m_state;
    };

    std::array<Window *, kindCount> m_open{};
    Window *m_running = nullptr;
    bool m_messageShown = false;
    bool m_ended = false;
};

} // namespace trivell::shell
