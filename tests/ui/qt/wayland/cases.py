"""What a user does to the program under a real Wayland compositor, and what must follow.

The cases are generators that a runner steps (run.py): they drive the compositor's input and
yield what they wait for, as Wait (a condition, what it means, a time limit) or Hold (a key or
button held down as a person holds it). A compositor is an object with:
  windows()            the program's windows, as Window
  activations()        the captions of the windows that took the keyboard, in order, so far
  minimisations()      the captions of the windows minimised, in order, so far
  key(*codes)          presses the evdev keys in order and releases them in reverse
  pointer_to(x, y), press(), release()   the pointer and its left button
  minimise(caption)    minimises the window as the compositor's own shortcut does
  screen               the logical screen's (width, height)
  scale                the screen's scale: 1, or 1.5 for 150 %
  drawn_at()           the buffer scales the program has drawn its windows at so far
  keyboard_in()        the caption of the window the program itself has taken the keyboard in
  answered(caption)    whether the program has answered the compositor's last configure of it
  painted()            whether the compositor has painted its windows where they are now, where
                       it finds the window under the pointer
  draws_title_bars     whether Qt draws the windows' title bars (mutter) or the compositor does
"""

import collections

Window = collections.namedtuple("Window", "caption active minimised x y width height")
Wait = collections.namedtuple("Wait", "condition what seconds")
Hold = collections.namedtuple("Hold", "seconds")

START, QUESTION, ABOUT, BOX = "Startpage", "First question", "About Trivell", "Trivell"

# evdev key codes
# How long a step may take before it counts as never coming: a safety net, not a measure. Each
# wait ends as soon as what it waits for has happened; on a loaded machine that can take seconds.
LIMIT = 30

KEY_ENTER, KEY_TAB, KEY_LEFTSHIFT, KEY_LEFTALT, KEY_G, KEY_DELETE = 28, 15, 42, 56, 34, 111


def find(c, caption):
    return next((w for w in c.windows() if w.caption == caption), None)


def is_active(c, caption):
    w = find(c, caption)
    return bool(w and w.active and not w.minimised)


def describe(c):
    shown = ["%s%s%s" % (w.caption, " (active)" if w.active else "",
                         " (minimised)" if w.minimised else "") for w in c.windows()]
    return ", ".join(shown) or "none"


def fits(c, w):
    width, height = c.screen
    return w.x >= 0 and w.y >= 0 and w.x + w.width <= width and w.y + w.height <= height


def wait_active(c, caption, what):
    yield Wait(lambda: is_active(c, caption), "%s: '%s' with the keyboard" % (what, caption),
               LIMIT)
    # The compositor tells of the keyboard's move before the program has taken it: keys sent in
    # between would go to the window it had before.
    yield Wait(lambda: c.keyboard_in() == caption,
               "%s: the program to take the keyboard in '%s'" % (what, caption), LIMIT)
    # Qt hands the window its activation a moment after that: a shortcut sent before then
    # finds no active window.
    yield Hold(0.2)


def placed(c, caption):
    """Waits until the window stands where the compositor puts it. mutter gives a box the
    keyboard at 0,0 and moves it to its place only once the program has answered the configure
    that goes with it: a click worked out before then lands beside the box."""
    seen = []

    def still():
        w = find(c, caption)
        if not (w and c.answered(caption)):
            seen.clear()
            return False
        # Read again a step later, once the compositor has taken the program's answer, and
        # once it has painted the windows where they are: mutter sends a click to the window
        # it painted under the pointer.
        seen.append(w)
        return len(seen) > 1 and seen[-2] == w and c.painted()

    yield Wait(still, "the compositor to put '%s' in its place" % caption, LIMIT)


def click(c, x, y):
    c.pointer_to(x, y)
    yield Hold(0.1)  # as a person clicks: the pointer there first, the press and release apart
    c.press()
    yield Hold(0.15)
    c.release()


def click_empty_spot(c, caption):
    """A click where the window has no control: towards its bottom right corner."""
    yield from placed(c, caption)
    w = find(c, caption)
    yield from click(c, w.x + w.width * 0.9, w.y + w.height * 0.85)


def click_and_see_it_taken(c, caption):
    """Clicks the window and waits until the compositor has given it the keyboard."""
    before = len(c.activations())
    yield from click_empty_spot(c, caption)
    yield Wait(lambda: caption in c.activations()[before:],
               "the compositor to give '%s' the keyboard for the click" % caption, LIMIT)


def minimise(c, caption):
    before = len(c.minimisations())
    c.minimise(caption)
    yield Wait(lambda: caption in c.minimisations()[before:], "'%s' minimised" % caption, LIMIT)


def start_page_shows(c):
    yield from wait_active(c, START, "the start page shows")
    yield Wait(lambda: fits(c, find(c, START)), "the start page to fit the screen", LIMIT)


def scaled_windows_are_sharp(c):
    """At 150 % Qt draws at twice the pixels, which the compositor scales down: sharp text."""
    if c.scale != 1:
        yield Wait(lambda: c.drawn_at() == {2}, "the windows drawn at twice their size", LIMIT)


def first_question_by_keyboard(c):
    c.key(KEY_LEFTSHIFT, KEY_TAB)  # from Exit back round to the logo
    c.key(KEY_ENTER)
    yield from wait_active(c, QUESTION, "Enter on the logo opens the first question")
    yield Wait(lambda: fits(c, find(c, QUESTION)), "the first question to fit the screen", LIMIT)


def about_to_the_front(c):
    c.key(KEY_DELETE)
    yield from wait_active(c, ABOUT, "Del opens the About window")
    yield from click_and_see_it_taken(c, QUESTION)
    yield from wait_active(c, QUESTION, "a click on the question puts the About window behind")
    c.key(KEY_DELETE)
    yield from wait_active(c, ABOUT, "Del brings the About window to the front from behind")
    yield from minimise(c, ABOUT)
    yield from wait_active(c, QUESTION, "the question takes the keyboard from the minimised About")
    c.key(KEY_DELETE)
    yield from wait_active(c, ABOUT, "Del brings the About window back from minimised")
    c.key(KEY_ENTER)  # "I've got it"
    yield Wait(lambda: find(c, ABOUT) is None, "Enter to close the About window", LIMIT)
    yield from wait_active(c, QUESTION, "the keyboard back in the question after About")


def grade_raises_a_box(c):
    c.key(KEY_LEFTALT, KEY_G)
    yield from wait_active(c, BOX, "Alt+G on the empty attempt raises a box")


def enter_closes_the_box(c, after):
    c.key(KEY_ENTER)
    yield Wait(lambda: find(c, BOX) is None,
               "Enter, %s, to close the box (it did not have the keyboard)" % after, LIMIT)
    yield from wait_active(c, QUESTION, "the keyboard back in the question after the box")


def box_keeps_the_keyboard_after_a_click(c):
    yield from grade_raises_a_box(c)
    yield from click_and_see_it_taken(c, QUESTION)
    yield from wait_active(c, BOX, "the box takes the keyboard back after a click on its window")
    yield from enter_closes_the_box(c, "after a click on the box's window")


def minimised_box_comes_back(c):
    yield from grade_raises_a_box(c)
    yield from minimise(c, BOX)
    # The compositor hands the keyboard to the question, and the program shows the box again
    # for it. A click on the question meanwhile would race that: mutter keeps the keyboard from
    # a window that comes up just after a click elsewhere.
    yield Wait(lambda: is_active(c, BOX) or is_active(c, QUESTION),
               "the keyboard to the box or its question once the box is minimised", LIMIT)
    yield from wait_active(c, BOX, "the minimised box comes back with the keyboard")
    yield from enter_closes_the_box(c, "once the box came back")


def box_minimised_by_its_button_comes_back(c):
    """Qt draws its own title bar on GNOME, with a minimise button whatever the box asks for."""
    if not c.draws_title_bars:
        return
    yield from grade_raises_a_box(c)
    yield from placed(c, BOX)
    box = find(c, BOX)
    before = len(c.minimisations())
    yield from click(c, box.x + box.width - 63, box.y + 15)
    yield Wait(lambda: BOX in c.minimisations()[before:], "the box minimised by its button", LIMIT)
    yield from wait_active(c, BOX, "the box minimised by its button comes back")
    yield from enter_closes_the_box(c, "once the box came back")


def keyboard_after_a_box(c):
    """The question has the keyboard again after a box: its own access key raises the next."""
    yield from grade_raises_a_box(c)
    yield from enter_closes_the_box(c, "with the box as it came up")
    yield from grade_raises_a_box(c)
    yield from enter_closes_the_box(c, "with the second box")


CASES = [
    ("the start page shows", start_page_shows),
    ("the first question by keyboard", first_question_by_keyboard),
    ("at 150 %, drawn at twice the pixels", scaled_windows_are_sharp),
    ("About to the front from behind and minimised", about_to_the_front),
    ("a box keeps the keyboard after a click on its window", box_keeps_the_keyboard_after_a_click),
    ("a box that is minimised comes back", minimised_box_comes_back),
    ("a box minimised by its title bar's button comes back", box_minimised_by_its_button_comes_back),
    ("the keyboard back after a box", keyboard_after_a_box),
]


def walk(c, only=None):
    """The cases in turn on one running program: all of them, or those named in `only` after
    the first two, which lead to the first question."""
    for number, (name, case) in enumerate(CASES):
        if only and number > 1 and name not in only:
            continue
        c.case = name
        yield from case(c)
        c.walked.append(name)
