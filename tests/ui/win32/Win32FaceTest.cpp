// The Win32 face, driven through its windows' own messages under Wine: the window table, the
// layouts against the designs, the keyboard, message boxes and the end of the program.
#include "SystemObjects.h"
#include "Win32TestSupport.h"

#include "core/Catalogue.h"
#include "core/PickOrder.h"
#include "tests/ui/shell/NoEvents.h"
#include "text/Utf16.h"
#include "ui/design/AppTexts.h"
#include "ui/design/Fonts.h"
#include "ui/design/KeyRoles.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/Win32Controls.h"

#include <gtest/gtest.h>
#include <oleacc.h>
#include <uxtheme.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <map>
#include <optional>
#include <set>

namespace trivell::win32 {
namespace {

using testing::MessageBoxes;
using testing::textOf;
using testing::Win32Program;

// What a screen reader hears as the control's name, where the system's accessibility gives one
// (Wine 8's gives none for a list: it names a control by its own window text alone).
std::optional<std::string> spokenName(HWND control)
{
    IAccessible *accessible = nullptr;
    if (FAILED(::AccessibleObjectFromWindow(control, DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                            reinterpret_cast<void **>(&accessible))))
        return std::nullopt;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::optional<std::string> spoken;
    if (accessible->get_accName(self, &name) == S_OK && name) {
        const int size = ::WideCharToMultiByte(CP_UTF8, 0, name, -1, nullptr, 0, nullptr, nullptr);
        std::string text(std::size_t(size), '\0');
        ::WideCharToMultiByte(CP_UTF8, 0, name, -1, text.data(), size, nullptr, nullptr);
        text.resize(std::size_t(size > 0 ? size - 1 : 0));
        spoken = text;
    }
    ::SysFreeString(name);
    accessible->Release();
    return spoken;
}

// The colours drawn in the control's client area, read back from the screen.
std::set<COLORREF> drawnColours(HWND control)
{
    ::UpdateWindow(::GetAncestor(control, GA_ROOT));
    RECT r;
    ::GetClientRect(control, &r);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), r.right, -r.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC screen = ::GetDC(control);
    void *bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = ::CreateCompatibleDC(screen);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, r.right, r.bottom, screen, 0, 0, SRCCOPY);
    ::GdiFlush();
    std::set<COLORREF> colours;
    const auto *pixels = static_cast<const std::uint32_t *>(bits);
    for (long i = 0; i < long(r.right) * r.bottom; ++i)
        colours.insert(RGB(pixels[i] >> 16 & 0xFF, pixels[i] >> 8 & 0xFF, pixels[i] & 0xFF));
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    ::DeleteObject(bitmap);
    ::ReleaseDC(control, screen);
    return colours;
}

// System colours of this process changed for a test, and put back after it (under Wine they are
// the process's own).
class SystemColours {
public:
    SystemColours(Win32Program &program, const std::vector<std::pair<int, COLORREF>> &colours)
        : m_program(program)
    {
        std::vector<COLORREF> changed;
        for (const auto &[index, colour] : colours) {
            m_indexes.push_back(index);
            m_original.push_back(::GetSysColor(index));
            changed.push_back(colour);
        }
        ::SetSysColors(int(m_indexes.size()), m_indexes.data(), changed.data());
        m_program.pump();
    }
    ~SystemColours()
    {
        ::SetSysColors(int(m_indexes.size()), m_indexes.data(), m_original.data());
        m_program.pump();
    }
    SystemColours(const SystemColours &) = delete;
    SystemColours &operator=(const SystemColours &) = delete;

private:
    Win32Program &m_program;
    std::vector<int> m_indexes;
    std::vector<COLORREF> m_original;
};

// Wine's own bitmap "MS Sans Serif" (its sserife.fon), for this process alone, where the test
// session names its file in TRIVELL_BITMAP_SANS_SERIF. Wine otherwise draws that face, like
// "Arial" and "Microsoft Sans Serif", in Liberation Sans, which is scalable: only with a bitmap
// font of a few sizes does a test here see what Windows' bitmap font does with a size it lacks
// (it comes out at its nearest size). Wine's has 8, 10 and 12 pt (11, 13 and 16 px at 96 dpi),
// the three smallest of Windows' six.
class BitmapSansSerif {
public:
    BitmapSansSerif()
    {
        const char *file = std::getenv("TRIVELL_BITMAP_SANS_SERIF");
        if (!file)
            return;
        m_file = text::toUtf16(file).value_or(L"");
        m_loaded = ::AddFontResourceExW(m_file.c_str(), FR_PRIVATE, nullptr) > 0;
        EXPECT_TRUE(m_loaded) << "cannot load " << file;
    }
    ~BitmapSansSerif()
    {
        if (m_loaded)
            ::RemoveFontResourceExW(m_file.c_str(), FR_PRIVATE, nullptr);
    }
    BitmapSansSerif(const BitmapSansSerif &) = delete;
    BitmapSansSerif &operator=(const BitmapSansSerif &) = delete;

private:
    std::wstring m_file;
    bool m_loaded = false;
};

// What a control's text is drawn in: the face and em height the font mapper made of the font
// the control was given, read from a device context with that font selected.
struct DrawnFont {
    std::string face;
    int emHeight;
    bool bitmap; // of fixed sizes
};

DrawnFont drawnFont(HWND control)
{
    HDC dc = ::GetDC(control);
    HGDIOBJ old =
        ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    wchar_t face[LF_FACESIZE] = {};
    ::GetTextFaceW(dc, LF_FACESIZE, face);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(control, dc);
    return {text::toUtf8(face).value_or(""), int(metrics.tmHeight - metrics.tmInternalLeading),
            !(metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE))};
}

// Whether the system has a face of that name itself, rather than a stand-in for it.
bool systemHasFace(const char *face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    std::wcsncpy(wanted.lfFaceName, text::toUtf16(face).value_or(L"").c_str(), LF_FACESIZE - 1);
    bool found = false;
    HDC dc = ::GetDC(nullptr);
    ::EnumFontFamiliesExW(
        dc, &wanted,
        [](const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM found) -> int {
            *reinterpret_cast<bool *>(found) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ::ReleaseDC(nullptr, dc);
    return found;
}

// The control's text is drawn as the font table chooses for its design font at `dpi`: in the
// face chosen where the system has it, else in the face its font mapper found, and in the em
// height chosen. Under Wine the only face of these it has is the bitmap one BitmapSansSerif
// adds; every other is drawn in Liberation Sans, so there only the height and a found face
// speak.
void expectDrawnAsChosen(HWND control, const design::FontSpec &font, int dpi)
{
    const design::FontChoice chosen = design::chooseFont(font, dpi);
    const DrawnFont drawn = drawnFont(control);
    ASSERT_FALSE(drawn.face.empty()) << "no face was found for " << chosen.face;
    if (systemHasFace(chosen.face)) {
        EXPECT_EQ(drawn.face, chosen.face);
    }
    // A bitmap's em height is exact. A scalable face draws every height, but Wine rounds its
    // ascent, descent and leading each on its own, so that the em height reads a pixel off at
    // some sizes (asked for 16 px, Liberation Sans reads 15).
    EXPECT_NEAR(drawn.emHeight, chosen.pixelHeight, drawn.bitmap ? 0 : 1)
        << "asked for " << chosen.face << " " << chosen.pixelHeight << " px, drawn in "
        << drawn.face << (drawn.bitmap ? " (bitmap)" : "");
}

// Twips in pixels at `dpi`, worked out here rather than by the face: 1440 twips an inch, to the
// nearest pixel.
int pixels(int twips, int dpi)
{
    return int(std::lround(twips * dpi / 1440.0));
}

// A design's rectangle at `dpi`: its corner and its size each to the nearest pixel.
RECT designedPixels(const design::TwipsRect &r, int dpi)
{
    const int left = pixels(r.left, dpi), top = pixels(r.top, dpi);
    return {left, top, left + pixels(r.width, dpi), top + pixels(r.height, dpi)};
}

// Where a control stands in its window's design, in pixels: in the client area, and as far
// again as the window is scrolled.
RECT placeInDesign(const Win32Window &window, HWND control)
{
    RECT r;
    ::GetWindowRect(control, &r);
    ::MapWindowPoints(HWND_DESKTOP, window.hwnd(), reinterpret_cast<POINT *>(&r), 2);
    const POINT scrolled = window.scrollOffset();
    ::OffsetRect(&r, scrolled.x, scrolled.y);
    return r;
}

void expectSameRect(const RECT &r, const RECT &expected)
{
    EXPECT_EQ(r.left, expected.left);
    EXPECT_EQ(r.top, expected.top);
    EXPECT_EQ(r.right, expected.right);
    EXPECT_EQ(r.bottom, expected.bottom);
}

// Every control of the window in its design's place at `dpi`, and its text drawn in the font
// the design's table chooses there.
void expectBuiltAsDesigned(const Win32Window &window, int dpi)
{
    for (const BuiltControl &control : window.controls()) {
        SCOPED_TRACE(control.design->name);
        expectSameRect(placeInDesign(window, control.hwnd),
                       designedPixels(control.design->rect, dpi));
        const auto kind = control.design->kind;
        if (kind == design::ControlKind::Icon || kind == design::ControlKind::Line ||
            kind == design::ControlKind::Logo)
            continue; // pictures and lines show no text
        expectDrawnAsChosen(control.hwnd, control.design->font, dpi);
    }
}

// Counts the times a window is sent WM_SHOWWINDOW to hide it, while the counter lives.
class HideCounter {
public:
    explicit HideCounter(HWND watched)
        : m_hook(::SetWindowsHookExA(WH_CALLWNDPROC, &HideCounter::sent, nullptr,
                                     ::GetCurrentThreadId()))
    {
        s_watched = watched;
        s_hides = 0;
    }
    ~HideCounter()
    {
        ::UnhookWindowsHookEx(m_hook);
        s_watched = nullptr;
    }
    HideCounter(const HideCounter &) = delete;
    HideCounter &operator=(const HideCounter &) = delete;

    int hides() const { return s_hides; }

private:
    static LRESULT CALLBACK sent(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto *message = reinterpret_cast<const CWPSTRUCT *>(lParam);
        if (code == HC_ACTION && message->hwnd == s_watched && message->message == WM_SHOWWINDOW &&
            !message->wParam)
            ++s_hides;
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline HWND s_watched = nullptr;
    static inline int s_hides = 0;
    HHOOK m_hook;
};

void solve(Win32Program &program, WindowKind kind)
{
    const QuestionDefinition &q = question(*questionNumber(kind));
    for (std::size_t choice : solvingPicks(q))
        program.click(kind, q.choices[choice].controlName.c_str());
}

TEST(Win32Face, StartPageLeadsIntoTheQuizByTheLogoOnly)
{
    Win32Program program;
    program.shell.run();
    program.pump();
    EXPECT_EQ(::GetFocus(), program.control(WindowKind::Start, "Command2"));
    program.key(VK_TAB);
    EXPECT_EQ(::GetFocus(), program.control(WindowKind::Start, "Command3"));
    program.key(VK_TAB);
    EXPECT_EQ(::GetFocus(), program.control(WindowKind::Start, "Image5"));
    EXPECT_EQ(textOf(::GetFocus()), design::logoName) << "the logo's accessible name";
    program.key(VK_RETURN);
    EXPECT_EQ(program.openKinds(), std::vector<WindowKind>{WindowKind::Question1});
    EXPECT_EQ(::GetFocus(), program.control(WindowKind::Question1, "Command1"));
}

// The pointer shows a hand over the logo, and the arrow over the rest of the start page.
TEST(Win32Face, ThePointerIsAHandOverTheLogoOnly)
{
    Win32Program program;
    Win32Window &start = program.open(WindowKind::Start);
    HCURSOR hand = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32649));  // IDC_HAND
    HCURSOR arrow = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    struct Case {
        const char *over;
        HWND hwnd;
        HCURSOR shown;
    };
    const Case cases[] = {
        {"the logo", start.control(design::ControlRole::Logo), hand},
        {"Exit", start.control(design::ControlRole::StartExit), arrow},
        {"the window", start.hwnd(), arrow},
        {"the logo again", start.control(design::ControlRole::Logo), hand},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.over);
        ::SendMessageW(c.hwnd, WM_SETCURSOR, WPARAM(c.hwnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(::GetCursor(), c.shown);
    }
}

// The thread's top-level windows of the program's own classes, shown or hidden: not the
// message-only ones, nor the system's (the input method's window).
std::vector<HWND> topLevelWindows()
{
    std::vector<HWND> found;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hwnd, LPARAM list) -> BOOL {
            if (::GetAncestor(hwnd, GA_PARENT) == ::GetDesktopWindow() &&
                reinterpret_cast<HMODULE>(::GetClassLongPtrW(hwnd, GCLP_HMODULE)) ==
                    ::GetModuleHandleW(nullptr))
                reinterpret_cast<std::vector<HWND> *>(list)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The start page opens without any other window, hidden or not: the hidden one that owns the
// windows without a taskbar entry comes with the first of them, and stays hidden.
TEST(Win32Face, TheStartPageOpensAlone)
{
    Win32Program program;
    program.shell.run();
    program.pump();
    HWND start = program.window(WindowKind::Start)->hwnd();
    EXPECT_EQ(topLevelWindows(), std::vector<HWND>{start});
    // Question 2 has no taskbar entry. (The About window would realize the classic dialog font
    // here, before the later tests of this process add its bitmap face.)
    HWND second = program.open(WindowKind::Question2).hwnd();
    HWND owner = ::GetWindow(second, GW_OWNER);
    ASSERT_NE(owner, nullptr);
    EXPECT_FALSE(::IsWindowVisible(owner));
    const std::vector<HWND> windows = topLevelWindows();
    EXPECT_EQ(std::set<HWND>(windows.begin(), windows.end()),
              (std::set<HWND>{start, second, owner}));
}

TEST(Win32Face, EveryWindowIsBuiltAsItsDesignSays)
{
    const BitmapSansSerif bitmapSansSerif;
    Win32Program program;
    const int dpi = dpi::ofSystem();
    for (WindowKind kind : testing::everyWindowKind()) {
        Win32Window &window = program.open(kind);
        const design::WindowLayout &layout = window.layout();
        SCOPED_TRACE(layout.name);
        expectBuiltAsDesigned(window, dpi);
        for (const BuiltControl &control : window.controls()) {
            if (control.design->kind == design::ControlKind::Button ||
                (control.design->kind == design::ControlKind::Label &&
                 control.design->role == design::ControlRole::None)) {
                EXPECT_EQ(textOf(control.hwnd), control.design->text) << control.design->name;
            }
        }
        if (kind == WindowKind::Start) {
            // The logo, worked out by hand: 360, 5760, 1890 and 720 twips at 15 to a pixel at
            // 96 dpi, 12 at 120 and so on, each half pixel up.
            const std::map<int, RECT> logo = {{96, {24, 384, 150, 432}},
                                              {120, {30, 480, 188, 540}},
                                              {144, {36, 576, 225, 648}},
                                              {168, {42, 672, 263, 756}},
                                              {192, {48, 768, 300, 864}}};
            ASSERT_TRUE(logo.count(dpi)) << dpi;
            expectSameRect(placeInDesign(window, window.control(design::ControlRole::Logo)),
                           logo.at(dpi));
        }
        const LONG style = ::GetWindowLongA(window.hwnd(), GWL_STYLE);
        switch (layout.frame) {
        case design::Frame::Sizable:
            EXPECT_TRUE(style & WS_THICKFRAME);
            EXPECT_TRUE(::IsZoomed(window.hwnd()));
            EXPECT_EQ(textOf(window.hwnd()), layout.caption);
            EXPECT_EQ(::GetWindow(window.hwnd(), GW_OWNER), nullptr) << "a taskbar entry";
            break;
        case design::Frame::Borderless:
            EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME));
            EXPECT_NE(::GetWindow(window.hwnd(), GW_OWNER), nullptr) << "no taskbar entry";
            break;
        case design::Frame::FixedDialog: {
            EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
            EXPECT_TRUE(style & WS_SYSMENU);
            EXPECT_EQ(textOf(window.hwnd()), design::aboutCaption());
            POINT corner{0, 0};
            ::ClientToScreen(window.hwnd(), &corner);
            EXPECT_EQ(corner.x, pixels(design::aboutScreenLeft, dpi));
            EXPECT_EQ(corner.y, pixels(design::aboutScreenTop, dpi));
            EXPECT_EQ(textOf(window.control(design::ControlRole::Version)), design::aboutVersion());
            EXPECT_EQ(textOf(window.control(design::ControlRole::Title)),
                      design::applicationTitle());
            break;
        }
        }
        program.shell.closeWindow(kind);
        program.pump();
    }
}

// At any density, every label's and button's text fits inside its box.
TEST(Win32Face, TextsFitTheirBoxes)
{
    Win32Program program;
    SCOPED_TRACE("dpi " + std::to_string(dpi::ofSystem()));
    for (WindowKind kind : testing::everyWindowKind()) {
        Win32Window &window = program.open(kind);
        for (const BuiltControl &control : window.controls()) {
            const auto controlKind = control.design->kind;
            if (controlKind != design::ControlKind::Label &&
                controlKind != design::ControlKind::Button)
                continue;
            RECT box;
            ::GetClientRect(control.hwnd, &box);
            RECT needed = box;
            HDC dc = ::GetDC(control.hwnd);
            HGDIOBJ old = ::SelectObject(
                dc, reinterpret_cast<HFONT>(::SendMessageA(control.hwnd, WM_GETFONT, 0, 0)));
            const std::string text = textOf(control.hwnd);
            const bool label = controlKind == design::ControlKind::Label;
            ::DrawTextA(dc, text.c_str(), -1, &needed,
                        DT_CALCRECT | (label ? DT_WORDBREAK | DT_NOPREFIX : DT_SINGLELINE));
            ::SelectObject(dc, old);
            ::ReleaseDC(control.hwnd, dc);
            EXPECT_LE(needed.right - needed.left, box.right - box.left)
                << window.layout().name << "/" << control.design->name;
            EXPECT_LE(needed.bottom - needed.top, box.bottom - box.top)
                << window.layout().name << "/" << control.design->name;
        }
        program.shell.closeWindow(kind);
        program.pump();
    }
}

// Texts are UTF-8 inside and UTF-16 at the system: a maker's name with letters beyond ASCII,
// some of them beyond the ANSI code page (Greek), reaches the caption, every kind of control,
// the menu and the message box as written. Question 1's design, with that text wherever a text
// goes.
TEST(Win32Face, TextBeyondAsciiIsShownAsWritten)
{
    const std::string text = "Korvex Öland – ñ ε";
    design::WindowLayout layout = design::layoutOf(WindowKind::Question1);
    layout.caption = text;
    for (design::ControlLayout &control : layout.controls)
        if (control.kind == design::ControlKind::Label ||
            control.kind == design::ControlKind::Button)
            control.text = text;
    ASSERT_FALSE(layout.menus.empty());
    layout.menus[0].text = text.c_str();
    layout.menus[0].items[0].text = text.c_str();

    Win32Program program;
    MessageBoxes boxes;
    shell::testing::NoEvents events;
    const std::unique_ptr<shell::FaceWindow> shown = program.face.createWindow(layout, events);
    auto &window = static_cast<Win32Window &>(*shown);
    window.show();
    program.settle();
    design::Mirror rows;
    rows.append = {text, "Blue"};
    rows.answerEnabled.assign(question(1).choices.size(), true);
    window.mirror(rows);
    program.face.presentMessage(&window, text);

    EXPECT_EQ(textOf(window.hwnd()), text) << "the caption";
    int labels = 0, buttons = 0;
    for (const BuiltControl &control : window.controls()) {
        if (control.design->kind == design::ControlKind::Label ||
            control.design->kind == design::ControlKind::Button) {
            EXPECT_EQ(textOf(control.hwnd), text) << control.design->name;
            ++(control.design->kind == design::ControlKind::Label ? labels : buttons);
        }
    }
    EXPECT_GT(labels, 0);
    EXPECT_GT(buttons, 0);
    EXPECT_EQ(testing::rowsOf(window.control(design::ControlRole::List)),
              (std::vector<std::string>{text, "Blue"}));
    HMENU bar = ::GetMenu(window.hwnd());
    EXPECT_EQ(testing::menuText(bar, 0), text);
    EXPECT_EQ(testing::menuText(::GetSubMenu(bar, 0), 0), text);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{text});
}

// A whole question by Tab and Space alone: each pick disables its button, and the focus goes on
// where Tab would take it, so the keyboard keeps working.
TEST(Win32Face, EveryQuestionCanBeAnsweredByTabAndSpaceAlone)
{
    for (int k = 1; k <= questionCount; ++k) {
        SCOPED_TRACE("question " + std::to_string(k));
        Win32Program program;
        MessageBoxes boxes;
        const WindowKind kind = questionWindow(k);
        Win32Window &window = program.open(kind);
        const QuestionDefinition &q = question(k);
        const auto tabTo = [&](HWND target) {
            for (int tabs = 0; tabs < 30 && ::GetFocus() != target; ++tabs)
                program.key(VK_TAB);
            return ::GetFocus() == target;
        };
        for (std::size_t choice : solvingPicks(q)) {
            ASSERT_TRUE(tabTo(window.answer(choice))) << q.choices[choice].caption;
            program.key(VK_SPACE);
            EXPECT_FALSE(::IsWindowEnabled(window.answer(choice)));
            ASSERT_NE(::GetFocus(), nullptr)
                << "the keyboard died after picking " << q.choices[choice].caption;
            EXPECT_EQ(::GetFocus(),
                      ::GetNextDlgTabItem(window.hwnd(), window.answer(choice), FALSE));
        }
        EXPECT_EQ(program.rows(kind), q.expected);
        ASSERT_TRUE(tabTo(window.control(design::ControlRole::Grade)));
        program.key(VK_SPACE);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{q.successMessage});
        ASSERT_TRUE(tabTo(window.control(design::ControlRole::Forward)));
        program.key(VK_SPACE);
        EXPECT_EQ(program.openKinds(),
                  std::vector<WindowKind>{questionWindow(k % questionCount + 1)});
    }
}

// Dragged to monitors of other densities: every control's place and font follow the layout at
// the new density (Screens.AChangeOfDpiKeepsThePlace follows the client and the view).
TEST(Win32Face, EveryWindowFollowsAChangeOfDpi)
{
    const BitmapSansSerif bitmapSansSerif;
    Win32Program program;
    for (WindowKind kind : testing::everyWindowKind()) {
        Win32Window &window = program.open(kind);
        SCOPED_TRACE(window.layout().name);
        for (int dpi : {144, 120, 96}) {
            SCOPED_TRACE("dpi " + std::to_string(dpi));
            RECT suggested;
            ::GetWindowRect(window.hwnd(), &suggested);
            ::SendMessageA(window.hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                           reinterpret_cast<LPARAM>(&suggested));
            program.pump();
            EXPECT_EQ(window.dpi(), dpi);
            expectBuiltAsDesigned(window, dpi);
        }
        program.shell.closeWindow(kind);
        program.pump();
    }
}

// The side of an icon's image in pixels, or 0 for none.
int iconSide(HICON icon)
{
    ICONINFO info{};
    if (!icon || !::GetIconInfo(icon, &info))
        return 0;
    BITMAP bitmap{};
    ::GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    if (info.hbmColor)
        ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

// Each window's icons (Alt+Tab's and the taskbar's, the caption's) and About's picture come at
// the sizes Windows draws icons at the window's density: when it opens, and again after a
// change of dpi.
TEST(Win32Face, IconsComeAtTheSizeOfTheWindowsDpi)
{
    Win32Program program;
    for (WindowKind kind : testing::everyWindowKind()) {
        Win32Window &window = program.open(kind);
        SCOPED_TRACE(window.layout().name);
        const auto expectIconsAt = [&window](int dpi) {
            SCOPED_TRACE("dpi " + std::to_string(dpi));
            const auto icon = [&window](WPARAM which) {
                return reinterpret_cast<HICON>(::SendMessageW(window.hwnd(), WM_GETICON, which, 0));
            };
            EXPECT_EQ(iconSide(icon(ICON_BIG)), dpi::metric(SM_CXICON, dpi));
            EXPECT_EQ(iconSide(icon(ICON_SMALL)), dpi::metric(SM_CXSMICON, dpi));
            if (HWND picture = window.control(design::ControlRole::AboutIcon)) {
                EXPECT_EQ(
                    iconSide(reinterpret_cast<HICON>(::SendMessageW(picture, STM_GETICON, 0, 0))),
                    dpi::metric(SM_CXICON, dpi));
            }
        };
        expectIconsAt(window.dpi());
        for (int dpi : {144, 192, 120, 96}) {
            RECT suggested;
            ::GetWindowRect(window.hwnd(), &suggested);
            ::SendMessageW(window.hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                           reinterpret_cast<LPARAM>(&suggested));
            program.pump();
            expectIconsAt(dpi);
        }
        program.shell.closeWindow(kind);
        program.pump();
    }
}

// The start page draws its logo into the logo's own item and into no other, whatever control
// or kind of item a WM_DRAWITEM names.
TEST(Win32Face, TheLogoIsDrawnIntoItsOwnItemOnly)
{
    Win32Program program;
    Win32Window &start = program.open(WindowKind::Start);
    HWND logo = start.control(design::ControlRole::Logo);
    HWND exit = start.control(design::ControlRole::StartExit);
    constexpr int width = 126, height = 48;
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    struct Case {
        const char *what;
        UINT type;
        HWND item;
        bool drawn;
    };
    const std::vector<Case> cases = {
        {"the logo's item", ODT_BUTTON, logo, true},
        {"another button's", ODT_BUTTON, exit, false},
        {"a list's, with the logo's handle", ODT_LISTBOX, logo, false},
        {"a window of the system's", ODT_BUTTON, ::GetDesktopWindow(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ::PatBlt(dc, 0, 0, width, height, WHITENESS);
        const UINT id = UINT(::GetDlgCtrlID(c.item));
        DRAWITEMSTRUCT item{c.type, id, 0, ODA_DRAWENTIRE, 0, c.item, dc, {0, 0, width, height}, 0};
        const LRESULT result =
            ::SendMessageW(start.hwnd(), WM_DRAWITEM, id, reinterpret_cast<LPARAM>(&item));
        EXPECT_EQ(result != 0, c.drawn);
        bool painted = false;
        for (int y = 0; y < height && !painted; ++y)
            for (int x = 0; x < width && !painted; ++x)
                painted = ::GetPixel(dc, x, y) != RGB(255, 255, 255);
        EXPECT_EQ(painted, c.drawn);
    }
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
}

// A frameless question, maximized, takes the work area and leaves the taskbar free. Limits that
// it cannot reach (none, memory it has no access to, memory not there) change nothing and crash
// nothing: the window stays. (Wine copies to and from a page without access all the same, so
// what is written there is not checked here.)
TEST(Win32Face, AFramelessQuestionTakesTheWorkAreaAndRefusesLimitsItCannotReach)
{
    Win32Program program;
    HWND question = program.open(WindowKind::Question2).hwnd();
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(
        ::GetMonitorInfoW(::MonitorFromWindow(question, MONITOR_DEFAULTTONEAREST), &monitor));
    MINMAXINFO limits{};
    EXPECT_EQ(::SendMessageW(question, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits)), 0);
    EXPECT_EQ(limits.ptMaxSize.x, monitor.rcWork.right - monitor.rcWork.left);
    EXPECT_EQ(limits.ptMaxSize.y, monitor.rcWork.bottom - monitor.rcWork.top);

    void *locked = ::VirtualAlloc(nullptr, sizeof limits, MEM_COMMIT | MEM_RESERVE, PAGE_NOACCESS);
    void *reserved = ::VirtualAlloc(nullptr, sizeof limits, MEM_RESERVE, PAGE_READWRITE);
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(reserved, nullptr);
    for (void *at : {static_cast<void *>(nullptr), locked, reserved})
        EXPECT_EQ(::SendMessageW(question, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(at)), 0);
    ::VirtualFree(locked, 0, MEM_RELEASE);
    ::VirtualFree(reserved, 0, MEM_RELEASE);
    program.pump();
    EXPECT_NE(program.window(WindowKind::Question2), nullptr);
}

// Every system object the face makes is freed again, counted at the system's own calls: over
// forty rounds of the start page, the About window, changes of dpi and moves between questions,
// the program holds what it held before, and once it has ended, nothing it made.
TEST(Win32Face, NoHandleIsLeftBehind)
{
    const auto round = [](Win32Program &program) {
        program.open(WindowKind::Start);
        program.click(WindowKind::Start, "Image5"); // the logo: on to question 1
        program.key(VK_DELETE);                     // Info/About
        for (WindowKind kind : {WindowKind::Question1, WindowKind::About}) {
            ASSERT_NE(program.window(kind), nullptr)
                << design::layoutOf(kind).name << " is not open";
            HWND hwnd = program.window(kind)->hwnd();
            for (int dpi : {144, 96}) {
                RECT suggested;
                ::GetWindowRect(hwnd, &suggested);
                ::SendMessageA(hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                               reinterpret_cast<LPARAM>(&suggested));
            }
        }
        program.click(WindowKind::About, "cmdOK");
        solve(program, WindowKind::Question1);
        program.click(WindowKind::Question1, "Command4"); // on to question 2
        program.click(WindowKind::Question2, "Command5"); // and back
        program.pump();
    };
    {
        // What the test's own helpers make once and keep (a window that reads typed keys).
        Win32Program first;
        first.open(WindowKind::Question1);
        round(first);
    }
    const std::map<std::string, int> beforeTheProgram = testing::heldObjects();
    {
        Win32Program program;
        program.open(WindowKind::Question1);
        round(program);
        // The count sees what the windows are made of: every window, control, font and menu.
        Win32Window &q1 = *program.window(WindowKind::Question1);
        EXPECT_TRUE(testing::holds(q1.hwnd()));
        EXPECT_TRUE(testing::holds(::GetMenu(q1.hwnd())));
        for (const BuiltControl &control : q1.controls()) {
            EXPECT_TRUE(testing::holds(control.hwnd)) << control.design->name;
            EXPECT_TRUE(testing::holds(
                reinterpret_cast<HFONT>(::SendMessageA(control.hwnd, WM_GETFONT, 0, 0))))
                << control.design->name;
        }
        const std::map<std::string, int> before = testing::heldObjects();
        for (int n = 0; n < 40; ++n) {
            round(program);
            ASSERT_EQ(testing::heldObjects(), before) << "after round " << n;
        }
    }
    EXPECT_EQ(testing::heldObjects(), beforeTheProgram) << "once the program has ended";
}

// A change of the system's colours (a high-contrast theme) repaints every window in them, each
// in the colour of its design's background: the start page in the menu bar's, the other windows
// in the dialogs'. Behind the labels too, which the windows colour themselves.
TEST(Win32Face, WindowsTakeTheSystemsColours)
{
    Win32Program program;
    const std::vector<WindowKind> kinds = {WindowKind::Start, WindowKind::Question2,
                                           WindowKind::About};
    for (WindowKind kind : kinds)
        program.open(kind);
    const COLORREF menuBar = RGB(0, 0, 128), dialogs = RGB(128, 0, 0);
    const COLORREF menuBarBefore = ::GetSysColor(COLOR_MENUBAR),
                   dialogsBefore = ::GetSysColor(COLOR_BTNFACE);
    const SystemColours changed(program, {{COLOR_MENUBAR, menuBar}, {COLOR_BTNFACE, dialogs}});
    for (WindowKind kind : kinds) {
        Win32Window &window = *program.window(kind);
        SCOPED_TRACE(window.layout().name);
        const bool startPage = kind == WindowKind::Start;
        const COLORREF now = startPage ? menuBar : dialogs;
        const COLORREF before = startPage ? menuBarBefore : dialogsBefore;
        ::UpdateWindow(window.hwnd());
        HDC dc = ::GetDC(window.hwnd());
        EXPECT_EQ(::GetPixel(dc, 2, 2), now) << "no control stands there";
        ::ReleaseDC(window.hwnd(), dc);
        for (const BuiltControl &control : window.controls()) {
            if (control.design->kind != design::ControlKind::Label)
                continue;
            const std::set<COLORREF> drawn = drawnColours(control.hwnd);
            EXPECT_TRUE(drawn.count(now)) << control.design->name;
            EXPECT_FALSE(drawn.count(before)) << control.design->name;
        }
    }
}

// A screen reader names a list by the label just before it in Z order: the answer list by the
// question's prompt. Tab still takes the controls in the design's order, the list last.
TEST(Win32Face, TheAnswerListIsNamedByThePromptAndTheTabOrderStays)
{
    const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Win32Program program;
    for (int k = 1; k <= questionCount; ++k) {
        const WindowKind kind = questionWindow(k);
        Win32Window &window = program.open(kind);
        SCOPED_TRACE(window.layout().name);
        HWND list = window.control(design::ControlRole::List);
        HWND label = ::GetWindow(list, GW_HWNDPREV);
        EXPECT_EQ(label, program.control(kind, "Label1"));
        EXPECT_EQ(textOf(label), question(k).prompt);
        if (const auto spoken = spokenName(list)) {
            EXPECT_EQ(*spoken, question(k).prompt);
        }

        const auto focusedName = [&window]() -> std::string {
            for (const BuiltControl &control : window.controls())
                if (control.hwnd == ::GetFocus())
                    return control.design->name;
            return "nothing";
        };
        std::vector<std::string> expected, tabbed;
        for (const design::ControlLayout &control : window.layout().controls)
            if (control.kind == design::ControlKind::Button ||
                control.kind == design::ControlKind::List)
                expected.push_back(control.name);
        for (std::size_t i = 0; i <= expected.size(); ++i) {
            tabbed.push_back(focusedName());
            program.key(VK_TAB);
        }
        expected.push_back(expected.front()); // and round again
        EXPECT_EQ(tabbed, expected);
        program.shell.closeWindow(kind);
        program.pump();
    }
    if (SUCCEEDED(com))
        ::CoUninitialize();
}

// In a high-contrast scheme with a black background (only the buttons' and menus' text colours
// differ from black there), the About window's black texts take the system's text colour, and
// so do the labels without a colour of their own; back in the normal scheme the design's
// colours return. A change while the windows are open is followed.
TEST(Win32Face, TextsStandOutInAHighContrastScheme)
{
    constexpr COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255), yellow = RGB(255, 255, 0);
    struct Case {
        WindowKind kind;
        const char *label;
        COLORREF highContrast;
    };
    const Case cases[] = {
        {WindowKind::About, "lblTitle", white},       {WindowKind::About, "lblVersion", white},
        {WindowKind::About, "lblDescription", white}, {WindowKind::About, "lblDisclaimer", white},
        {WindowKind::About, "Label1", white},         {WindowKind::About, "Label2", white},
        {WindowKind::Question2, "Label1", white},     {WindowKind::Question2, "Label2", white},
        {WindowKind::Start, "Label1", yellow},        {WindowKind::Start, "Label5", yellow},
    };
    Win32Program program;
    for (WindowKind kind : {WindowKind::Start, WindowKind::Question2, WindowKind::About})
        program.open(kind);
    const auto expectDrawn = [&](const char *scheme, bool highContrast) {
        SCOPED_TRACE(scheme);
        for (const Case &c : cases) {
            HWND label = program.control(c.kind, c.label);
            const std::set<COLORREF> drawn = drawnColours(label);
            const COLORREF expected = highContrast ? c.highContrast : black;
            EXPECT_TRUE(drawn.count(expected)) << program.window(c.kind)->layout().name << "/"
                                               << c.label << " in " << drawn.size() << " colours";
        }
    };
    expectDrawn("normal", false);
    {
        const SystemColours highContrast(program, {{COLOR_BTNFACE, black},
                                                   {COLOR_BTNTEXT, white},
                                                   {COLOR_MENUBAR, black},
                                                   {COLOR_MENUTEXT, yellow}});
        expectDrawn("changed to high contrast", true);
        program.shell.closeWindow(WindowKind::About);
        program.open(WindowKind::About);
        expectDrawn("opened in high contrast", true);
    }
    expectDrawn("back to normal", false);
}

// With the system's visual style on (a new Wine prefix has its "Light" style on, as Windows 10
// and 11 have theirs), the program's buttons, lists and message boxes are drawn in it: Common
// Controls 6 opens the style for each of them, where the older controls draw the classic look.
TEST(Win32Face, ControlsAndMessageBoxesTakeTheVisualStyle)
{
    ASSERT_TRUE(::IsThemeActive()) << "this session has no visual style on";
    Win32Program program;
    MessageBoxes boxes;
    for (WindowKind kind : testing::everyWindowKind()) {
        Win32Window &window = program.open(kind);
        for (const BuiltControl &control : window.controls()) {
            const auto controlKind = control.design->kind;
            if (controlKind == design::ControlKind::Button ||
                controlKind == design::ControlKind::List) {
                EXPECT_NE(::GetWindowTheme(control.hwnd), nullptr)
                    << window.layout().name << "/" << control.design->name << " is drawn classic";
            }
        }
        program.shell.closeWindow(kind);
        program.pump();
    }

    bool themedBox = false;
    boxes.whileShown = [&](const MessageBoxes::Shown &shown) {
        themedBox = ::GetWindowTheme(::GetDlgItem(shown.box, IDOK)) != nullptr;
    };
    program.open(WindowKind::Start);
    program.click(WindowKind::Start, "Command3");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(themedBox) << "the message box's OK button is drawn classic";
}

// The buttons that show the default frame (BS_DEFPUSHBUTTON).
std::vector<std::string> framedButtons(const Win32Window &window)
{
    std::vector<std::string> framed;
    for (const BuiltControl &control : window.controls())
        if (control.design->kind == design::ControlKind::Button &&
            (::GetWindowLongA(control.hwnd, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            framed.push_back(control.design->name);
    return framed;
}

const BuiltControl *focusedControl(const Win32Window &window)
{
    for (const BuiltControl &control : window.controls())
        if (control.hwnd == ::GetFocus())
            return &control;
    return nullptr;
}

// The button with the focus shows the default frame from the moment the window opens, where
// Enter presses it, and the frame moves with the focus: by Tab all round the window, and by a
// click. With the focus on the list or the logo no button shows it; on the About window
// "I've got it" keeps it unless "Useless" has the focus.
TEST(Win32Face, TheDefaultFrameFollowsTheFocusFromTheFirstMoment)
{
    Win32Program program;
    for (WindowKind kind : testing::everyWindowKind()) {
        Win32Window &window = program.open(kind);
        const design::WindowLayout &layout = window.layout();
        SCOPED_TRACE(layout.name);
        const BuiltControl *atOpen = focusedControl(window);
        ASSERT_NE(atOpen, nullptr);
        EXPECT_EQ(atOpen->design, design::initialFocus(layout));
        EXPECT_EQ(framedButtons(window), std::vector<std::string>{atOpen->design->name});

        const auto expectFrameWithTheFocus = [&] {
            const BuiltControl *focused = focusedControl(window);
            ASSERT_NE(focused, nullptr);
            const design::ControlLayout *framed = design::defaultFrame(layout, focused->design);
            EXPECT_EQ(framedButtons(window),
                      framed ? std::vector<std::string>{framed->name} : std::vector<std::string>{})
                << "with the focus on " << focused->design->name;
        };
        program.key(VK_TAB);
        EXPECT_NE(focusedControl(window), atOpen);
        expectFrameWithTheFocus();
        for (const BuiltControl &control : window.controls()) {
            if (control.hwnd != atOpen->hwnd && design::takesFocus(control.design->kind)) {
                program.key(VK_TAB);
                expectFrameWithTheFocus();
            }
        }
        EXPECT_EQ(focusedControl(window), atOpen) << "Tab came round";
        program.shell.closeWindow(kind);
        program.pump();
    }

    // A click gives the button the focus, and the frame.
    Win32Window &q3 = program.open(WindowKind::Question3);
    program.click(WindowKind::Question3, "Command2");
    EXPECT_EQ(framedButtons(q3), std::vector<std::string>{"Command2"});
}

// Del on question 1 brings the open About window back to the front by activating it, whether it
// was behind question 1 or minimised: as on Windows, it is not hidden on the way, which would
// make it flash (only a window manager that the system does not hear from needs that, and not
// for a window already in front).
TEST(Win32Face, AboutComesToTheFrontWithoutFlashing)
{
    for (const bool minimised : {false, true}) {
        SCOPED_TRACE(minimised ? "minimised" : "behind question 1");
        Win32Program program(FrontKeeper::System);
        Win32Window &q1 = program.open(WindowKind::Question1);
        Win32Window &about = program.open(WindowKind::About);
        if (minimised)
            ::ShowWindow(about.hwnd(), SW_MINIMIZE);
        q1.activate();
        // A minimised About loses the manager's focus, which comes to question 1 a moment later.
        ASSERT_TRUE(program.settle()) << "the window manager focused no other window";
        ASSERT_TRUE(q1.isActive());
        const HideCounter counter(about.hwnd());
        program.key(VK_DELETE);
        EXPECT_EQ(program.window(WindowKind::About), &about) << "the same window";
        EXPECT_FALSE(::IsIconic(about.hwnd()));
        EXPECT_TRUE(about.isActive());
        EXPECT_EQ(::GetForegroundWindow(), about.hwnd());
        EXPECT_EQ(counter.hides(), 0);
    }
    // Already in front, it is shown again without flashing whoever keeps the front.
    for (const FrontKeeper front : {FrontKeeper::System, FrontKeeper::WindowManager}) {
        Win32Program program(front);
        program.open(WindowKind::Question1);
        Win32Window &about = program.open(WindowKind::About);
        ASSERT_TRUE(about.isActive());
        const HideCounter counter(about.hwnd());
        program.shell.showWindow(WindowKind::About); // what Info/About does
        program.pump();
        EXPECT_TRUE(about.isActive());
        EXPECT_EQ(counter.hides(), 0);
    }
}

} // namespace
} // namespace trivell::win32
