// For the installer checks: waits until a top-level window whose caption begins with CAPTION
// shows an enabled button whose text is TEXT (with its "&" access key), then clicks it, as a user
// would, and says "clicked". Fails with what it waited for once SECONDS have passed.
//   click_button CAPTION TEXT [SECONDS]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Search {
    const char *caption;
    const char *text;
    HWND button;
};

BOOL CALLBACK findButton(HWND child, LPARAM data)
{
    auto *search = reinterpret_cast<Search *>(data);
    char text[256] = {};
    char kind[32] = {};
    ::GetClassNameA(child, kind, sizeof kind);
    ::GetWindowTextA(child, text, sizeof text);
    if (std::strcmp(kind, "Button") == 0 && std::strcmp(text, search->text) == 0 &&
        ::IsWindowVisible(child) && ::IsWindowEnabled(child)) {
        search->button = child;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK findWindow(HWND window, LPARAM data)
{
    auto *search = reinterpret_cast<Search *>(data);
    char caption[256] = {};
    ::GetWindowTextA(window, caption, sizeof caption);
    if (::IsWindowVisible(window) &&
        std::strncmp(caption, search->caption, std::strlen(search->caption)) == 0) {
        ::EnumChildWindows(window, findButton, data);
    }
    return search->button == nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4) {
        std::fputs("usage: click_button CAPTION TEXT [SECONDS]\n", stderr);
        return 2;
    }
    const DWORD limit = (argc == 4 ? std::strtoul(argv[3], nullptr, 10) : 60) * 1000;
    const DWORD start = ::GetTickCount();
    Search search{argv[1], argv[2], nullptr};
    while (::EnumWindows(findWindow, reinterpret_cast<LPARAM>(&search)), search.button == nullptr) {
        if (::GetTickCount() - start > limit) {
            std::fprintf(stderr, "no enabled button \"%s\" in a window \"%s...\"\n", argv[2],
                         argv[1]);
            return 1;
        }
        ::Sleep(50);
    }
    ::SendMessageA(search.button, BM_CLICK, 0, 0);
    std::puts("clicked");
    return 0;
}
