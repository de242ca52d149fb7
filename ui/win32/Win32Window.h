#pragma once

#include "core/OrderingQuestion.h"
#include "core/WindowKind.h"
#include "ui/design/Layouts.h"
#include "ui/win32/Win32Controls.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace trivell::win32 {

class Win32Shell;

// One window of the program, built from its design: it reports what its controls are used for
// to the shell, and mirrors its attempt when it is a question.
class Win32Window {
public:
    Win32Window(Win32Shell &shell, WindowKind kind, HWND owner, int dpi);
    ~Win32Window();
    Win32Window(const Win32Window &) = delete;
    Win32Window &operator=(const Win32Window &) = delete;

    HWND hwnd() const { return m_hwnd; }
    WindowKind kind() const { return m_kind; }
    const design::WindowLayout &layout() const { return m_layout; }
    const OrderingQuestion *attempt() const { return m_attempt ? &*m_attempt : nullptr; }

    void show();
    void bringToFront();
    void hide() { ::ShowWindow(m_hwnd, SW_HIDE); }

    void pick(std::size_t choice);
    void grade(const OrderingQuestion::MessageSink &showMessage);
    void clear();

    // The control of that role (the first, for answers), or null; answers by choice.
    HWND control(design::ControlRole role) const;
    HWND answer(std::size_t choice) const;
    const std::vector<BuiltControl> &controls() const { return m_controls; }

    static constexpr int firstControlId = 1000;
    static constexpr int firstMenuId = 2000;

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void onCommand(int id);
    void pressFocused();
    const BuiltControl *controlById(int id) const;
    const BuiltControl *controlByHwnd(HWND hwnd) const;
    LRESULT colourStatic(HDC dc, HWND control);
    void drawLogo(const DRAWITEMSTRUCT &item);
    void buildMenu();
    void mirrorAttempt();
    COLORREF background() const;

    Win32Shell &m_shell;
    WindowKind m_kind;
    design::WindowLayout m_layout;
    std::optional<OrderingQuestion> m_attempt;
    int m_dpi;
    FontSet m_fonts;
    HWND m_hwnd = nullptr;
    HMENU m_menu = nullptr;
    HBRUSH m_backgroundBrush = nullptr;
    std::map<HWND, HBRUSH> m_lineBrushes; // each line control's colour
    HBITMAP m_logo = nullptr;
    HWND m_lastFocus = nullptr;
    std::vector<BuiltControl> m_controls;
    std::size_t m_rowsShown = 0;
};

} // namespace trivell::win32
