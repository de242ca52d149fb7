// Walks the Win32 face's real windows through the quiz and saves a picture of the whole screen
// at each stop, as BMP files: scripts/screenshots.sh runs it under Wine, Xvfb and openbox.
#include "core/Catalogue.h"
#include "core/PickOrder.h"
#include "ui/shell/AppShell.h"
#include "ui/win32/Win32Face.h"
#include "ui/win32/Win32Window.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace trivell;
using namespace trivell::win32;

namespace {

std::string outputFolder = ".";
Win32Face *tourFace = nullptr;
shell::AppShell *tourShell = nullptr;
std::string boxShot; // the picture to take of the next message box

// Stands in for the program's message loop while the tour waits. Messages go through the face's
// process(), and WM_QUIT is dropped here, so it doesn't cut the wait short.
void pumpFor(DWORD milliseconds)
{
    const DWORD end = ::GetTickCount() + milliseconds;
    MSG message;
    while (::GetTickCount() < end) {
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            if (message.message != WM_QUIT)
                tourFace->process(message);
        ::Sleep(10);
    }
}

// Copies the screen into a 24-bit bitmap whose pixels can be read directly, then writes the file
// header, the info header and those pixels.
void shoot(const std::string &name)
{
    const int width = ::GetSystemMetrics(SM_CXSCREEN), height = ::GetSystemMetrics(SM_CYSCREEN);
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A positive height means the rows run from the bottom up, the order a BMP file holds them in,
    // so the pixels can be written unchanged.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    // Points into memory that belongs to the bitmap, so the picture is deleted only after the file
    // has been written.
    void *bits = nullptr;
    HBITMAP picture = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(memory, picture);
    ::BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    ::SelectObject(memory, old);

    // Each row is padded to a multiple of four bytes: at a width of 1366, 4098 bytes of colour
    // become 4100.
    const DWORD stride = DWORD((width * 3 + 3) & ~3), size = stride * DWORD(height);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42; // "BM"
    // The pixels follow the two headers: 14 + 40 = 54 bytes into the file.
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = file.bfOffBits + size;
    const std::string path = outputFolder + "\\windows-" + name + ".bmp";
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(&file), sizeof file);
    out.write(reinterpret_cast<const char *>(&info.bmiHeader), sizeof info.bmiHeader);
    out.write(static_cast<const char *>(bits), std::streamsize(size));
    std::printf("%s\n", path.c_str());
    std::fflush(stdout);

    ::DeleteObject(picture);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
}

// Inside a message box's own loop: the picture of the box, then OK.
void CALLBACK answerBox(HWND, UINT, UINT_PTR, DWORD)
{
    // Looks for the thread's first visible window of the system's dialog class, #32770, which
    // message boxes have.
    HWND box = nullptr;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hwnd, LPARAM found) -> BOOL {
            char name[16] = {};
            ::GetClassNameA(hwnd, name, sizeof name);
            if (std::string(name) != "#32770" || !::IsWindowVisible(hwnd))
                return TRUE;
            *reinterpret_cast<HWND *>(found) = hwnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&box));
    // When the present box was first seen, or 0 while none is being waited for. The timer ticks
    // every 100 ms, so several ticks pass before the picture.
    static DWORD seen = 0;
    // A box raised while boxShot is empty is left open, so the name must be set before the click
    // that raises the box.
    if (!box || boxShot.empty())
        return;
    // Let the box's own loop map and paint it before the picture is taken.
    if (!seen)
        seen = ::GetTickCount();
    if (::GetTickCount() - seen < 400)
        return;
    seen = 0;
    const std::string name = boxShot;
    // Cleared before OK is sent, so that one name serves one box only.
    boxShot.clear();
    shoot(name);
    ::SendMessageA(box, WM_COMMAND, IDOK, 0);
}

// BM_CLICK is sent, not posted, so this returns only when the button's handler is done. If the
// handler raises a message box, the box's own loop runs the timer, and answerBox() closes it from
// there. `choice` counts only for the Answer role.
void click(WindowKind kind, design::ControlRole role, std::size_t choice = 0)
{
    auto *window = static_cast<Win32Window *>(tourShell->window(kind));
    HWND button =
        role == design::ControlRole::Answer ? window->answer(choice) : window->control(role);
    ::SendMessageA(button, BM_CLICK, 0, 0);
    pumpFor(50);
}

// On a screen smaller than question 1's design: the question answered, scrolled down to its
// buttons with its own scroll bar.
void scrolledTour(shell::AppShell &shell)
{
    using design::ControlRole;
    shell.showWindow(WindowKind::Question1);
    pumpFor(700);
    // Each pick is clicked in the order solvingPicks() gives, with the loop run in between.
    for (std::size_t choice : solvingPicks(question(1)))
        click(WindowKind::Question1, ControlRole::Answer, choice);
    auto *window = static_cast<Win32Window *>(shell.window(WindowKind::Question1));
    ::SendMessageA(window->hwnd(), WM_VSCROLL, SB_BOTTOM, 0);
    pumpFor(500);
    shoot("scrolled-question-1");
    shell.endProgram();
    pumpFor(100);
}

} // namespace

// screenshot_tour_win32 FOLDER [--scrolled]
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int)
{
    std::string arguments = commandLine ? commandLine : "";
    const std::string scrolledFlag = " --scrolled";
    // The flag counts only at the end and after a folder: "shots --scrolled" has 16 characters,
    // the flag with its space 11, which leaves "shots".
    const bool scrolled = arguments.size() > scrolledFlag.size() &&
                          arguments.compare(arguments.size() - scrolledFlag.size(),
                                            scrolledFlag.size(), scrolledFlag) == 0;
    if (scrolled)
        arguments.resize(arguments.size() - scrolledFlag.size());
    // With no folder given, the pictures go to the current one.
    if (!arguments.empty())
        outputFolder = arguments;
    // The shell works on the face, so the face is declared first and destroyed last.
    Win32Face face;
    shell::AppShell shell(face);
    // cppcheck-suppress danglingLifetime ; used only while WinMain runs
    tourFace = &face;
    // cppcheck-suppress danglingLifetime ; used only while WinMain runs
    tourShell = &shell;
    ::SetTimer(nullptr, 0, 100, &answerBox);
    using design::ControlRole;
    if (scrolled) {
        scrolledTour(shell);
        return 0;
    }

    shell.run();
    pumpFor(700);
    shoot("start");
    // Set before the click, which does not return until the box has been photographed and
    // answered.
    boxShot = "message";
    click(WindowKind::Start, ControlRole::Unassigned);
    click(WindowKind::Start, ControlRole::Logo);
    for (int k = 1; k <= questionCount; ++k) {
        const WindowKind kind = questionWindow(k);
        pumpFor(700);
        shoot("question-" + std::to_string(k));
        for (std::size_t choice : solvingPicks(question(k)))
            click(kind, ControlRole::Answer, choice);
        pumpFor(300);
        // Question 4 is photographed with its grade box up, in place of the plain answered
        // picture.
        if (k == 4) {
            boxShot = "grade";
            click(kind, ControlRole::Grade);
        } else {
            shoot("question-" + std::to_string(k) + "-answered");
        }
        // The About window is shown once, over the first question, and closed before the tour goes
        // on.
        if (k == 1) {
            shell.showWindow(WindowKind::About);
            pumpFor(700);
            shoot("about");
            shell.closeWindow(WindowKind::About);
        }
        click(kind, ControlRole::Forward);
    }
    shell.endProgram();
    pumpFor(100);
    return 0;
}
