#pragma once

#include "core/QuestionDefinition.h"
#include "core/WindowKind.h"
#include "ui/design/Twips.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The windows' designs, for every face alike: frames, captions, fonts, colours, and every
// control with its place, text and role, in tab order.
namespace trivell::design {

struct FontSpec {
    const char *family;
    double pointSize;
};

inline constexpr FontSpec arial12{"Arial", 12};
inline constexpr FontSpec arial975{"Arial", 9.75};
inline constexpr FontSpec arial825{"Arial", 8.25};
inline constexpr FontSpec msSansSerif825{"MS Sans Serif", 8.25};

struct Colour {
    std::uint8_t red, green, blue;
    bool operator==(const Colour &) const = default;
};

// The pictures the program carries (ui/assets/).
enum class Asset { None, Logo, AboutIcon };

enum class ControlKind {
    Label,  // plain text that wraps inside its box
    Button, // push button; "&" marks the access key
    List,   // single-column list
    Logo,   // picture that reports clicks
    Icon,   // picture in a sunken frame
    Line,   // straight line, as thick as the box is high
};

// Whether the pointer shows a hand over a control of that kind: over the picture that reports
// clicks, which nothing else marks as something to click.
constexpr bool pointsWithHand(ControlKind kind)
{
    return kind == ControlKind::Logo;
}

// What a control is for: what using it does, or what the window puts in it.
enum class ControlRole {
    None,       // shows its design text only
    Answer,     // question: picks the choice `choice`
    Grade,      // question: Command1
    Clear,      // question: Command2
    Exit,       // question: Command3
    Forward,    // question: Command4, Next Question or Restart
    Previous,   // question: Command5
    List,       // question: the answer list
    Logo,       // start page: starts the quiz
    StartExit,  // start page: ends the program
    Unassigned, // start page: the button of no use
    Ok,         // About: closes the window
    SysInfo,    // About: starts the System Information tool
    Title,      // About: the application title
    Version,    // About: "Version 1.0.0"
    AboutIcon,  // About: the picture beside the title
};

struct ControlLayout {
    ControlKind kind;
    ControlRole role;
    std::string name;
    std::string text;
    TwipsRect rect;
    FontSpec font;
    std::optional<Colour> colour = std::nullopt; // text colour of a label, colour of a line
    int arrayIndex = -1;                         // place in a control array, such as Line1
    std::size_t choice = 0;                      // for an answer button
    Asset picture = Asset::None;                 // for a logo or an icon
    // The label whose text names a control that shows no text of its own, for screen readers.
    std::string labelledBy = {};
    // The labels whose texts describe the control, for screen readers (ui/design/Speech.h).
    std::vector<std::string> describedBy = {};
    // The control whose text names this one, where no label stands beside it (About's icon is
    // named after the title).
    std::string namedAfter = {};
    // What a screen reader says for a control that nothing on the screen names or describes.
    std::string spokenName = {};
    std::string spokenDescription = {};
};

enum class Frame {
    Sizable,     // resizable frame with a title bar
    Borderless,  // no title bar, no border
    FixedDialog, // fixed dialog frame with a title bar and a close box only
};

// The window's background: the system's colour for menu bars, or for dialogs and buttons.
enum class Background { ButtonFace, MenuBar };

enum class MenuRole { FileExit, About };

struct MenuItem {
    const char *text; // "E&xit"
    const char *name; // mnuexit
    MenuRole role;
    bool deleteKey; // Del is its shortcut
};

// One menu of the menu bar with its items, in order.
struct Menu {
    const char *text; // "&File"
    const char *name; // mnufile
    std::vector<MenuItem> items;
};

// A window's design: its frame, the client area in twips, the window font, and every control
// in tab order.
struct WindowLayout {
    WindowKind kind;
    std::string name; // Startpage, Quest1 ... Quest7, frmAbout
    std::string caption;
    Frame frame;
    bool maximized;
    bool taskbarEntry;
    Background background;
    int clientWidth;
    int clientHeight;
    FontSpec font;
    std::vector<ControlLayout> controls;
    std::vector<Menu> menus;

    // The control of that role (the first, for answers), or nullptr.
    const ControlLayout *find(ControlRole role) const;
    // The first control of that name, of that kind where one is given, or nullptr.
    const ControlLayout *named(std::string_view name,
                               std::optional<ControlKind> kind = std::nullopt) const;
    // The label that names the control (its `labelledBy`), or nullptr.
    const ControlLayout *labelOf(const ControlLayout &control) const;
};

// Whether a reader meets `a` before `b`: the higher first, and of two as high the one on the left.
inline bool readsBefore(const ControlLayout &a, const ControlLayout &b)
{
    return a.rect.top != b.rect.top ? a.rect.top < b.rect.top : a.rect.left < b.rect.left;
}

WindowLayout questionLayout(const QuestionDefinition &question);
const WindowLayout &startLayout();
const WindowLayout &aboutLayout();
// The design of any kind of window, as the designer drew it: the About window's caption, title
// and version are filled in when it is created.
WindowLayout layoutOf(WindowKind kind);

// The size a face draws a label's text in, wrapped in the label's box: its widest line and its
// lines' height, in pixels from the box's corner.
using LabelTextSize = std::function<PixelSize(const ControlLayout &label)>;

// How far what the user can see or use of the window reaches, in pixels at `dpi`: from the
// client's top-left corner to the farthest right and bottom edges of its controls, each placed as
// the faces place it (its corner and its size each to the nearest pixel). Of a label that is its
// text, as far as its box shows it (`labelText`; its whole box where none is given); of any other
// control, its whole box. A window that shows this much of its client shows everything whole:
// only beyond it is there anything to scroll to, and a label's box that reaches past its text
// calls for no scroll bar.
PixelSize controlsExtent(const WindowLayout &layout, int dpi = standardDpi,
                         const LabelTextSize &labelText = nullptr);

// Where the About window's client area stands on the screen, in twips.
inline constexpr int aboutScreenLeft = 2340;
inline constexpr int aboutScreenTop = 1935;

// The accessible name of the start page's logo.
inline constexpr const char *logoName = "Korvex logo";

} // namespace trivell::design
