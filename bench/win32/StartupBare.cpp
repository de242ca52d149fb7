// The baseline: a bare Win32 window with the start page's controls (five labels, two buttons and
// the logo) in their places, with the same texts, fonts, pictures, icons, cursor, manifest and
// visual styles, written out with plain API calls, maximized and painted: no tables, shell or
// flow.
#include "Win32BenchSupport.h"

#include "ui/win32/Resources.h"

#include <commctrl.h>

namespace {

HBITMAP logo = nullptr;

LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DRAWITEM) {
        const auto &item = *reinterpret_cast<const DRAWITEMSTRUCT *>(lParam);
        HDC memory = ::CreateCompatibleDC(item.hDC);
        HGDIOBJ old = ::SelectObject(memory, logo);
        ::SetStretchBltMode(item.hDC, HALFTONE);
        ::StretchBlt(item.hDC, 0, 0, 126, 48, memory, 0, 0, 126, 48, SRCCOPY);
        ::SelectObject(memory, old);
        ::DeleteDC(memory);
        return TRUE;
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // The controls in the visual style that the manifest asks for, as the program has them.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = procedure;
    c.hInstance = instance;
    c.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    c.hIcon = static_cast<HICON>(
        ::LoadImageW(instance, MAKEINTRESOURCEW(TRIVELL_ICON_APP), IMAGE_ICON, 32, 32, LR_SHARED));
    c.hIconSm = static_cast<HICON>(
        ::LoadImageW(instance, MAKEINTRESOURCEW(TRIVELL_ICON_APP), IMAGE_ICON, 16, 16, LR_SHARED));
    c.hbrBackground = ::GetSysColorBrush(COLOR_MENUBAR);
    c.lpszClassName = L"Bare";
    ::RegisterClassExW(&c);
    logo = static_cast<HBITMAP>(
        ::LoadImageW(instance, MAKEINTRESOURCEW(TRIVELL_BITMAP_LOGO), IMAGE_BITMAP, 0, 0, 0));
    HWND window = ::CreateWindowExW(WS_EX_APPWINDOW, L"Bare", L"Startpage", WS_OVERLAPPEDWINDOW, 0,
                                    0, 700, 600, nullptr, nullptr, instance, nullptr);
    HFONT large = ::CreateFontW(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0,
                                VARIABLE_PITCH | FF_SWISS, L"Arial");
    const wchar_t *texts[] = {
        L"Welcome to the testprogram that will help you pass the certifications exams.",
        L"How it works it easy. Simple follow the text in top of each question.",
        L"Then click the \"Grade\" button.",
        L"If succeed. The take \"Next Question\". Else, retake the question.",
        L"Simply click on the Korvex logo and start your training.",
    };
    const int tops[] = {24, 88, 168, 240, 312};
    for (int i = 0; i < 5; ++i) {
        HWND label = ::CreateWindowExW(0, L"STATIC", texts[i], WS_CHILD | WS_VISIBLE | SS_LEFT, 32,
                                       tops[i], 609, 49, window, nullptr, instance, nullptr);
        ::SendMessageW(label, WM_SETFONT, WPARAM(large), FALSE);
    }
    // Exit with the default button's frame, as the start page shows it.
    const wchar_t *captions[] = {L"E&xit", L"&?????"};
    const DWORD kinds[] = {BS_DEFPUSHBUTTON, BS_PUSHBUTTON};
    const int lefts[] = {208, 392};
    for (int i = 0; i < 2; ++i) {
        HWND button = ::CreateWindowExW(0, L"BUTTON", captions[i],
                                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | kinds[i], lefts[i],
                                        384, 129, 49, window, nullptr, instance, nullptr);
        ::SendMessageW(button, WM_SETFONT, WPARAM(large), FALSE);
    }
    ::CreateWindowExW(0, L"BUTTON", L"Korvex logo", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 24, 384,
                      126, 48, window, nullptr, instance, nullptr);
    ::ShowWindow(window, SW_SHOWMAXIMIZED);
    ::UpdateWindow(window);
    trivell::bench::reportPainted();
    // It ends as the program does, its windows and objects freed.
    ::DestroyWindow(window);
    ::DeleteObject(large);
    ::DeleteObject(logo);
    return 0;
}
