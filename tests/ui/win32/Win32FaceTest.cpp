// The Win32 face, driven through its windows' own messages under Wine: the window table, the
// layouts against the designs, the keyboard, message boxes and the end of the program.
#include "SystemObjects.h"
#include "Win32TestSupport.h"

#include "core/Catalogue.h"
#include "core/PickOrder.h"
#include "ui/design/AppTexts.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/Win32Controls.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

namespace trivell::win32 {
namespace {

using testing::MessageBoxes;
using testing::Program;
using testing::textOf;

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
    SystemColours(Program &program, const std::vector<std::pair<int, COLORREF>> &colours)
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
    Program &m_program;
    std::vector<int> m_indexes;
    std::vector<COLORREF> m_original;
};

void solve(Program &program, WindowKind kind)
{
    const QuestionDefinition &q = question(*questionNumber(kind));
    for (std::size_t choice : solvingPicks(q))
        program.click(kind, q.choices[choice].controlName.c_str());
}

TEST(Win32Face, StartPageLeadsIntoTheQuizByTheLogoOnly)
{
    Program program;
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

TEST(Win32Face, EveryWindowIsBuiltAsItsDesignSays)
{
    Program program;
    const int dpi = dpi::ofSystem();
    for (WindowKind kind : testing::everyWindowKind()) {
        Win32Window &window = program.open(kind);
        const design::WindowLayout &layout = window.layout();
        SCOPED_TRACE(layout.name);
        for (const BuiltControl &control : window.controls()) {
            SCOPED_TRACE(control.design->name);
            RECT r;
            ::GetWindowRect(control.hwnd, &r);
            ::MapWindowPoints(HWND_DESKTOP, window.hwnd(), reinterpret_cast<POINT *>(&r), 2);
            const RECT expected = toPixels(control.design->rect, dpi);
            EXPECT_EQ(r.left, expected.left);
            EXPECT_EQ(r.top, expected.top);
            EXPECT_EQ(r.right, expected.right);
            EXPECT_EQ(r.bottom, expected.bottom);
            if (control.design->kind == design::ControlKind::Button ||
                (control.design->kind == design::ControlKind::Label &&
                 control.design->role == design::ControlRole::None)) {
                EXPECT_EQ(textOf(control.hwnd), control.design->text);
            }
            const auto kind = control.design->kind;
            if (kind == design::ControlKind::Icon || kind == design::ControlKind::Line ||
                kind == design::ControlKind::Logo)
                continue; // pictures and lines show no text
            LOGFONTA font{};
            ::GetObjectA(reinterpret_cast<HFONT>(::SendMessageA(control.hwnd, WM_GETFONT, 0, 0)),
                         sizeof font, &font);
            EXPECT_STREQ(font.lfFaceName, control.design->font.family);
            EXPECT_EQ(font.lfHeight, -std::lround(control.design->font.pointSize * dpi / 72.0));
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
            EXPECT_EQ(corner.x, design::twipsToPixels(design::aboutScreenLeft, dpi));
            EXPECT_EQ(corner.y, design::twipsToPixels(design::aboutScreenTop, dpi));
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
    Program program;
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

TEST(Win32Face, FileExitEndsTheProgramAndClosingTheLastWindowDoesToo)
{
    {
        Program program;
        Win32Window &q1 = program.open(WindowKind::Question1);
        program.open(WindowKind::About);
        ::SendMessageA(q1.hwnd(), WM_COMMAND, Win32Window::firstMenuId, 0);
        program.pump();
        EXPECT_TRUE(program.shell.hasEnded());
        EXPECT_TRUE(program.openKinds().empty());
    }
    {
        Program program;
        Win32Window &q1 = program.open(WindowKind::Question1);
        Win32Window &about = program.open(WindowKind::About);
        ::SendMessageA(q1.hwnd(), WM_CLOSE, 0, 0);
        program.pump();
        EXPECT_EQ(program.openKinds(), std::vector<WindowKind>{WindowKind::About});
        EXPECT_FALSE(program.shell.hasEnded());
        ::SendMessageA(about.hwnd(), WM_CLOSE, 0, 0);
        program.pump();
        EXPECT_TRUE(program.shell.hasEnded());
    }
}

// A whole question by Tab and Space alone: each pick disables its button, and the focus goes on
// where Tab would take it, so the keyboard keeps working.
TEST(Win32Face, EveryQuestionCanBeAnsweredByTabAndSpaceAlone)
{
    for (int k = 1; k <= questionCount; ++k) {
        SCOPED_TRACE("question " + std::to_string(k));
        Program program;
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

// Dragged to monitors of other densities: every control's place and font, and the frame, follow
// the layout at the new density.
TEST(Win32Face, EveryWindowFollowsAChangeOfDpi)
{
    Program program;
    for (WindowKind kind : testing::everyWindowKind()) {
        Win32Window &window = program.open(kind);
        SCOPED_TRACE(window.layout().name);
        for (int dpi : {144, 120, 96}) {
            SCOPED_TRACE("dpi " + std::to_string(dpi));
            RECT suggested;
            ::GetWindowRect(window.hwnd(), &suggested);
            suggested.right = suggested.left + ::MulDiv(suggested.right - suggested.left, dpi, 96);
            suggested.bottom = suggested.top + ::MulDiv(suggested.bottom - suggested.top, dpi, 96);
            ::SendMessageA(window.hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                           reinterpret_cast<LPARAM>(&suggested));
            program.pump();
            RECT frame;
            ::GetWindowRect(window.hwnd(), &frame);
            if (!::IsZoomed(window.hwnd())) {
                EXPECT_EQ(frame.right - frame.left, suggested.right - suggested.left);
                EXPECT_EQ(frame.bottom - frame.top, suggested.bottom - suggested.top);
            }
            EXPECT_EQ(window.dpi(), dpi);
            const POINT scrolled = window.scrollOffset();
            for (const BuiltControl &control : window.controls()) {
                SCOPED_TRACE(control.design->name);
                RECT r;
                ::GetWindowRect(control.hwnd, &r);
                ::MapWindowPoints(HWND_DESKTOP, window.hwnd(), reinterpret_cast<POINT *>(&r), 2);
                RECT expected = toPixels(control.design->rect, dpi);
                ::OffsetRect(&expected, -scrolled.x, -scrolled.y);
                EXPECT_EQ(r.left, expected.left);
                EXPECT_EQ(r.top, expected.top);
                EXPECT_EQ(r.right, expected.right);
                EXPECT_EQ(r.bottom, expected.bottom);
                const auto kind = control.design->kind;
                if (kind == design::ControlKind::Icon || kind == design::ControlKind::Line ||
                    kind == design::ControlKind::Logo)
                    continue; // pictures and lines show no text
                LOGFONTA font{};
                ::GetObjectA(
                    reinterpret_cast<HFONT>(::SendMessageA(control.hwnd, WM_GETFONT, 0, 0)),
                    sizeof font, &font);
                EXPECT_EQ(font.lfHeight, -std::lround(control.design->font.pointSize * dpi / 72.0));
            }
        }
        program.shell.closeWindow(kind);
        program.pump();
    }
}

// Every system object the face makes is freed again, counted at the system's own calls: over
// forty rounds of the start page, the About window, changes of dpi and moves between questions,
// the program holds what it held before, and once it has ended, nothing it made.
TEST(Win32Face, NoHandleIsLeftBehind)
{
    const auto round = [](Program &program) {
        program.open(WindowKind::Start);
        program.click(WindowKind::Start, "Image5"); // the logo: on to question 1
        program.key(VK_DELETE);                     // Info/About
        for (WindowKind kind : {WindowKind::Question1, WindowKind::About}) {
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
        Program first;
        first.open(WindowKind::Question1);
        round(first);
    }
    const std::map<std::string, int> beforeTheProgram = testing::heldObjects();
    {
        Program program;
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
    Program program;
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
    Program program;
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
    Program program;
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

} // namespace
} // namespace trivell::win32
