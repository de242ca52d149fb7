#pragma once

#include "core/OrderingQuestion.h"
#include "ui/design/Layouts.h"

#include <string>
#include <vector>

// What a screen reader is told, on every face: the name of each window, what a window says it
// is for when it opens, what describes a control, and what a change in a question says. Where
// and when a face says it is the shell's and the face's; the words are these.
namespace trivell::design {

// The window's name: its caption, and for a window that shows none ("Quest2" ... "Quest7") a
// name all the same, which nothing on the screen shows.
std::string windowName(const WindowLayout &layout);

// What a screen reader calls a window after its name as it opens: About a dialog (its fixed
// dialog frame), a question a frame; the start page it names alone.
enum class WindowRole { Plain, Frame, Dialog };
WindowRole windowRole(const WindowLayout &layout);

// What the window is for, said when it opens and before the control that has the focus: the
// texts of its labels in screen order, top to bottom and then left to right. The start page
// gives its instructions, a question its prompt and then its descriptions, the About window
// every label, its title and version included (as the window shows them once it is created).
std::vector<std::string> openingTexts(const WindowLayout &layout);

// The texts as one passage, each a sentence of its own, so that a speech engine pauses
// between them ("Reset. Hang up. ..."): blanks trimmed, a full stop added where a text ends in
// none of its own.
std::string passage(const std::vector<std::string> &texts);

// What a screen reader names a control with that shows no text of its own: its label's text
// (`labelledBy`), the text of the control it is named after (`namedAfter`), or its spoken name;
// empty for a control whose own text names it.
std::string nameOf(const WindowLayout &layout, const ControlLayout &control);

// What describes a control: the texts of its `describedBy` labels, as a passage, else its spoken
// description; empty for a control that nothing describes. A question's list is described by the
// question's descriptions, which tell what each row of the order stands for.
std::string descriptionOf(const WindowLayout &layout, const ControlLayout &control);

// A control that a screen reader hears more of than its own text: what names it (nameOf) and
// what describes it (descriptionOf), either of which may be empty, not both.
struct SpokenControl {
    const ControlLayout *control;
    std::string name;
    std::string description;
};

// Every control of the window that a face names or describes to a screen reader beyond its
// text, in the table's order; what a face gives them it takes back before the window goes.
std::vector<SpokenControl> spokenControls(const WindowLayout &layout);

// What a question says once a choice has joined its list: the row's text and its place among
// the rows the order asks for, "378H, 1 of 6" (past those, among the rows the list holds).
std::string choiceJoined(const OrderingQuestion &attempt);
// What a question says once Clear has emptied its list.
std::string listCleared();

} // namespace trivell::design
