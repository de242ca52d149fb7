#include "Screens.h"

#include "core/Catalogue.h"
#include "core/PickOrder.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace trivell::screens {
namespace {

int width(const Rect &r)
{
    return r.right - r.left;
}

int height(const Rect &r)
{
    return r.bottom - r.top;
}

bool isEmpty(const Rect &r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

Rect intersected(const Rect &a, const Rect &b)
{
    const Rect both{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                    std::min(a.bottom, b.bottom)};
    return isEmpty(both) ? Rect{} : both;
}

bool contains(const Rect &outer, const Rect &inner)
{
    return intersected(outer, inner) == inner;
}

std::string windowName(WindowKind kind)
{
    return design::layoutOf(kind).name;
}

std::size_t controlNamed(const ScreenDriver &driver, const std::string &name)
{
    for (std::size_t c = 0; c < driver.controlCount(); ++c)
        if (driver.nameOf(c) == name)
            return c;
    return driver.controlCount();
}

std::size_t controlOf(const ScreenDriver &driver, WindowKind kind, design::ControlRole role)
{
    return controlNamed(driver, design::layoutOf(kind).find(role)->name);
}

// Whether all the user can see or use of the control is in sight.
bool wholly(const ScreenDriver &driver, std::size_t control)
{
    return contains(driver.view(), driver.seen(control));
}

// Whether as much of the control is in sight as the view can hold: all of it, unless it is
// wider or taller.
bool asFarAsFits(const ScreenDriver &driver, std::size_t control)
{
    const Rect place = driver.seen(control), visible = driver.view();
    const Rect both = intersected(place, visible);
    return width(both) == std::min(width(place), width(visible)) &&
           height(both) == std::min(height(place), height(visible));
}

// Scrolls with the window's own scroll bars, from the top left by pages and then lines, until
// as much of the control is in sight as fits; or where the steps do not meet it, by the thumbs.
// A bar the user cannot see is no use to him.
bool scrollTo(ScreenDriver &driver, std::size_t control)
{
    const auto step = [&driver](Bar bar, Step step) {
        if (driver.barShown(bar))
            driver.scroll(bar, step);
    };
    step(Bar::Vertical, Step::Start);
    step(Bar::Horizontal, Step::Start);
    for (int steps = 0; steps < 200 && !asFarAsFits(driver, control); ++steps) {
        const Rect place = driver.seen(control);
        const Rect visible = driver.view();
        const auto by = [](int beyond, int room) {
            return beyond > room ? Step::Page : Step::Line;
        };
        if (place.bottom > visible.bottom)
            step(Bar::Vertical, by(place.bottom - visible.bottom, height(visible)));
        if (place.right > visible.right)
            step(Bar::Horizontal, by(place.right - visible.right, width(visible)));
        if (place.bottom <= visible.bottom && place.right <= visible.right)
            break;
    }
    if (asFarAsFits(driver, control))
        return true;
    // The steps went past a control larger than the view, or not far enough: the thumbs bring
    // its top left corner to the view's.
    const Rect place = driver.seen(control), visible = driver.view();
    const design::ViewPlace at = driver.offset();
    const auto drag = [&driver](Bar bar, int offset) {
        return driver.barShown(bar) && driver.drag(bar, offset);
    };
    if (place.top != visible.top)
        drag(Bar::Vertical, at.y + place.top - visible.top);
    if (place.left != visible.left)
        drag(Bar::Horizontal, at.x + place.left - visible.left);
    return asFarAsFits(driver, control);
}

// The right and bottom edges of what the user can see or use, in the view's coordinates now.
design::ViewPlace farthestEdges(const ScreenDriver &driver)
{
    design::ViewPlace edges{INT_MIN, INT_MIN};
    const Rect visible = driver.view();
    for (std::size_t c = 0; c < driver.controlCount(); ++c) {
        const Rect r = driver.seen(c);
        if (isEmpty(r))
            continue;
        edges = {std::max(edges.x, r.right - visible.left),
                 std::max(edges.y, r.bottom - visible.top)};
    }
    return edges;
}

std::string describe(const Rect &r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " - " + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

} // namespace

std::vector<WindowKind> everyWindowKind()
{
    std::vector<WindowKind> kinds = {WindowKind::Start, WindowKind::About};
    for (int k = 1; k <= questionCount; ++k)
        kinds.push_back(questionWindow(k));
    return kinds;
}

Faults everyControlCanBeReachedByTheScrollBars(ScreenDriver &driver)
{
    Faults faults;
    for (WindowKind kind : everyWindowKind()) {
        driver.open(kind);
        const std::string name = windowName(kind);
        if (!contains(driver.workArea(), driver.frame()))
            faults.push_back(name + " does not lie on the screen: " + describe(driver.frame()) +
                             " on " + describe(driver.workArea()));
        const Rect visible = driver.view();
        const design::PixelSize extent = driver.designExtent();
        if (width(visible) >= extent.width && height(visible) >= extent.height) {
            // Nothing changes where the design fits: no scroll bar, every place exact.
            if (driver.barShown(Bar::Vertical) || driver.barShown(Bar::Horizontal))
                faults.push_back(name + " shows a scroll bar, yet its design fits");
            for (std::size_t c = 0; c < driver.controlCount(); ++c)
                if (driver.place(c) != driver.designed(c))
                    faults.push_back(name + "/" + driver.nameOf(c) + " at " +
                                     describe(driver.place(c)) + ", not " +
                                     describe(driver.designed(c)));
        }
        for (std::size_t c = 0; c < driver.controlCount(); ++c)
            if (!scrollTo(driver, c))
                faults.push_back(name + "/" + driver.nameOf(c) + " cannot be scrolled into sight");
        // What a person sees, for the record.
        const bool vertical = driver.barShown(Bar::Vertical);
        const bool horizontal = driver.barShown(Bar::Horizontal);
        std::printf("%s on %s: %s\n", name.c_str(), driver.screenName().c_str(),
                    vertical && horizontal ? "scrolls both ways"
                    : vertical             ? "scrolls up and down"
                    : horizontal           ? "scrolls sideways"
                                           : "shown whole");
    }
    return faults;
}

Faults tabBringsEveryControlIntoSight(ScreenDriver &driver)
{
    Faults faults;
    for (WindowKind kind : everyWindowKind()) {
        driver.open(kind);
        const std::string name = windowName(kind);
        const std::size_t stops = driver.tabStops();
        for (std::size_t tab = 0; tab < stops; ++tab) {
            driver.key(Key::Tab);
            const std::optional<std::size_t> focus = driver.focus();
            if (!focus) {
                faults.push_back(name + ": Tab takes the focus out of the window");
                break;
            }
            if (!wholly(driver, *focus))
                faults.push_back(name + "/" + driver.nameOf(*focus) + " is out of sight after Tab");
        }
    }
    return faults;
}

// The question comes before its answers: every window opens at its top, with the first line of
// its first text in sight, scrolled towards its focus no further. A focus still out of sight
// comes into view with the first key that reaches it (Home, which a button ignores), and not
// with another one.
Faults everyWindowOpensWithItsFirstTextInSight(ScreenDriver &driver)
{
    Faults faults;
    for (WindowKind kind : everyWindowKind()) {
        driver.open(kind);
        const std::string name = windowName(kind);
        const design::WindowLayout layout = design::layoutOf(kind);
        const design::ControlLayout *first = design::firstText(layout);
        const std::size_t text = first ? controlNamed(driver, first->name) : driver.controlCount();
        if (text == driver.controlCount()) {
            faults.push_back(name + " has no text");
            continue;
        }
        // Its start: a line wider than the view shows from its beginning.
        const Rect seen = driver.seen(text);
        const Rect line{seen.left, seen.top, seen.left + 1, seen.top + driver.lineHeight(text)};
        if (!contains(driver.view(), line))
            faults.push_back(name + ": the first line of " + first->name + " is out of sight");
        const std::optional<std::size_t> focus = driver.focus();
        if (!focus) {
            faults.push_back(name + " opens with the focus elsewhere");
            continue;
        }
        if (wholly(driver, *focus))
            continue;
        const int opened = driver.offset().y;
        driver.key(Key::F5);
        if (driver.offset().y != opened)
            faults.push_back(name + " scrolls with a key that does not reach the focus");
        driver.key(Key::Home);
        if (driver.focus() != focus)
            faults.push_back(name + ": Home moves the focus");
        else if (!wholly(driver, *focus))
            faults.push_back(name + "/" + driver.nameOf(*focus) +
                             " stays out of sight after a key");
    }
    return faults;
}

// Space on the focus out of sight presses it and shows it: Grade is in sight when its box is up.
Faults aKeyThatUsesTheFocusBringsItIntoSight(ScreenDriver &driver)
{
    Faults faults;
    driver.open(WindowKind::Question1);
    const std::size_t grade = controlOf(driver, WindowKind::Question1, design::ControlRole::Grade);
    if (driver.focus() != grade)
        return {"Quest1 opens with the focus elsewhere than on Grade"};
    bool inSight = false;
    const int boxes = driver.key(Key::Space, [&] { inSight = wholly(driver, grade); });
    if (boxes != 1)
        faults.push_back("Space on Grade raised " + std::to_string(boxes) + " boxes");
    else if (!inSight)
        faults.push_back("Grade is out of sight while its box is up");
    return faults;
}

// A scroll bar shows only where something the user can see or use lies out of view (a label's
// text, not the empty rest of its box), and goes as far as the farthest of it and no further:
// scrolled to its end, that edge is the view's.
Faults scrollBarsShowOnlyWhereAControlIsOutOfView(ScreenDriver &driver)
{
    Faults faults;
    for (WindowKind kind : everyWindowKind()) {
        driver.open(kind);
        const std::string name = windowName(kind);
        const Rect visible = driver.view();
        const design::ViewPlace edges = farthestEdges(driver), at = driver.offset();
        const design::ViewPlace range = driver.range();
        const design::ViewPlace expected{std::max(0, edges.x + at.x - width(visible)),
                                         std::max(0, edges.y + at.y - height(visible))};
        if (range.y != expected.y)
            faults.push_back(name + " scrolls down by " + std::to_string(range.y) + ", not " +
                             std::to_string(expected.y));
        if (range.x != expected.x)
            faults.push_back(name + " scrolls sideways by " + std::to_string(range.x) + ", not " +
                             std::to_string(expected.x));
        for (Bar bar : {Bar::Vertical, Bar::Horizontal}) {
            const bool vertical = bar == Bar::Vertical;
            const std::string which = vertical ? "vertical" : "horizontal";
            const bool shown = driver.barShown(bar);
            if (shown != ((vertical ? range.y : range.x) > 0))
                faults.push_back(name + ": a " + which + " scroll bar " +
                                 (shown ? "shows with nothing to scroll"
                                        : "is hidden with something to scroll"));
            const int room = vertical ? height(visible) : width(visible);
            if (shown) {
                driver.scroll(bar, Step::End);
                const design::ViewPlace end = farthestEdges(driver);
                if ((vertical ? end.y : end.x) != room)
                    faults.push_back(name + ": scrolled to the " + which +
                                     " bar's end, the farthest control ends at " +
                                     std::to_string(vertical ? end.y : end.x) + ", not " +
                                     std::to_string(room));
            } else if ((vertical ? edges.y : edges.x) > room) {
                faults.push_back(name + " shows no " + which +
                                 " scroll bar, yet a control is out of view");
            }
        }
    }
    return faults;
}

// The wheel scrolls a window too large for the screen, and goes no further than its design.
Faults theWheelScrollsToTheEndAndNoFurther(ScreenDriver &driver, std::string &skipped)
{
    driver.open(WindowKind::Question1);
    if (!driver.barShown(Bar::Vertical)) {
        skipped = "the window fits this screen";
        return {};
    }
    Faults faults;
    for (int notch = 0; notch < 50; ++notch)
        driver.wheel(std::nullopt, -120);
    const std::size_t previous =
        controlOf(driver, WindowKind::Question1, design::ControlRole::Previous);
    if (!wholly(driver, previous))
        faults.push_back("Previous Question is out of sight after the wheel");
    const int end = driver.designExtent().height - height(driver.view());
    if (driver.offset().y != end)
        faults.push_back("the wheel scrolled to " + std::to_string(driver.offset().y) +
                         ", not to the last control's end at " + std::to_string(end));
    return faults;
}

// Where the wheel is turned, over a button or over a list with nothing to scroll, it scrolls the
// window, a notch as far as the system's setting says (lines, or a screen at a time), in the
// wheel's direction; a touchpad's fine steps add up to the notches they make together.
Faults theWheelScrollsTheWindowFromAnywhereInIt(ScreenDriver &driver, std::string &skipped)
{
    const struct {
        const char *name;
        int setting; // lines, or 0 for a screen at a time
        std::vector<int> deltas;
    } cases[] = {
        {"a notch, three lines", 3, {-120}},
        {"a notch, one line", 1, {-120}},
        {"four steps of 30", 1, {-30, -30, -30, -30}},
        {"five steps of 24", 1, {-24, -24, -24, -24, -24}},
        {"fifteen steps of 8", 1, std::vector<int>(15, -8)},
        {"a notch, a screen at a time", 0, {-120}},
    };
    Faults faults;
    for (const auto &c : cases) {
        driver.open(WindowKind::Question1);
        if (!driver.barShown(Bar::Vertical)) {
            skipped = "the window fits this screen";
            return {};
        }
        if (!driver.setWheelLines(c.setting)) {
            std::printf("%s: no such setting here\n", c.name);
            continue;
        }
        const int page = height(driver.view());
        const int end = driver.designExtent().height - page;
        const int notch = c.setting ? c.setting * driver.wheelLine() : page;
        const std::size_t list =
            controlOf(driver, WindowKind::Question1, design::ControlRole::List);
        const std::size_t clear =
            controlOf(driver, WindowKind::Question1, design::ControlRole::Clear);
        for (std::optional<std::size_t> over :
             {std::optional<std::size_t>(list), std::optional<std::size_t>(clear),
              std::optional<std::size_t>()}) {
            const std::string where =
                std::string(c.name) + ", over " + (over ? driver.nameOf(*over) : "the window");
            driver.scroll(Bar::Vertical, Step::Start);
            for (int delta : c.deltas)
                driver.wheel(over, delta);
            if (driver.offset().y != std::min(notch, end))
                faults.push_back(where + ": a notch down scrolled to " +
                                 std::to_string(driver.offset().y) + ", not " +
                                 std::to_string(std::min(notch, end)));
            driver.scroll(Bar::Vertical, Step::End);
            for (int delta : c.deltas)
                driver.wheel(over, -delta);
            if (driver.offset().y != std::max(0, end - notch))
                faults.push_back(where + ": a notch up scrolled to " +
                                 std::to_string(driver.offset().y) + ", not " +
                                 std::to_string(std::max(0, end - notch)));
        }
    }
    return faults;
}

// A list with more rows than it shows takes the wheel itself.
Faults theWheelOverAFullListScrollsItsRows(ScreenDriver &driver)
{
    driver.open(WindowKind::Question1);
    const QuestionDefinition &q1 = question(1);
    const std::size_t list = controlOf(driver, WindowKind::Question1, design::ControlRole::List);
    const std::size_t grade = controlOf(driver, WindowKind::Question1, design::ControlRole::Grade);
    // Graded right, the rows stay and the answers take more: the list fills past its end.
    for (int pass = 0; pass < 3 && !driver.listScrollsItself(list); ++pass) {
        for (std::size_t choice : solvingPicks(q1))
            driver.click(controlNamed(driver, q1.choices[choice].controlName));
        driver.click(grade);
    }
    if (!driver.listScrollsItself(list))
        return {"the list never fills past its end"};
    Faults faults;
    driver.listToTop(list);
    driver.scroll(Bar::Vertical, Step::Start);
    driver.wheel(list, -120);
    if (driver.listTop(list) <= 0)
        faults.push_back("the wheel over a full list leaves its rows");
    if (driver.offset().y != 0)
        faults.push_back("the wheel over a full list scrolls the window");
    return faults;
}

} // namespace trivell::screens
