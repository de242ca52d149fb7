#pragma once

#include "ui/design/Layouts.h"
#include "ui/design/Mirror.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

// What the shell needs of a face, and what a face's windows tell the shell. A face builds
// windows from their designs and wires its toolkit's events to them; everything the program
// decides is the shell's.
//
// When something fails, one rule holds on every face. No exception goes on from the program
// into the toolkit's code that called it: the face catches what a handler throws at that
// boundary, gives the event a safe result of its own, and reports the failure with
// WindowEvents::failed() (ProgramEvents::failed() outside any window). On Win32 the safe result is
// 0 for WM_CLOSE, WM_SYSCOMMAND and WM_COMMAND, so that nothing happens (DefWindowProc would
// destroy a window the shell still holds open), and what DefWindowProc gives for any other
// message; DefWindowProc always gets the window's real handle. What the system refuses (a window,
// menu or font it cannot make, a list row it cannot add, a box it cannot show, a message it cannot
// post or read) is a failure the same way. On Qt the event goes no further. A window, or one of its
// controls, that cannot be created makes createWindow throw and leaves nothing behind: a window is
// unbound from its handlers before it is destroyed, so none of them runs on a half-built or
// half-gone window. The shell then tells the user once, in the program's own words, that the
// program cannot go on, closes every window and ends the event loop: the program never keeps
// running without a window.
namespace trivell::shell {

// The designs' words, in which the shell and the faces speak.
using design::ControlRole;
using design::MenuRole;
using design::Mirror;
using design::WindowLayout;

// What a face's window reports to the shell: the use of one of its controls or menu items, and
// a close through its frame. The shell decides whether it runs at all.
class WindowEvents {
public:
    // A click, Space, Enter or an access key on the control of that role (and choice).
    virtual void controlUsed(ControlRole role, std::size_t choice) = 0;
    virtual void menuUsed(MenuRole role) = 0;
    // The close box, Alt+F4 or the window manager.
    virtual void closeRequested() = 0;
    // The window took the keyboard or was clicked: by the user, by the window manager, or after
    // a message box it waited for was minimised.
    virtual void activated() = 0;
    // A handler of the window failed, or the system destroyed the window under the program:
    // the program cannot go on.
    virtual void failed() noexcept = 0;

protected:
    ~WindowEvents() = default;
};

// What a face reports to the shell about the program as a whole.
class ProgramEvents {
public:
    // The system ends the user's session, or closes the program to update it (Windows' Restart
    // Manager, which Windows Installer uses): the program keeps nothing, so it ends at once.
    virtual void sessionEnding() = 0;
    // What the face ran for the program as a whole, outside any window's handlers, failed: the
    // program cannot go on.
    virtual void failed() noexcept = 0;

protected:
    ~ProgramEvents() = default;
};

// One window of a face, built from its design.
class FaceWindow {
public:
    virtual ~FaceWindow() = default;

    // The first showing: maximized or at its place as the design says, active, and the first
    // control of the tab order holding the focus. A screen reader hears the window's name, then
    // what it is for (design::openingTexts), then the focused control; and a control that the
    // design describes carries its description (design::descriptionOf).
    virtual void show() = 0;
    // An open window shown again: back from minimised, raised and active, changed in nothing.
    virtual void bringToFront() = 0;
    // Takes the keyboard again, once a message box or another window is gone.
    virtual void activate() = 0;
    virtual void hide() = 0;
    virtual bool isActive() const = 0;
    // While a message box is up the window waits for it: it takes no input (no click, key or
    // wheel reaches it) and looks no different; told `false`, it takes input again. The box's
    // owner waits through the box itself and is not told.
    virtual void waitForBox(bool waiting) = 0;
    // A question window shows its attempt: its list rows and answer buttons.
    virtual void mirror(const Mirror &change) = 0;
    // Tells a screen reader what has just changed in the window, wherever the focus is, after
    // what it says of the focus itself; nothing on the screen shows it.
    virtual void announce(const std::string &text) = 0;
};

class Face {
public:
    virtual ~Face() = default;

    // A window of the design's kind, reporting to `events`; both outlive the window. Not shown.
    // Throws when the window or one of its controls cannot be created.
    virtual std::unique_ptr<FaceWindow> createWindow(const WindowLayout &layout,
                                                     WindowEvents &events) = 0;
    // A box with the text, an OK button, no icon and the program's title, which keeps its owner
    // from input while it is up, as the toolkit's own boxes do (the shell makes every other
    // window wait). Returns once the user has dismissed it; throws when the box cannot be shown.
    // The owner may be null.
    virtual void presentMessage(FaceWindow *owner, const std::string &text) = 0;
    // The box that is up is shown again where it was minimised, raised and given the keyboard:
    // a window manager may hand the keyboard to another window of the program, or let the box
    // be minimised, and the user must not lose it.
    virtual void bringMessageToFront() = 0;
    // Runs the task from an event loop once the event being handled is done: the program's own
    // loop, or the nested one of a message box that is up (both faces run it there too).
    // Throws, and keeps nothing of the task, when the loop cannot be asked.
    virtual void callWhenIdle(std::function<void()> task) = 0;
    // The program is over: the event loop returns.
    virtual void endLoop() = 0;
    // Where the face reports the program's events from now on; null for nowhere. The shell
    // sets itself for as long as it lives.
    virtual void reportProgramEvents(ProgramEvents *events) = 0;
};

} // namespace trivell::shell
