// The baseline: a bare Win32 window with the start page's controls (five labels, two buttons and
// the logo) written out with plain API calls, maximized and painted; no tables, shell or flow.
#include "Win32BenchSupport.h"

#include "ui/win32/Resources.h"

namespace {

HBITMAP logo = nullptr;

LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DRAWITEM) {
        const auto &item = *reinterpret_cast<const DRAWITEMSTRUCT *>(lParam);
        HDC memory = ::CreateCompatibleDC(item.hDC);
        HGDIOBJ old = ::SelectObject(memory, logo);
        ::StretchBlt(item.hDC, 0, 0, 126, 48, memory, 0, 0, 126, 48, SRCCOPY);
        ::SelectObject(memory, old);
        ::DeleteDC(memory);
        return TRUE;
    }
    return ::DefWindowProcA(hwnd, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    WNDCLASSA c{};
    c.lpfnWndProc = procedure;
    c.hInstance = instance;
    c.hbrBackground = ::GetSysColorBrush(COLOR_MENUBAR);
    c.lpszClassName = "Bare";
    ::RegisterClassA(&c);
    logo = static_cast<HBITMAP>(
        ::LoadImageA(instance, MAKEINTRESOURCEA(TRIVELL_BITMAP_LOGO), IMAGE_BITMAP, 0, 0, 0));
    HWND window = ::CreateWindowExA(WS_EX_APPWINDOW, "Bare", "Startpage", WS_OVERLAPPEDWINDOW, 0, 0,
                                    700, 600, nullptr, nullptr, instance, nullptr);
    HFONT large = ::CreateFontA(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                                VARIABLE_PITCH | FF_SWISS, "Arial");
    const char *texts[] = {
        "Welcome to the testprogram that will help you pass the certifications exams.",
        "How it works it easy. Simple follow the text in top of each question.",
        "Then click the \"Grade\" button.",
        "If succeed. The take \"Next Question\". Else, retake the question.",
        "Simply click on the Korvex logo and start your training.",
    };
    const int tops[] = {24, 88, 168, 240, 312};
    for (int i = 0; i < 5; ++i) {
        HWND label = ::CreateWindowExA(0, "STATIC", texts[i], WS_CHILD | WS_VISIBLE | SS_LEFT, 32,
                                       tops[i], 609, 49, window, nullptr, instance, nullptr);
        ::SendMessageA(label, WM_SETFONT, WPARAM(large), FALSE);
    }
    const char *captions[] = {"E&xit", "&?????"};
    const int lefts[] = {208, 392};
    for (int i = 0; i < 2; ++i) {
        HWND button = ::CreateWindowExA(0, "BUTTON", captions[i],
                                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                        lefts[i], 384, 129, 49, window, nullptr, instance, nullptr);
        ::SendMessageA(button, WM_SETFONT, WPARAM(large), FALSE);
    }
    ::CreateWindowExA(0, "BUTTON", "Korvex logo", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 24, 384,
                      126, 48, window, nullptr, instance, nullptr);
    ::ShowWindow(window, SW_SHOWMAXIMIZED);
    ::UpdateWindow(window);
    ::GdiFlush();
    trivell::bench::reportPeakMemory();
    return 0;
}
