#!/usr/bin/env python3
"""A blind user takes the quiz with Orca, by keys alone, and hears what to do: what each window
is for when it opens, each choice and its place, Clear, the About window's every label, and the
Grade box as before. Each moment checks what Orca said then; on a failure the whole transcript
is printed. One part of the walk per run, each in a session of its own and reached from the
program's start by keys alone:

    heard.py PROGRAM start-page|choices-and-clear|about|question-2
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import OrcaSession, SessionError  # noqa: E402

START = ["Welcome to the testprogram that will help you pass the certifications exams.",
         "How it works it easy. Simple follow the text in top of each question.",
         'Then click the "Grade" button.',
         'If succeed. The take "Next Question". Else, retake the question.',
         "Simply click on the Korvex logo and start your training."]
PROMPT_1 = ("You need to know what the Hex Adress are to these devices. Start with LPT 1 and "
            "LPT 2. After that COM 1 to COM 4.")
PROMPT_2 = "There are many modem commands from Hayes that you must know."
DESCRIPTIONS_2 = ["Reset.", "Hang up.", "Display register.", "Hangs up modem.", "Answer.",
                  "Speaker off/on.", "Dial.", "Half - duplex off."]
ORDER_1 = ["378H", "278H", "3F8H", "2F8H", "3E8H", "2E8H"]


class Failed(AssertionError):
    pass


def says_in_order(heard, *expected):
    """Whether the texts come in that order in what was heard (each within one utterance or
    spread over several)."""
    spoken = " ".join(heard)
    at = 0
    for text in expected:
        found = spoken.find(text, at)
        if found < 0:
            return False
        at = found + len(text)
    return True


class Walk:
    def __init__(self, session):
        self.session = session
        self.moments = []

    def expect(self, moment, heard, *expected, absent=()):
        self.moments.append((moment, heard))
        if not says_in_order(heard, *expected):
            raise Failed(f"{moment}: expected, in this order, {list(expected)}; heard {heard}")
        for text in absent:
            if text in " ".join(heard):
                raise Failed(f"{moment}: did not expect {text!r}; heard {heard}")

    def key(self, name, **wait):
        return self.session.key(name, **wait)

    def tab_to(self, name, key="Tab"):
        """Tabs (or shift+Tabs) until Orca names the control; what it said on the way."""
        heard = []
        for _ in range(20):
            said = self.key(key, idle=0.5, first=0.3)
            heard += said
            if any(text.startswith(name + " push button") for text in said):
                return heard
        raise Failed(f"Tab never reached {name}; heard {heard}")


def opens_the_quiz(w, session, program):
    """From the program's start to question 1, by keys alone: every part begins here."""
    since = time.monotonic()
    session.start_program([program])
    opened = session.wait_quiet(since, idle=1.5, first=2, timeout=60)
    w.expect("the start page opens", opened, "Startpage.", *START, "Exit push button.")

    w.tab_to("Korvex logo")
    heard = w.key("Return", idle=1.0)
    w.expect("the logo starts the quiz", heard, "First question frame.", PROMPT_1,
             "Grade push button.")


def start_page(w):
    """The start page and the logo that starts the quiz (both said by the opening)."""


def choices_and_clear(w):
    """Question 1's choices, each with its place, the list, and Clear."""
    w.tab_to("378H")
    heard = w.key("space")
    w.expect("Space on 378H (it joins the list; the focus moves)", heard, "378H, 1 of 6")

    w.key("shift+Tab", idle=0.5, first=0.3)
    w.key("shift+Tab", idle=0.5, first=0.3)
    heard = w.key("space")
    w.expect("Space on 278H (the focus goes to the next button)", heard, "3F8H push button.",
             "278H, 2 of 6")

    heard = w.key("Tab")
    w.expect("Tab to the list", heard, PROMPT_1, "List with 2 items.")

    heard = w.key("alt+c")
    w.expect("Clear", heard, "Cleared, the list is empty.")


def about(w):
    """Del on question 1 opens About, every label said; Esc closes it."""
    heard = w.key("Delete", idle=1.0)
    w.expect("Del on question 1", heard, "About Trivell dialog", "Trivell.", "Version 1.0.0.",
             "Made for Korvex AB.", "Programmed by: Halvorn.", "E-mail: ", "Homepage ",
             "I've got it push button.")
    heard = w.key("Escape", idle=1.0)
    w.expect("Esc closes About", heard, "First question frame.")


def question_2(w):
    """Question 1 solved and graded, then question 2 with its hints and its list."""
    # The choices stand before Grade in the Tab order: backwards each is a key or two away.
    for entry in ORDER_1:
        w.tab_to(entry, "shift+Tab")
        heard = w.key("space")
        w.expect(f"Space on {entry}", heard, f"{entry}, {ORDER_1.index(entry) + 1} of 6")
    heard = w.key("alt+g", idle=1.0)
    w.expect("Grade (the box, as before)", heard, "Perfect", "OK push button.",
             absent=("of 6",))
    w.key("Return", idle=1.0)

    heard = w.key("alt+n", idle=1.5)
    w.expect("question 2 opens", heard, "Question 2 frame.", PROMPT_2, *DESCRIPTIONS_2,
             "Grade push button.")
    heard = w.tab_to("ATH", "shift+Tab")
    heard = w.key("Tab")
    w.expect("Tab to question 2's list", heard, PROMPT_2, "list.", *DESCRIPTIONS_2)


# Each part in a session of its own, so that ctest runs them side by side.
PARTS = {"start-page": start_page, "choices-and-clear": choices_and_clear, "about": about,
         "question-2": question_2}


def walk(session, program, part):
    w = Walk(session)
    opens_the_quiz(w, session, program)
    PARTS[part](w)
    return w


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in PARTS:
        print(__doc__, file=sys.stderr)
        return 2
    session = OrcaSession()
    w = None
    try:
        session.start()
        w = walk(session, os.path.abspath(sys.argv[1]), sys.argv[2])
        for moment, heard in w.moments:
            print(f"ok: {moment}: {heard}")
        return 0
    except (Failed, SessionError) as failure:
        print(f"FAILED: {failure}")
        print("What Orca said, from its start:")
        for text in session.transcript():
            print(f"  {text}")
        return 1
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(main())
