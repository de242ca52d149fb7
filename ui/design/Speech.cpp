/*
 * Turns a window's design and a question's attempt into the words a screen reader is given,
 * keeping no state of its own. spokenControls() puts each control through nameOf() and
 * descriptionOf(), and the latter joins label texts with passage(). The entries it returns point
 * into the layout's own control vector, so the layout must outlive them and that vector must not
 * change meanwhile.
 */
#include "ui/design/Speech.h"

#include <algorithm>
#include <utility>

namespace trivell::design {
namespace {

std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(' ');
    // An empty or all-blank text has no first character to keep, and substr() would throw if given
    // npos.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string windowName(const WindowLayout &layout)
{
    if (!layout.caption.empty())
        return layout.caption;
    if (auto number = questionNumber(layout.kind))
        return "Question " + std::to_string(*number);
    return layout.name;
}

WindowRole windowRole(const WindowLayout &layout)
{
    if (layout.frame == Frame::FixedDialog)
        return WindowRole::Dialog;
    return questionNumber(layout.kind) ? WindowRole::Frame : WindowRole::Plain;
}

std::vector<std::string> openingTexts(const WindowLayout &layout)
{
    std::vector<const ControlLayout *> labels;
    for (const ControlLayout &control : layout.controls)
        if (control.kind == ControlKind::Label && !control.text.empty())
            labels.push_back(&control);
    // Sorting pointers leaves the layout's tab order untouched; being stable, it keeps labels with
    // the same corner in table order.
    std::stable_sort(labels.begin(), labels.end(),
                     [](const auto *a, const auto *b) { return readsBefore(*a, *b); });
    std::vector<std::string> texts;
    for (const ControlLayout *label : labels)
        texts.push_back(label->text);
    return texts;
}

std::string passage(const std::vector<std::string> &texts)
{
    std::string joined;
    for (const std::string &text : texts) {
        std::string sentence = trimmed(text);
        // Skipping blank texts also keeps back() below off an empty string: " Reset ", "" and
        // "Hang up." give "Reset. Hang up."
        if (sentence.empty())
            continue;
        if (std::string_view(".!?").find(sentence.back()) == std::string_view::npos)
            sentence += '.';
        if (!joined.empty())
            joined += ' ';
        joined += sentence;
    }
    return joined;
}

std::string nameOf(const WindowLayout &layout, const ControlLayout &control)
{
    // A label that is found settles the name, even if its text is empty.
    if (const ControlLayout *label = layout.labelOf(control))
        return label->text;
    if (!control.namedAfter.empty())
        if (const ControlLayout *named = layout.named(control.namedAfter))
            return named->text;
    return control.spokenName;
}

std::string descriptionOf(const WindowLayout &layout, const ControlLayout &control)
{
    // The spoken description counts only when no labels are listed; listed names that match no
    // label give an empty description.
    if (control.describedBy.empty())
        return control.spokenDescription;
    std::vector<std::string> texts;
    // Texts follow the order of `describedBy`, and labels sharing a name all contribute, in table
    // order.
    for (const std::string &name : control.describedBy)
        for (const ControlLayout &label : layout.controls)
            if (label.kind == ControlKind::Label && label.name == name)
                texts.push_back(label.text);
    return passage(texts);
}

std::vector<SpokenControl> spokenControls(const WindowLayout &layout)
{
    std::vector<SpokenControl> spoken;
    for (const ControlLayout &control : layout.controls) {
        SpokenControl said{&control, nameOf(layout, control), descriptionOf(layout, control)};
        if (!said.name.empty() || !said.description.empty())
            spoken.push_back(std::move(said));
    }
    return spoken;
}

std::string choiceJoined(const OrderingQuestion &attempt)
{
    const AnswerList &rows = attempt.answers();
    if (rows.empty())
        return listCleared();
    const std::size_t place = rows.size();
    // With six rows expected, the second row says "2 of 6" and a seventh "7 of 7", so the place
    // never exceeds the total.
    const std::size_t of = std::max(place, attempt.definition().expected.size());
    return rows.back() + ", " + std::to_string(place) + " of " + std::to_string(of);
}

std::string listCleared()
{
    return "Cleared, the list is empty.";
}

} // namespace trivell::design
