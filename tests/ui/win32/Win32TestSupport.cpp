#include "Win32TestSupport.h"

namespace trivell::win32::testing {
namespace {

MessageBoxes *answering = nullptr;

HWND findBox()
{
    struct Search {
        HWND box = nullptr;
    } search;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hwnd, LPARAM data) -> BOOL {
            char name[16] = {};
            ::GetClassNameA(hwnd, name, sizeof name);
            if (std::string(name) == "#32770" && ::IsWindowVisible(hwnd)) {
                reinterpret_cast<Search *>(data)->box = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.box;
}

} // namespace

std::string textOf(HWND hwnd)
{
    char text[1024] = {};
    ::GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

Program::Program()
    : platform(new sysinfo::testing::FakePlatform),
      shell(face, std::unique_ptr<sysinfo::PlatformServices>(platform))
{
}

Program::~Program() = default;

void Program::pump()
{
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            continue;
        face.process(message);
    }
}

Win32Window &Program::open(WindowKind kind)
{
    shell.showWindow(kind);
    pump();
    return *window(kind);
}

Win32Window *Program::window(WindowKind kind) const
{
    return static_cast<Win32Window *>(shell.window(kind));
}

HWND Program::control(WindowKind kind, const char *name) const
{
    const Win32Window *window = this->window(kind);
    if (!window)
        return nullptr;
    for (const BuiltControl &control : window->controls())
        if (control.design->name == name)
            return control.hwnd;
    return nullptr;
}

std::vector<std::string> Program::rows(WindowKind kind) const
{
    HWND list = window(kind)->control(design::ControlRole::List);
    std::vector<std::string> all;
    const LRESULT count = ::SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char row[256] = {};
        ::SendMessageA(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(row));
        all.push_back(row);
    }
    return all;
}

std::vector<WindowKind> Program::openKinds() const
{
    std::vector<WindowKind> open;
    for (int k = 0; k <= int(WindowKind::About); ++k)
        if (window(WindowKind(k)))
            open.push_back(WindowKind(k));
    return open;
}

void Program::click(WindowKind kind, const char *name)
{
    ::SendMessageA(control(kind, name), BM_CLICK, 0, 0);
    pump();
}

void Program::key(WORD virtualKey, bool alt)
{
    HWND focus = ::GetFocus();
    if (alt) {
        // What Windows sends for Alt+letter: a system key, then a system character.
        const char letter = char(::MapVirtualKeyA(virtualKey, MAPVK_VK_TO_CHAR));
        ::PostMessageA(focus, WM_SYSKEYDOWN, virtualKey, LPARAM(1) << 29);
        ::PostMessageA(focus, WM_SYSCHAR, WPARAM(std::tolower(letter)), LPARAM(1) << 29);
        ::PostMessageA(focus, WM_SYSKEYUP, virtualKey, (LPARAM(1) << 29) | (LPARAM(3) << 30));
    } else {
        ::PostMessageA(focus, WM_KEYDOWN, virtualKey, 1);
        if (virtualKey == VK_SPACE)
            ::PostMessageA(focus, WM_CHAR, ' ', 1);
        ::PostMessageA(focus, WM_KEYUP, virtualKey, LPARAM(3) << 30);
    }
    pump();
}

MessageBoxes::MessageBoxes()
{
    answering = this;
    m_timer = ::SetTimer(nullptr, 0, 10, &MessageBoxes::tick);
}

MessageBoxes::~MessageBoxes()
{
    ::KillTimer(nullptr, m_timer);
    answering = nullptr;
}

std::vector<std::string> MessageBoxes::texts() const
{
    std::vector<std::string> all;
    for (const Shown &s : shown)
        all.push_back(s.text);
    return all;
}

void CALLBACK MessageBoxes::tick(HWND, UINT, UINT_PTR, DWORD)
{
    HWND box = findBox();
    if (!box || !answering || ::GetPropA(box, "answered"))
        return;
    ::SetPropA(box, "answered", HANDLE(1));
    char text[1024] = {};
    ::GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    // The icon control is there, empty, when the box was asked for none.
    HWND icon = ::GetDlgItem(box, 0x0014);
    const bool hasIcon = icon && ::SendMessageA(icon, STM_GETICON, 0, 0) != 0;
    MessageBoxes &boxes = *answering;
    boxes.shown.push_back({::GetWindow(box, GW_OWNER), textOf(box), text, hasIcon});
    if (boxes.whileShown)
        boxes.whileShown(boxes.shown.back());
    ::RemovePropA(box, "answered");
    ::SendMessageA(box, WM_COMMAND, IDOK, 0);
}

} // namespace trivell::win32::testing
