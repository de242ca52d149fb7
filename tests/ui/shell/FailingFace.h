#pragma once

#include "ui/shell/Face.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace trivell::shell::testing {

// A face around a real one, with faults put in: the n-th window asked for cannot be created,
// or fails while it is made (it reports a failed handler before the shell has it), or the n-th
// event a window reports fails in the face's own handler (it throws there, as a broken handler
// would, so the face's boundary has to take it), or the n-th activation does. Activations are
// counted apart: when a window takes the keyboard is the window system's to say. Everything else
// goes through.
class FailingFace : public Face {
public:
    explicit FailingFace(Face &face) : m_face(face) {}

    int failWindowAt = 0;     // counting createWindow calls from 1; 0 for none
    int failWhileMadeAt = 0;  // the same
    int failEventAt = 0;      // counting every window's reported events from 1; 0 for none
    int failActivationAt = 0; // counting every window's activations from 1; 0 for none
    int windowsAsked = 0;
    int eventsReported = 0;
    int activationsReported = 0;

    std::unique_ptr<FaceWindow> createWindow(const WindowLayout &layout,
                                             WindowEvents &events) override
    {
        if (++windowsAsked == failWindowAt)
            throw std::runtime_error("the window cannot be created");
        // Kept as long as the face: the window reports to it until it is gone.
        m_relays.push_back(std::make_unique<Relay>(*this, events));
        Relay &relay = *m_relays.back();
        std::unique_ptr<FaceWindow> window = m_face.createWindow(layout, relay);
        if (windowsAsked == failWhileMadeAt)
            relay.failed();
        return window;
    }
    void presentMessage(FaceWindow *owner, const std::string &text) override
    {
        m_face.presentMessage(owner, text);
    }
    void bringMessageToFront() override { m_face.bringMessageToFront(); }
    void callWhenIdle(std::function<void()> task) override { m_face.callWhenIdle(std::move(task)); }
    void endLoop() override { m_face.endLoop(); }
    void reportProgramEvents(ProgramEvents *events) override { m_face.reportProgramEvents(events); }

private:
    // Passes a window's events on to the shell, and fails the one it is told to.
    class Relay final : public WindowEvents {
    public:
        Relay(FailingFace &face, WindowEvents &shell) : m_face(face), m_shell(shell) {}

        void controlUsed(ControlRole role, std::size_t choice) override
        {
            failIfDue();
            m_shell.controlUsed(role, choice);
        }
        void menuUsed(MenuRole role) override
        {
            failIfDue();
            m_shell.menuUsed(role);
        }
        void closeRequested() override
        {
            failIfDue();
            m_shell.closeRequested();
        }
        void activated() override
        {
            if (++m_face.activationsReported == m_face.failActivationAt)
                throw std::runtime_error("the handler failed");
            m_shell.activated();
        }
        void failed() noexcept override { m_shell.failed(); }

    private:
        void failIfDue()
        {
            if (++m_face.eventsReported == m_face.failEventAt)
                throw std::runtime_error("the handler failed");
        }

        FailingFace &m_face;
        WindowEvents &m_shell;
    };

    Face &m_face;
    std::vector<std::unique_ptr<Relay>> m_relays;
};

} // namespace trivell::shell::testing
