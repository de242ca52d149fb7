#pragma once

// The checks of every window on the screen and at the density a face is run on, the same on
// every face, with a small driver per face that reads the window's geometry and carries out Tab,
// keys, the wheel and the scroll bars through its real widgets or messages: every control of
// every window can be reached, by the scroll bars and by Tab, and where a window's controls fit
// nothing scrolls and every place is the design's; each window opens at its top with its first
// text in sight; a scroll bar shows only for something seen out of view, and goes no further;
// the wheel scrolls the window from anywhere in it, and a full list's rows over the list.

#include "core/WindowKind.h"
#include "ui/design/Layouts.h"
#include "ui/design/View.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace trivell::screens {

using Rect = design::PixelRect; // right and bottom just outside

enum class Bar { Horizontal, Vertical };
// A scroll bar's own steps, as its arrows, its track and its ends make them.
enum class Step { Start, End, Line, Page };
enum class Key { Tab, Home, F5, Space };

// What a face does for the checks. Every rectangle is in one set of coordinates of the face's
// choosing, the same for the screen, the window and its controls.
class ScreenDriver {
public:
    virtual ~ScreenDriver() = default;

    // What the screen is, for the record: its size and density.
    virtual std::string screenName() const = 0;
    // A fresh program with this window shown, and active; the one the calls below are about.
    virtual void open(WindowKind kind) = 0;

    // The part of the screen a window may use.
    virtual Rect workArea() const = 0;
    // The window's frame: as much of it as the user can see and take.
    virtual Rect frame() const = 0;
    // What of the window's client the user can see.
    virtual Rect view() const = 0;
    // The window's controls, each a control the user sees (a label, a button, a picture...).
    virtual std::size_t controlCount() const = 0;
    virtual std::string nameOf(std::size_t control) const = 0;
    virtual Rect place(std::size_t control) const = 0;
    // What the user can see or use of a control: of a label, its text as it wraps in its box;
    // of any other control, all of it.
    virtual Rect seen(std::size_t control) const = 0;
    // Where the design puts the control at the window's density, with the view at its top left.
    virtual Rect designed(std::size_t control) const = 0;
    // The height of a line of a label's text.
    virtual int lineHeight(std::size_t control) const = 0;
    // The design's controls' extent at the window's density.
    virtual design::PixelSize designExtent() const = 0;
    // The control that has the keyboard focus, if one of the window's has it.
    virtual std::optional<std::size_t> focus() const = 0;
    // How many controls Tab stops at.
    virtual std::size_t tabStops() const = 0;

    // How far the view is scrolled, and how far it can be.
    virtual design::ViewPlace offset() const = 0;
    virtual design::ViewPlace range() const = 0;
    virtual bool barShown(Bar bar) const = 0;
    // A step of the scroll bar, as the user takes it.
    virtual void scroll(Bar bar, Step step) = 0;
    // The bar's thumb dragged to that offset; false where the face cannot drag it.
    virtual bool drag(Bar bar, int offset) = 0;
    // A key to the focused control, as typed. While a box it raises is up, `whileBoxIsUp` runs;
    // how many boxes came up.
    virtual int key(Key key, const std::function<void()> &whileBoxIsUp = {}) = 0;
    // The wheel, turned by `delta` (120 a notch) over the control, or over the window's empty
    // client where none is given.
    virtual void wheel(std::optional<std::size_t> over, int delta) = 0;
    // The system's setting of how far a notch scrolls, for the rest of the window's life:
    // `lines` lines, or a screen at a time for 0. False where the face's system has no such
    // setting.
    virtual bool setWheelLines(int lines) = 0;
    // How far a line of the wheel scrolls the window.
    virtual int wheelLine() const = 0;
    // A user's click on the control.
    virtual void click(std::size_t control) = 0;
    // A list's rows: whether it has more than it shows, and the first it shows; moved to the top.
    virtual bool listScrollsItself(std::size_t list) const = 0;
    virtual int listTop(std::size_t list) const = 0;
    virtual void listToTop(std::size_t list) = 0;
};

// Each check runs on every window, or on the window it says, and gives what is wrong: each
// fault a line, with the window's name; empty where all holds.
using Faults = std::vector<std::string>;

Faults everyControlCanBeReachedByTheScrollBars(ScreenDriver &driver);
Faults tabBringsEveryControlIntoSight(ScreenDriver &driver);
Faults everyWindowOpensWithItsFirstTextInSight(ScreenDriver &driver);
Faults aKeyThatUsesTheFocusBringsItIntoSight(ScreenDriver &driver);
Faults scrollBarsShowOnlyWhereAControlIsOutOfView(ScreenDriver &driver);
// Where the window does not scroll on this screen, `skipped` says so.
Faults theWheelScrollsToTheEndAndNoFurther(ScreenDriver &driver, std::string &skipped);
Faults theWheelScrollsTheWindowFromAnywhereInIt(ScreenDriver &driver, std::string &skipped);
Faults theWheelOverAFullListScrollsItsRows(ScreenDriver &driver);

// The start page, the About window and the seven questions.
std::vector<WindowKind> everyWindowKind();

} // namespace trivell::screens
