// Drives KWin's fake input for the compositor tests: one command a line on standard input, each
// answered "ok" once KWin has taken it (a round trip), or "error ..." on standard error.
//   move X Y          the pointer to X, Y in the compositor's coordinates
//   button CODE 1|0   a button (evdev code, 272 the left) pressed or released
//   key CODE 1|0      a key (evdev code) pressed or released
#include "fake-input-client-protocol.h"

#include <stdio.h>
#include <string.h>
#include <wayland-client.h>

static struct org_kde_kwin_fake_input *fake;

static void announced(void *data, struct wl_registry *registry, uint32_t name,
                      const char *interface, uint32_t version)
{
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void removed(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener listener = {announced, removed};

int main(void)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fputs("error: no Wayland display\n", stderr);
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, NULL);
    wl_display_roundtrip(display);
    if (!fake) {
        fputs("error: the compositor offers no fake input (version 4) to this program\n", stderr);
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake, "trivell tests", "drives the program under test");
    wl_display_roundtrip(display);
    setvbuf(stdout, NULL, _IOLBF, 0);
    puts("ok");

    char line[128];
    while (fgets(line, sizeof line, stdin)) {
        double x, y;
        unsigned code, state;
        if (sscanf(line, "move %lf %lf", &x, &y) == 2)
            org_kde_kwin_fake_input_pointer_motion_absolute(fake, wl_fixed_from_double(x),
                                                            wl_fixed_from_double(y));
        else if (sscanf(line, "button %u %u", &code, &state) == 2)
            org_kde_kwin_fake_input_button(fake, code, state);
        else if (sscanf(line, "key %u %u", &code, &state) == 2)
            org_kde_kwin_fake_input_keyboard_key(fake, code, state);
        else {
            fprintf(stderr, "error: not a command: %s", line);
            return 1;
        }
        if (wl_display_roundtrip(display) < 0) {
            fputs("error: the compositor went away\n", stderr);
            return 1;
        }
        puts("ok");
    }
    wl_display_disconnect(display);
    return 0;
}
