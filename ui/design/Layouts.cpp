/*
 * Describes the start window, the About window and the question windows as plain data: captions,
 * roles, fonts and rectangles in twips, 1440 to the inch, so 15 make a pixel at 96 dpi. layoutOf
 * picks the builder for a kind: the start and About layouts are built once and kept, while a
 * question's layout is put together on each call from its definition and two tables indexed by its
 * number less one. The order of a layout's controls matters, because the focus rules and the
 * lookups here take the first match. Controls refer to each other by name, so renaming one means
 * changing the names that point to it.
 */
#include "ui/design/Layouts.h"

#include "core/Catalogue.h"
#include "trivell/Identity.h"

#include <algorithm>
#include <array>

namespace trivell::design {
namespace {

// The column of answer buttons on each question: where the first stands, the distance from one
// top to the next, the button height, and buttons with a smaller font than the rest.
struct FontException {
    // Compared with the choice's controlName, so it has to be spelt as in the question's
    // definition; a name that matches no choice has no effect.
    const char *button;
    FontSpec font;
};

// All measures are in twips. The step includes the button's height, so a step of 720 with a height
// of 615 leaves a gap of 105; a step smaller than the height would make the buttons overlap.
struct AnswerColumn {
    int firstTop;
    int step;
    int height;
    std::vector<FontException> fontExceptions;
};

// The labels to the right of the list, one per description. Their left edge and first top are the
// same on each question, so only size, distance and font vary here.
struct DescriptionColumn {
    int width;
    int height;
    int step;
    FontSpec font;
};

// Across the window the answers end at 120 + 2055 = 2175, the list runs from 2760 to 7455 and the
// descriptions start at 7680. With a window width of 10560, a description column has room for 2880
// at most.
constexpr int answerLeft = 120;
constexpr int answerWidth = 2055;
constexpr int descriptionLeft = 7680;
// The same top as the list's, so that the first description starts level with the list.
constexpr int descriptionFirstTop = 1920;

// Entry 0 belongs to question 1. If questionCount grows without a new row here, the code still
// compiles, but the added entry is all zeros and its buttons pile up at the top with no height.
const std::array<AnswerColumn, questionCount> answerColumns = {{
    {1920, 720, 615, {}},
    {1800, 600, 495, {}},
    {1920, 840, 735, {}},
    {1920, 840, 735, {}},
    {1800, 720, 615, {}},
    {1800, 600, 495, {{"Command11", arial975}}},
    {1800, 600, 495, {{"Command8", arial975}, {"Command10", arial825}}},
}};

// Questions without descriptions have no entry.
const std::array<std::optional<DescriptionColumn>, questionCount> descriptionColumns = {{
    std::nullopt,
    DescriptionColumn{2535, 375, 480, arial12},
    DescriptionColumn{2775, 495, 600, arial12},
    DescriptionColumn{2775, 495, 600, arial12},
    DescriptionColumn{2775, 495, 600, arial975},
    std::nullopt,
    std::nullopt,
}};

constexpr Colour black{0, 0, 0};

using K = ControlKind;
using R = ControlRole;

} // namespace

// The pointer leads into this layout's own controls, so it is good only while the layout lives and
// the vector stays unchanged. Where several controls share a role, as the answers do, the first
// one is returned.
const ControlLayout *WindowLayout::find(ControlRole role) const
{
    for (const ControlLayout &control : controls)
        if (control.role == role)
            return &control;
    return nullptr;
}

// Names need not be unique: both separator lines of the About window are "Line1", and the grey one
// is found because it comes first. Passing a kind narrows the search to controls of that kind.
const ControlLayout *WindowLayout::named(std::string_view name,
                                         std::optional<ControlKind> kind) const
{
    for (const ControlLayout &control : controls)
        if (control.name == name && (!kind || control.kind == *kind))
            return &control;
    return nullptr;
}

// Null both when the control names no label and when no label has that name. On a question, the
// list's "Label1" leads to the prompt.
const ControlLayout *WindowLayout::labelOf(const ControlLayout &control) const
{
    return control.labelledBy.empty() ? nullptr : named(control.labelledBy, ControlKind::Label);
}

// Finds the right and bottom edges that the controls reach, measured from the client's origin.
// With a labelText function, a label counts only as far as its text goes: the prompt's box at 96
// dpi is 681 by 105 pixels at (8, 8), but a text of 300 by 20 reaches just 308 by 28.
PixelSize controlsExtent(const WindowLayout &layout, int dpi, const LabelTextSize &labelText)
{
    PixelSize extent;
    for (const ControlLayout &control : layout.controls) {
        const TwipsRect &r = control.rect;
        int width = twipsToPixels(r.width, dpi), height = twipsToPixels(r.height, dpi);
        if (control.kind == ControlKind::Label && labelText) {
            const PixelSize text = labelText(control);
            if (text.width <= 0 || text.height <= 0)
                continue; // an empty label shows nothing
            // The smaller of the two is taken, so text larger than its box never counts beyond the
            // box.
            width = std::min(width, text.width);
            height = std::min(height, text.height);
        }
        // Position and size are converted separately and then added, which may differ by a pixel
        // from converting the right or bottom edge in one go.
        extent.width = std::max(extent.width, twipsToPixels(r.left, dpi) + width);
        extent.height = std::max(extent.height, twipsToPixels(r.top, dpi) + height);
    }
    return extent;
}

WindowLayout questionLayout(const QuestionDefinition &question)
{
    // Numbers start at 1. A number outside 1 to questionCount makes the at() calls below throw
    // std::out_of_range.
    const bool first = question.number == 1;
    const bool last = question.number == questionCount;
    // The first question is a framed window with a menu and a taskbar entry; the others are
    // bare screens with neither.
    WindowLayout layout{questionWindow(question.number),
                        "Quest" + std::to_string(question.number),
                        first ? "First question" : "",
                        first ? Frame::Sizable : Frame::Borderless,
                        true,
                        first,
                        Background::ButtonFace,
                        10560,
                        9075,
                        arial825,
                        {},
                        {}};
    if (first) {
        layout.menus = {
            {"&File", "mnufile", {{"E&xit", "mnuexit", MenuRole::FileExit, false}}},
            {"&Info", "mnuinfo", {{"&About", "mnuabout", MenuRole::About, true}}},
        };
    }
    auto &controls = layout.controls;

    // Grade comes first in the tab order, so it has the focus when the window opens.
    controls = {
        {K::Button, R::Grade, "Command1", "&Grade", {120, 6840, 2055, 735}, arial12},
        {K::Button, R::Clear, "Command2", "&Clear", {2760, 6840, 2055, 735}, arial12},
        {K::Button, R::Exit, "Command3", "E&xit", {5400, 6840, 2055, 735}, arial12},
        {K::Button,
         R::Forward,
         "Command4",
         last ? "&Restart " : "&Next Question",
         {120, 8040, 2055, 735},
         arial12},
        {K::Button,
         R::Previous,
         "Command5",
         "&Previous Question",
         {5400, 8040, 2055, 735},
         arial12},
    };

    const AnswerColumn &answers = answerColumns.at(std::size_t(question.number - 1));
    // The Grade row starts at 6840, which limits a column's length. With a first top of 1800, a
    // step of 600 and a height of 495, the eighth button ends at 6495 and a ninth would run into
    // that row.
    int top = answers.firstTop;
    for (std::size_t i = 0; i < question.choices.size(); ++i) {
        const Choice &choice = question.choices[i];
        FontSpec font = arial12;
        for (const FontException &exception : answers.fontExceptions)
            if (choice.controlName == exception.button)
                font = exception.font;
        ControlLayout button{K::Button,
                             R::Answer,
                             choice.controlName,
                             choice.caption,
                             {answerLeft, top, answerWidth, answers.height},
                             font};
        // The index into question.choices, not the number in the control's name; it tells the
        // answer buttons apart, since they all have the same role.
        button.choice = i;
        controls.push_back(button);
        top += answers.step;
    }

    // The list collects the answers to the prompt's question, so the prompt is what a screen
    // reader says when the list takes the focus; the list shows no text of its own.
    ControlLayout list{K::List, R::List, "List1", {}, {2760, 1920, 4695, 3840}, arial12};
    // Only the name is stored, so the label may be added after the list.
    list.labelledBy = "Label1";
    // The descriptions tell what each row of the order stands for: they describe the list.
    for (std::size_t row = 0; row < question.descriptions.size(); ++row)
        list.describedBy.push_back("Label" + std::to_string(row + 2));
    controls.push_back(list);
    controls.push_back(
        {K::Label, R::None, "Label1", question.prompt, {120, 120, 10215, 1575}, arial12});

    // A question with descriptions needs a column here: without one no labels are made, though the
    // list's describedBy would still name them.
    if (const auto &column = descriptionColumns.at(std::size_t(question.number - 1))) {
        int row = 0;
        for (const std::string &description : question.descriptions) {
            controls.push_back({K::Label,
                                R::None,
                                "Label" + std::to_string(row + 2),
                                description,
                                {descriptionLeft, descriptionFirstTop + row * column->step,
                                 column->width, column->height},
                                column->font});
            ++row;
        }
    }
    return layout;
}

// Built on the first call and shared from then on; the reference stays valid until the program's
// statics are destroyed.
const WindowLayout &startLayout()
{
    static const WindowLayout layout = [] {
        WindowLayout start{
            WindowKind::Start,   "Startpage", "Startpage", Frame::Sizable, true, true,
            Background::MenuBar, 10290,       8370,        arial825,       {},   {}};
        ControlLayout logo{K::Logo, R::Logo, "Image5", {}, {360, 5760, 1890, 720}, arial825};
        logo.spokenName = logoName;
        logo.spokenDescription = "Starts the training";
        logo.picture = Asset::Logo;
        // The exit button stands first among the controls that take the focus, so it holds the
        // focus when the window opens, ahead of the logo.
        start.controls = {
            {K::Button, R::StartExit, "Command2", "E&xit", {3120, 5760, 1935, 735}, arial12},
            {K::Button, R::Unassigned, "Command3", "&?????", {5880, 5760, 1935, 735}, arial12},
            logo,
            {K::Label,
             R::None,
             "Label1",
             "Welcome to the testprogram that will help you pass the certifications exams.",
             {480, 360, 9135, 735},
             arial12},
            {K::Label,
             R::None,
             "Label2",
             "How it works it easy. Simple follow the text in top of each question.",
             {480, 1320, 9135, 735},
             arial12},
            {K::Label,
             R::None,
             "Label3",
             "Then click the \"Grade\" button.",
             {480, 2520, 9135, 735},
             arial12},
            {K::Label,
             R::None,
             "Label4",
             "If succeed. The take \"Next Question\". Else, retake the question.",
             {480, 3600, 9135, 735},
             arial12},
            {K::Label,
             R::None,
             "Label5",
             "Simply click on the Korvex logo and start your training.",
             {480, 4680, 9135, 735},
             arial12},
        };
        return start;
    }();
    return layout;
}

const WindowLayout &aboutLayout()
{
    // The caption and the texts the window computes when it is created stay empty here.
    static const WindowLayout layout = [] {
        WindowLayout about{
            WindowKind::About,      "frmAbout", "",   Frame::FixedDialog, false, false,
            Background::ButtonFace, 5730,       3555, arial825,           {},    {}};
        const std::string maker(identity::maker), author(identity::author), email(identity::email),
            homepage(identity::homepage);
        ControlLayout icon{K::Icon, R::AboutIcon, "picIcon", {}, {240, 240, 540, 540}, arial825};
        icon.picture = Asset::AboutIcon;
        // The icon has no text, so it refers to the title label by its control name.
        icon.namedAfter = "lblTitle";
        // An etched separator: a grey line with a white one just below it.
        ControlLayout grey{K::Line,
                           R::None,
                           "Line1",
                           {},
                           {90, 2445, 5654 - 90, 15},
                           arial825,
                           Colour{128, 128, 128},
                           1};
        ControlLayout white{K::Line,
                            R::None,
                            "Line1",
                            {},
                            {105, 2460, 5654 - 105, 30},
                            arial825,
                            Colour{255, 255, 255},
                            0};
        about.controls = {
            {K::Button, R::Ok, "cmdOK", "&I've got it", {4245, 2625, 1260, 345}, msSansSerif825},
            {K::Button,
             R::SysInfo,
             "cmdSysInfo",
             "&Useless",
             {4260, 3075, 1245, 345},
             msSansSerif825},
            icon,
            {K::Label, R::Title, "lblTitle", {}, {1050, 240, 3885, 480}, arial825, black},
            {K::Label, R::Version, "lblVersion", {}, {1050, 780, 3885, 225}, arial825},
            {K::Label,
             R::None,
             "lblDescription",
             "Made for " + maker,
             {1050, 1125, 3885, 1170},
             arial825,
             black},
            grey,
            white,
            {K::Label,
             R::None,
             "lblDisclaimer",
             "Programmed by: " + author,
             {255, 2625, 3870, 225},
             arial825,
             black},
            {K::Label,
             R::None,
             "Label1",
             "E-mail: " + email,
             {240, 2880, 3870, 225},
             arial825,
             black},
            {K::Label,
             R::None,
             "Label2",
             "Homepage " + homepage,
             {240, 3120, 3870, 225},
             arial825,
             black},
        };
        return about;
    }();
    return layout;
}

// Returns a copy, so a caller may change it without touching the shared start and About layouts.
WindowLayout layoutOf(WindowKind kind)
{
    if (kind == WindowKind::Start)
        return startLayout();
    if (kind == WindowKind::About)
        return aboutLayout();
    // The dereference relies on every kind other than Start and About having a question number.
    return questionLayout(question(*questionNumber(kind)));
}

} // namespace trivell::design
