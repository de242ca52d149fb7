#pragma once

#include "ui/design/Fonts.h"
#include "ui/design/Layouts.h"
#include "ui/shell/Face.h"
#include "ui/shell/FocusInSight.h"
#include "ui/win32/FrontKeeper.h"
#include "ui/win32/Handles.h"
#include "ui/win32/Icons.h"
#include "ui/win32/Scroller.h"
#include "ui/win32/Win32Controls.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace trivell::win32 {

// Unbinds a window of the program from the object that handles its messages, then destroys it:
// its last messages go to the system alone, never to an object that is half built or half gone.
BOOL unbindAndDestroy(HWND hwnd);
using BoundWindow = Owned<HWND, &unbindAndDestroy>;

// Answers WM_QUERYENDSESSION or WM_ENDSESSION (with its wParam), which Windows sends every
// top-level window at the end of the session.
using SessionAnswer = std::function<LRESULT(UINT message, WPARAM wParam)>;

// One window of the program, built from its design: it reports what its controls and menu
// are used for, and mirrors the attempt the shell hands it.
class Win32Window final : public shell::FaceWindow {
public:
    // `owner` owns the windows that have no taskbar entry; `front` brings windows to the front;
    // `session` answers the end of the session.
    Win32Window(const design::WindowLayout &layout, shell::WindowEvents &events, HWND owner,
                int dpi, FrontKeeper front, SessionAnswer session);
    ~Win32Window() override;
    Win32Window(const Win32Window &) = delete;
    Win32Window &operator=(const Win32Window &) = delete;

    HWND hwnd() const { return m_hwnd.get(); }
    int dpi() const { return m_density.dpi(); }
    // How far the client is scrolled over the design.
    POINT scrollOffset() const { return m_scroller.offset(); }
    // The program's window of that handle, or null for any other window.
    static Win32Window *fromHwnd(HWND hwnd);
    const design::WindowLayout &layout() const { return m_layout; }
    // The shortcut keys of its menu, or null.
    HACCEL accelerators() const { return m_accelerators.get(); }

    void show() override;
    void bringToFront() override;
    void activate() override;
    void hide() override;
    bool isActive() const override;
    // Disabled, it takes no input; Windows does not grey a top-level window's controls.
    void waitForBox(bool waiting) override;
    void mirror(const design::Mirror &change) override;
    void announce(const std::string &text) override;

    // The control of that role (the first, for answers), or null; answers by choice.
    HWND control(design::ControlRole role) const;
    HWND answer(std::size_t choice) const;
    const std::vector<BuiltControl> &controls() const { return m_controls; }
    // A key on its way to the window's focused control (WM_KEYDOWN's virtual key): a focus that
    // waits out of sight comes into view first.
    void keyGoesToFocus(WPARAM virtualKey);

    static constexpr int firstControlId = 1000;
    static constexpr int firstMenuId = 2000; // the menu items, in the design's order

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // The message's result, or nothing for the system's default.
    std::optional<LRESULT> handle(UINT message, WPARAM wParam, LPARAM lParam);
    void onCommand(int id);
    void pressFocused();
    void focusMovedTo(const BuiltControl *focused);
    const BuiltControl *controlById(int id) const;
    const BuiltControl *controlByHwnd(HWND hwnd) const;
    const BuiltControl *controlByDesign(const design::ControlLayout *design) const;
    LRESULT defaultId() const;
    bool isInFront() const;
    LRESULT colourStatic(HDC dc, HWND control);
    bool isLogo(const DRAWITEMSTRUCT &item) const;
    void drawLogo(const DRAWITEMSTRUCT &item);
    // The logo once, and About's icon at the window's dpi.
    void loadPictures();
    // What screen readers hear beyond the texts, given once something first asks the window or
    // one of those controls for its accessible object: a program without a screen reader never
    // loads the annotation service.
    void describeForScreenReaders();
    // Every control at its design place and font at the window's dpi, the content unscrolled.
    void layOutControls();
    // The frame's size whose client is the design's at `dpi`.
    SIZE frameSizeAt(int dpi) const;
    // Drawn at another density: all at dpi(), in the frame suggested.
    void dpiChanged(const RECT &suggested);
    void limitMaximizedSize(MINMAXINFO &limits) const;
    void moveFocusOnFrom(HWND control);
    // What there is to scroll over: as far as what the user can see or use reaches.
    SIZE contentSize();
    // The first line of the window's first text, in the content.
    design::PixelRect firstLine();
    COLORREF background() const;
    HBRUSH backgroundBrush() const;

    const design::WindowLayout &m_layout;
    shell::WindowEvents &m_events;
    FrontKeeper m_front;
    SessionAnswer m_session;
    std::vector<design::MenuRole> m_menuRoles; // by menu id, from firstMenuId
    design::FontDensity m_density;
    FontSet m_fonts;
    std::map<HWND, OwnedBrush> m_lineBrushes; // each line control's colour
    OwnedBitmap m_logo;
    OwnedIcon m_aboutIcon;
    WindowIcons m_icons;
    OwnedAccelerators m_accelerators;
    BoundWindow m_hwnd; // after what it draws with: it goes first
    HWND m_lastFocus = nullptr;
    bool m_closeOwed = false; // asked while a box was up
    bool m_annotated = false; // describeForScreenReaders() has run
    std::vector<BuiltControl> m_controls;
    Scroller m_scroller;
    shell::FocusInSight<HWND> m_sight;
};

} // namespace trivell::win32
