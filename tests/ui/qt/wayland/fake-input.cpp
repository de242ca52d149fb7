// Drives KWin's fake input for the compositor tests: one command a line on standard input, each
// answered "ok" once KWin has taken it (a round trip), or an error on standard error.
//   move X Y          the pointer to X, Y in the compositor's coordinates
//   button CODE 1|0   a button (evdev code, 272 the left) pressed or released
//   key CODE 1|0      a key (evdev code) pressed or released
// KWin offers the protocol only to a program that a desktop file names with
// X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input.
#include "fake-input-client-protocol.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

org_kde_kwin_fake_input *fake = nullptr;

void announced(void *, wl_registry *registry, std::uint32_t name, const char *interface,
               std::uint32_t version)
{
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake = static_cast<org_kde_kwin_fake_input *>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
}

void removed(void *, wl_registry *, std::uint32_t) {}

const wl_registry_listener listener = {announced, removed};

bool carryOut(const char *line)
{
    double x = 0, y = 0;
    unsigned code = 0, state = 0;
    if (std::sscanf(line, "move %lf %lf", &x, &y) == 2)
        org_kde_kwin_fake_input_pointer_motion_absolute(fake, wl_fixed_from_double(x),
                                                        wl_fixed_from_double(y));
    else if (std::sscanf(line, "button %u %u", &code, &state) == 2)
        org_kde_kwin_fake_input_button(fake, code, state);
    else if (std::sscanf(line, "key %u %u", &code, &state) == 2)
        org_kde_kwin_fake_input_keyboard_key(fake, code, state);
    else
        return false;
    return true;
}

} // namespace

int main()
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fputs("fake-input: no Wayland display\n", stderr);
        return 1;
    }
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, nullptr);
    wl_display_roundtrip(display);
    if (!fake) {
        std::fputs("fake-input: the compositor offers this program no fake input (version 4)\n",
                   stderr);
        wl_display_disconnect(display);
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake, "Trivell's tests", "drives the program under test");
    int status = wl_display_roundtrip(display) < 0 ? 1 : 0;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (status == 0)
        std::puts("ok");

    char line[128];
    while (status == 0 && std::fgets(line, sizeof line, stdin)) {
        if (!carryOut(line)) {
            std::fprintf(stderr, "fake-input: not a command: %s", line);
            status = 1;
        } else if (wl_display_roundtrip(display) < 0) {
            std::fputs("fake-input: the compositor went away\n", stderr);
            status = 1;
        } else {
            std::puts("ok");
        }
    }
    org_kde_kwin_fake_input_destroy(fake);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return status;
}
