// The design every face shares: how a window mirrors its attempt, its keys, fonts and colours, and
// the tables' own consistency. Runs natively and under Wine.
#include "core/Catalogue.h"
#include "core/PickOrder.h"
#include "ui/design/Fonts.h"
#include "ui/design/KeyRoles.h"
#include "ui/design/Layouts.h"
#include "ui/design/Mirror.h"
#include "ui/design/Placement.h"
#include "ui/design/Speech.h"
#include "ui/design/TextColour.h"
#include "ui/design/View.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace trivell::design {
namespace {

TEST(Mirror, AppendsNewRowsAndEmptiesOnlyWhenRowsWereDropped)
{
    const QuestionDefinition &q4 = question(4);
    OrderingQuestion attempt(q4);
    const std::vector<std::size_t> picks = solvingPicks(q4);
    attempt.pick(picks[0]);
    attempt.pick(picks[1]);
    Mirror change = mirror(attempt, 1);
    EXPECT_FALSE(change.emptyList);
    EXPECT_EQ(change.append, std::vector<std::string>{"Red"});
    EXPECT_EQ(change.answerEnabled, (std::vector<bool>{false, true, true, false}));

    attempt.grade([](const std::string &) {}); // wrong: the rows go
    change = mirror(attempt, 2);
    EXPECT_TRUE(change.emptyList);
    EXPECT_TRUE(change.append.empty());
    EXPECT_EQ(change.answerEnabled, std::vector<bool>(4, true));
}

// Every face finds its controls by role: the roles that act are there once each, and every
// answer is there, on every window.
TEST(Layouts, EveryWindowHasEachActingRoleOnceAndEveryAnswer)
{
    for (int k = 0; k <= int(WindowKind::About); ++k) {
        const WindowLayout layout = layoutOf(WindowKind(k));
        SCOPED_TRACE(layout.name);
        std::multiset<ControlRole> roles;
        std::set<std::size_t> answers;
        for (const ControlLayout &control : layout.controls) {
            if (control.role == ControlRole::Answer)
                answers.insert(control.choice);
            else if (control.role != ControlRole::None)
                roles.insert(control.role);
        }
        for (ControlRole role : roles)
            EXPECT_EQ(roles.count(role), 1u) << int(role);
        if (auto number = questionNumber(WindowKind(k))) {
            EXPECT_EQ(answers.size(), question(*number).choices.size());
        }
    }
}

// A screen reader names a control that shows no text by a label: every list has one, on its own
// window, with a text to say.
TEST(Layouts, EveryListIsNamedByALabelOfItsWindow)
{
    for (int k = 0; k <= int(WindowKind::About); ++k) {
        const WindowLayout layout = layoutOf(WindowKind(k));
        SCOPED_TRACE(layout.name);
        for (const ControlLayout &control : layout.controls) {
            if (control.kind != ControlKind::List)
                continue;
            const ControlLayout *label = layout.labelOf(control);
            ASSERT_NE(label, nullptr) << control.name;
            EXPECT_EQ(label->kind, ControlKind::Label);
            EXPECT_FALSE(label->text.empty());
        }
        if (auto number = questionNumber(WindowKind(k))) {
            const ControlLayout *list = layout.find(ControlRole::List);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(layout.labelOf(*list)->text, question(*number).prompt);
        }
    }
}

// What each window tells a screen reader when it opens: its name (the questions that show no
// caption too), what it is called (a frame, a dialog) and what it is for, its labels' texts in
// screen order as one passage; what describes its list; and what a choice and a clear say.
TEST(Speech, EachWindowsNameOpeningWordsAndDescriptions)
{
    struct Case {
        WindowKind kind;
        std::string name;
        std::vector<std::string> opening; // in screen order
        std::string list;                 // what describes the list
    };
    const auto descriptions = [](int k) {
        std::vector<std::string> texts = {question(k).prompt};
        texts.insert(texts.end(), question(k).descriptions.begin(), question(k).descriptions.end());
        return texts;
    };
    const std::vector<Case> cases = {
        {WindowKind::Start,
         "Startpage",
         {"Welcome to the testprogram that will help you pass the certifications exams.",
          "How it works it easy. Simple follow the text in top of each question.",
          "Then click the \"Grade\" button.",
          "If succeed. The take \"Next Question\". Else, retake the question.",
          "Simply click on the Korvex logo and start your training."},
         ""},
        {WindowKind::Question1, "First question", {question(1).prompt}, ""},
        {WindowKind::Question2, "Question 2", descriptions(2),
         "Reset. Hang up. Display register. Hangs up modem. Answer. Speaker off/on. Dial. Half - "
         "duplex off."},
        {WindowKind::Question3, "Question 3", descriptions(3),
         "External Cache memory. 387 PIN - Socket 8. 273 PIN - Socket 7. Internal Cache memory. "
         "242 PIN - Slot 1."},
        {WindowKind::Question4, "Question 4", descriptions(4),
         "- 12 Volt. + 5 Volt. - 5 Volt. + 12 Volt."},
        {WindowKind::Question5, "Question 5", descriptions(5),
         "Parallell Transfer With Parity. Disk Mirror and Duplexing. Disk Striping With Parity. "
         "Hamming Code ECC. Independent Data Disks With Shared Parity Disk. Disk Striping "
         "Without Parity."},
        {WindowKind::Question6, "Question 6", {question(6).prompt}, ""},
        {WindowKind::Question7, "Question 7", {question(7).prompt}, ""},
    };
    for (const Case &c : cases) {
        const WindowLayout layout = layoutOf(c.kind);
        SCOPED_TRACE(layout.name);
        EXPECT_EQ(windowName(layout), c.name);
        EXPECT_EQ(windowRole(layout),
                  c.kind == WindowKind::Start ? WindowRole::Plain : WindowRole::Frame);
        EXPECT_EQ(openingTexts(layout), c.opening);
        const ControlLayout *list = layout.find(ControlRole::List);
        EXPECT_EQ(list ? descriptionOf(layout, *list) : "", c.list);
        for (const ControlLayout &control : layout.controls) {
            if (&control != list) {
                // The logo does what no label beside it says.
                EXPECT_EQ(descriptionOf(layout, control),
                          control.kind == ControlKind::Logo ? "Starts the training" : "")
                    << control.name;
            }
        }
    }
    // About, as it is created: a dialog, and every label, the computed title and version
    // included.
    WindowLayout about = layoutOf(WindowKind::About);
    EXPECT_EQ(windowRole(about), WindowRole::Dialog);
    about.controls[3].text = "Trivell";
    about.controls[4].text = "Version 1.0.0";
    const std::vector<std::string> opening = openingTexts(about);
    ASSERT_EQ(opening.size(), 6u);
    EXPECT_EQ(opening[0], "Trivell");
    EXPECT_EQ(opening[1], "Version 1.0.0");
    EXPECT_EQ(opening[2], "Made for Korvex AB");
    EXPECT_EQ(opening[3], "Programmed by: Halvorn");
    EXPECT_EQ(opening[4].rfind("E-mail: ", 0), 0u);
    EXPECT_EQ(opening[5].rfind("Homepage ", 0), 0u);
}

// What names a control that shows no text of its own: the list its label, the logo its
// spoken name, About's icon the title beside it (as the window is created); every other control
// is named by its own text.
TEST(Speech, ControlsWithoutTextOfTheirOwnAreNamed)
{
    WindowLayout about = layoutOf(WindowKind::About);
    for (ControlLayout &control : about.controls)
        if (control.role == ControlRole::Title)
            control.text = "Trivell";
    const WindowLayout start = layoutOf(WindowKind::Start);
    const WindowLayout second = layoutOf(WindowKind::Question2);
    struct Case {
        const WindowLayout *layout;
        ControlRole role;
        std::string name;
    };
    const Case cases[] = {
        {&start, ControlRole::Logo, "Korvex logo"},
        {&about, ControlRole::AboutIcon, "Trivell"},
        {&second, ControlRole::List, question(2).prompt},
        {&start, ControlRole::StartExit, ""},
        {&about, ControlRole::Ok, ""},
        {&second, ControlRole::Grade, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(nameOf(*c.layout, *c.layout->find(c.role)), c.name) << c.layout->name;
}

// The controls a face speaks of beyond their texts, and no others: the logo named and described,
// each list named by its prompt (and described, where the question describes its rows), About's
// icon named after the title.
TEST(Speech, EachWindowSpeaksOfThePicturesAndTheListBeyondTheirTexts)
{
    WindowLayout about = layoutOf(WindowKind::About);
    for (ControlLayout &control : about.controls)
        if (control.role == ControlRole::Title)
            control.text = "Trivell";
    struct Case {
        WindowLayout layout;
        std::vector<std::string> spoken; // name: what names it | what describes it
    };
    const auto list = [](int k, const std::string &described) {
        return "List1: " + question(k).prompt + " | " + described;
    };
    const std::vector<Case> cases = {
        {layoutOf(WindowKind::Start), {"Image5: Korvex logo | Starts the training"}},
        {layoutOf(WindowKind::Question1), {list(1, "")}},
        {layoutOf(WindowKind::Question2),
         {list(2, "Reset. Hang up. Display register. Hangs up modem. Answer. Speaker off/on. "
                  "Dial. Half - duplex off.")}},
        {layoutOf(WindowKind::Question6), {list(6, "")}},
        {about, {"picIcon: Trivell | "}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.layout.name);
        std::vector<std::string> spoken;
        for (const SpokenControl &s : spokenControls(c.layout))
            spoken.push_back(s.control->name + ": " + s.name + " | " + s.description);
        EXPECT_EQ(spoken, c.spoken);
    }
}

TEST(Speech, APassageMakesEachTextASentence)
{
    EXPECT_EQ(passage({"You must know the 6 different RAID types. ", "Hang up", "Go!", "", "Why?"}),
              "You must know the 6 different RAID types. Hang up. Go! Why?");
    EXPECT_EQ(passage({}), "");
}

TEST(Speech, AChoiceSaysItsTextAndPlaceAndAClearSaysTheListIsEmpty)
{
    OrderingQuestion attempt(question(1));
    const std::vector<std::size_t> picks = solvingPicks(question(1));
    attempt.pick(picks[0]);
    EXPECT_EQ(choiceJoined(attempt), "378H, 1 of 6");
    attempt.pick(picks[1]);
    EXPECT_EQ(choiceJoined(attempt), "278H, 2 of 6");
    for (std::size_t i = 2; i < picks.size(); ++i)
        attempt.pick(picks[i]);
    attempt.grade([](const std::string &) {}); // right: the rows stay, every choice comes back
    attempt.pick(picks[0]);
    EXPECT_EQ(choiceJoined(attempt), "378H, 7 of 7") << "past the order, among the list's rows";
    attempt.clear();
    EXPECT_EQ(choiceJoined(attempt), listCleared());
    EXPECT_EQ(listCleared(), "Cleared, the list is empty.");
}

constexpr Colour black{0, 0, 0}, white{255, 255, 255};

TEST(TextColour, ContrastRatioRunsFromOneToTwentyOneWhicheverWayRound)
{
    struct Case {
        Colour a, b;
        double ratio;
    };
    const Case cases[] = {
        {black, white, 21.0},
        {white, black, 21.0},
        {white, white, 1.0},
        {Colour{118, 118, 118}, white, 4.54},  // the lightest grey that reads on white
        {Colour{0, 0, 128}, black, 1.31},      // navy
        {Colour{212, 208, 200}, black, 13.66}, // the classic dialog grey
    };
    for (const Case &c : cases)
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01)
            << int(c.a.red) << "," << int(c.a.green) << "," << int(c.a.blue);
}

// The design's colour where it stands out against the background, else the system's text
// colour for that background; a text without a colour of its own takes the system's.
TEST(TextColour, TheDesignsColourGivesWayWhereItWouldNotStandOut)
{
    const Colour classicGrey{212, 208, 200}, yellow{255, 255, 0};
    struct Case {
        const char *scheme;
        std::optional<Colour> design;
        Colour background, systemText, expected;
    };
    const Case cases[] = {
        {"normal", black, classicGrey, black, black},
        {"normal, a system text of another colour", black, white, Colour{0, 0, 128}, black},
        {"high contrast black", black, black, white, white},
        {"high contrast black, yellow text", black, black, yellow, yellow},
        {"high contrast white", white, white, black, black},
        {"navy background", black, Colour{0, 0, 128}, white, white},
        {"grey just dark enough on white", Colour{118, 118, 118}, white, black,
         Colour{118, 118, 118}},
        {"grey just too light on white", Colour{119, 119, 119}, white, black, black},
        {"no colour of its own, normal", std::nullopt, classicGrey, black, black},
        {"no colour of its own, high contrast", std::nullopt, black, white, white},
    };
    for (const Case &c : cases)
        EXPECT_EQ(textColour(c.design, c.background, c.systemText), c.expected) << c.scheme;
}

// Every font of the designs at the densities of Windows' scale settings, 100 % to 200 %: the
// point size in whole pixels, and "MS Sans Serif" only where its bitmaps have that em height
// (11 px, its 8 pt, at 96 dpi); elsewhere its scalable successor, not its nearest bitmap.
TEST(Fonts, EachDesignFontAtEachDensity)
{
    struct Case {
        FontSpec font;
        int dpi;
        const char *face;
        int pixelHeight;
    };
    const Case cases[] = {
        {msSansSerif825, 96, "MS Sans Serif", 11},
        {msSansSerif825, 120, "Microsoft Sans Serif", 14},
        {msSansSerif825, 144, "Microsoft Sans Serif", 17},
        {msSansSerif825, 168, "Microsoft Sans Serif", 19},
        {msSansSerif825, 192, "Microsoft Sans Serif", 22},
        {arial825, 96, "Arial", 11},
        {arial825, 120, "Arial", 14},
        {arial825, 144, "Arial", 17},
        {arial825, 168, "Arial", 19},
        {arial825, 192, "Arial", 22},
        {arial975, 96, "Arial", 13},
        {arial975, 120, "Arial", 16},
        {arial975, 144, "Arial", 20},
        {arial975, 168, "Arial", 23},
        {arial975, 192, "Arial", 26},
        {arial12, 96, "Arial", 16},
        {arial12, 120, "Arial", 20},
        {arial12, 144, "Arial", 24},
        {arial12, 168, "Arial", 28},
        {arial12, 192, "Arial", 32},
        // Sizes the designs do not use: the bitmaps' own em heights, and the 14 pt one missed.
        {{"MS Sans Serif", 13.5}, 96, "MS Sans Serif", 18},
        {{"MS Sans Serif", 14}, 96, "Microsoft Sans Serif", 19},
        {{"MS Sans Serif", 12}, 192, "MS Sans Serif", 32},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.font.family) + " " + std::to_string(c.font.pointSize) +
                     " pt at " + std::to_string(c.dpi) + " dpi");
        const FontChoice chosen = chooseFont(c.font, c.dpi);
        EXPECT_STREQ(chosen.face, c.face);
        EXPECT_EQ(chosen.pixelHeight, c.pixelHeight);
    }
}

// Where a system lacks the classic dialog face, the successor that the font table chooses for it
// stands in first; for both, faces of Arial's metrics come last.
TEST(Fonts, TheDialogFaceAndItsSuccessorHaveStandInsOfTheirMetrics)
{
    const auto standInsOf = [](const std::string &face) -> std::vector<std::string> {
        for (const StandIns &s : standInFaces())
            if (face == s.face)
                return {s.standIns.begin(), s.standIns.end()};
        return {};
    };
    const FontChoice successor = chooseFont(msSansSerif825, 120); // no bitmap at 14 px
    ASSERT_NE(std::string(successor.face), msSansSerif825.family);
    for (const char *face : {msSansSerif825.family, successor.face}) {
        SCOPED_TRACE(face);
        const std::vector<std::string> standIns = standInsOf(face);
        ASSERT_GE(standIns.size(), 2u);
        EXPECT_EQ(standIns[standIns.size() - 2], "Liberation Sans");
        EXPECT_EQ(standIns.back(), "Arial");
    }
    EXPECT_EQ(standInsOf(msSansSerif825.family).front(), successor.face);
}

// A window made at the system's 96 dpi, dragged from screen to screen: its fonts are chosen again
// on each screen of another density, and only there.
TEST(Fonts, AWindowsFontsAreChosenAgainWhereItIsDrawnAtAnotherDensity)
{
    const struct {
        const char *what;
        int dpi; // drawn at
        bool chosenAgain;
    } steps[] = {
        {"its screen is the system's", 96, false},
        {"to a screen at 150 %", 144, true},
        {"its screen's density reported again", 144, false},
        {"to a screen at 200 %", 192, true},
        {"its screen's density changed to 125 %", 120, true},
        {"back to the first screen", 96, true},
    };
    FontDensity density(96);
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(density.drawnAt(step.dpi), step.chosenAgain);
        EXPECT_EQ(density.dpi(), step.dpi);
    }
}

// What a window needs to show to show every control whole: less than its design's client where
// the design leaves room at the right and the bottom, and each edge where its control ends,
// rounded as the control is placed.
TEST(Layouts, TheControlsExtentEndsAtTheFarthestControls)
{
    const struct {
        WindowKind kind;
        int dpi;
        PixelSize extent;
    } cases[] = {
        {WindowKind::Start, 96, {641, 433}}, // the labels' right edge, Exit's bottom
        {WindowKind::Start, 144, {962, 650}},
        {WindowKind::Question2, 96, {689, 585}},   // the prompt's right edge, Next's bottom
        {WindowKind::Question2, 144, {1034, 878}}, // 12 + 1022 (10215 twips) across
        {WindowKind::About, 96, {377, 228}},       // the separator's end, Useless's bottom
        {WindowKind::About, 120, {472, 285}},
    };
    for (const auto &c : cases) {
        const WindowLayout layout = layoutOf(c.kind);
        SCOPED_TRACE(layout.name + " at " + std::to_string(c.dpi));
        EXPECT_EQ(controlsExtent(layout, c.dpi), c.extent);
        EXPECT_LE(c.extent.width, twipsToPixels(layout.clientWidth, c.dpi));
        EXPECT_LE(c.extent.height, twipsToPixels(layout.clientHeight, c.dpi));
    }
}

// What a label shows is its text: where the text ends short of its box, the box's empty rest
// calls for no scroll bar. The start page at 192 dpi: its labels' boxes end at 1282 px, the
// buttons at 1042.
TEST(Layouts, TheExtentEndsWhereALabelsTextEnds)
{
    const WindowLayout &start = startLayout();
    const struct {
        const char *name;
        PixelSize text; // every label's, as a face draws it
        PixelSize extent;
    } cases[] = {
        {"text short of the box", {1100, 40}, {64 + 1100, 866}},
        {"text as wide as the box", {1218, 40}, {1282, 866}},
        {"text wider and taller than the box: cut at the box", {2000, 400}, {1282, 866}},
        {"no text: nothing shown", {0, 0}, {1042, 866}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(controlsExtent(start, 192, [&](const ControlLayout &) { return c.text; }),
                  c.extent);
    }
    EXPECT_EQ(controlsExtent(start, 192), (PixelSize{1282, 866})) << "boxes, where none is told";
}

// The first text is what a reader meets first: the prompt on a question, the welcome on the
// start page, the title on About.
TEST(View, TheFirstTextIsTheTopmostLabel)
{
    EXPECT_EQ(firstText(startLayout())->name, "Label1");
    EXPECT_EQ(firstText(aboutLayout())->role, ControlRole::Title);
    for (int k = 1; k <= questionCount; ++k) {
        const WindowLayout layout = layoutOf(questionWindow(k));
        EXPECT_EQ(firstText(layout)->text, question(k).prompt) << layout.name;
    }
}

// Where a window too small for its client opens: at the top, and towards its focus only as far
// as its first line stays in view; a focus that fits with the first line comes whole.
TEST(View, AWindowOpensAtItsFirstLineAndTowardsItsFocus)
{
    const PixelSize content{1000, 900};
    const PixelRect line{12, 12, 1000, 30};
    const struct {
        const char *name;
        PixelSize view;
        PixelRect focus;
        ViewPlace place;
    } cases[] = {
        {"everything shown", {1000, 900}, {12, 684, 218, 757}, {0, 0}},
        {"the focus below the view: the first line stays",
         {1000, 650},
         {12, 684, 218, 757},
         {0, 12}},
        {"the focus just below: scrolled to it", {1000, 750}, {12, 684, 218, 757}, {0, 7}},
        {"the focus right of the view", {300, 900}, {600, 100, 700, 130}, {12, 0}},
        {"the focus in view", {1000, 650}, {12, 300, 218, 400}, {0, 0}},
        {"the focus above the first line", {1000, 100}, {0, 0, 50, 10}, {0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ViewPlace place = openingPlace(c.view, content, line, c.focus);
        EXPECT_EQ(place, c.place);
        EXPECT_TRUE(line.top >= place.y && line.left >= place.x) << "the first line in view";
    }
    EXPECT_EQ(firstLine({12, 12, 1000, 170}, 18), (PixelRect{12, 12, 1000, 30}));
    EXPECT_EQ(firstLine({12, 12, 1000, 20}, 18), (PixelRect{12, 12, 1000, 20})) << "cut by its box";
}

// Bringing a control into sight moves the view as little as it takes, and never past the
// content; a control larger than the view shows its top left corner.
TEST(View, ScrollingToAControlMovesAsLittleAsItTakes)
{
    const PixelSize view{400, 300}, content{1000, 900};
    const struct {
        const char *name;
        ViewPlace now;
        PixelRect target;
        ViewPlace place;
    } cases[] = {
        {"in view already", {100, 100}, {150, 150, 200, 200}, {100, 100}},
        {"below", {0, 0}, {10, 500, 60, 540}, {0, 240}},
        {"above", {0, 400}, {10, 100, 60, 140}, {0, 100}},
        {"right", {0, 0}, {700, 10, 800, 40}, {400, 0}},
        {"larger than the view", {0, 0}, {100, 100, 700, 600}, {100, 100}},
        {"beyond the content", {0, 0}, {950, 850, 1200, 1100}, {600, 600}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scrollToShow(c.now, view, content, c.target), c.place);
    }
}

// The keyboard on each window: which control has the focus at open, what Enter presses and
// which button shows the default frame with the focus there and elsewhere, and what Esc presses.
struct KeyCase {
    WindowKind kind;
    const char *focusedAtOpen;
    const char *cancel;    // pressed by Esc; null for nothing
    const char *elsewhere; // another control with the focus (null: no control has it)
    const char *enterThere;
    const char *frameThere;
};

const KeyCase keyCases[] = {
    {WindowKind::Start, "Command2", nullptr, "Command3", "Command3", "Command3"},
    {WindowKind::Start, "Command2", nullptr, "Image5", "Image5", nullptr}, // a picture, no frame
    {WindowKind::Start, "Command2", nullptr, nullptr, nullptr, nullptr},
    {WindowKind::Question1, "Command1", nullptr, "Command4", "Command4", "Command4"},
    {WindowKind::Question1, "Command1", nullptr, "Command6", "Command6", "Command6"},
    {WindowKind::Question4, "Command1", nullptr, "List1", nullptr, nullptr},
    {WindowKind::Question7, "Command1", nullptr, "Command5", "Command5", "Command5"},
    {WindowKind::About, "cmdOK", "cmdOK", "cmdSysInfo", "cmdSysInfo", "cmdSysInfo"},
    {WindowKind::About, "cmdOK", "cmdOK", nullptr, "cmdOK", "cmdOK"},
};

const ControlLayout *named(const WindowLayout &layout, const char *name)
{
    if (!name)
        return nullptr;
    for (const ControlLayout &control : layout.controls)
        if (control.name == name)
            return &control;
    ADD_FAILURE() << layout.name << " has no " << name;
    return nullptr;
}

std::string nameOf(const ControlLayout *control)
{
    return control ? control->name : "nothing";
}

TEST(KeyRoles, FocusDefaultFrameAndCancelOnEachWindow)
{
    for (const KeyCase &c : keyCases) {
        const WindowLayout layout = layoutOf(c.kind);
        SCOPED_TRACE(layout.name + " with the focus on " + (c.elsewhere ? c.elsewhere : "nothing"));
        const ControlLayout *atOpen = initialFocus(layout);
        EXPECT_EQ(nameOf(atOpen), c.focusedAtOpen);
        // From the first moment, the button with the focus shows the default frame.
        EXPECT_EQ(nameOf(defaultFrame(layout, atOpen)), c.focusedAtOpen);
        EXPECT_EQ(nameOf(enterPresses(layout, atOpen)), c.focusedAtOpen);
        EXPECT_EQ(nameOf(cancelButton(layout)), nameOf(named(layout, c.cancel)));
        const ControlLayout *elsewhere = named(layout, c.elsewhere);
        EXPECT_EQ(nameOf(enterPresses(layout, elsewhere)), nameOf(named(layout, c.enterThere)));
        EXPECT_EQ(nameOf(defaultFrame(layout, elsewhere)), nameOf(named(layout, c.frameThere)));
    }
}

// On every window Enter presses the focused button, which shows the default frame; labels and
// lines never take the focus.
TEST(KeyRoles, EnterPressesTheFocusedButtonOnEveryWindow)
{
    for (int k = 0; k <= int(WindowKind::About); ++k) {
        const WindowLayout layout = layoutOf(WindowKind(k));
        SCOPED_TRACE(layout.name);
        for (const ControlLayout &control : layout.controls) {
            SCOPED_TRACE(control.name);
            if (control.kind == ControlKind::Button) {
                EXPECT_TRUE(takesFocus(control.kind));
                EXPECT_EQ(enterPresses(layout, &control), &control);
                EXPECT_EQ(defaultFrame(layout, &control), &control);
            } else if (control.kind == ControlKind::Label || control.kind == ControlKind::Line ||
                       control.kind == ControlKind::Icon) {
                EXPECT_FALSE(takesFocus(control.kind));
            }
        }
    }
}

// Where a window's frame first goes, worked out by hand: the About window's client at its
// place (2340 and 1935 twips from the screen's corner), any other's at the screen's origin,
// and each frame then moved inside the work area, no larger than it.
TEST(Placement, TheClientStandsAtItsPlaceAndTheFrameInsideTheWorkArea)
{
    struct Case {
        const char *what;
        WindowKind kind;
        int dpi;
        FrameMargins frame;
        ScreenRect workArea;
        ScreenRect expected;
    };
    const Case cases[] = {
        // 382 x 237 pixels at 156, 129.
        {"About at its place",
         WindowKind::About,
         96,
         {4, 30, 4, 4},
         {0, 0, 1920, 1040},
         {152, 99, 542, 370}},
        // 573 x 356 pixels at 234, 194.
        {"About at 144 dpi",
         WindowKind::About,
         144,
         {6, 45, 6, 6},
         {0, 0, 1920, 1040},
         {228, 149, 813, 556}},
        {"About moved in",
         WindowKind::About,
         96,
         {4, 30, 4, 4},
         {0, 0, 500, 300},
         {110, 29, 500, 300}},
        {"About larger than the screen",
         WindowKind::About,
         96,
         {4, 30, 4, 4},
         {0, 0, 320, 200},
         {0, 0, 320, 200}},
        {"About beside a taskbar",
         WindowKind::About,
         96,
         {4, 30, 4, 4},
         {200, 0, 1920, 1080},
         {200, 99, 590, 370}},
        // 686 x 558 pixels.
        {"the start page",
         WindowKind::Start,
         96,
         {8, 31, 8, 8},
         {0, 0, 1920, 1040},
         {0, 0, 702, 597}},
        {"the start page beside a taskbar",
         WindowKind::Start,
         96,
         {8, 31, 8, 8},
         {60, 40, 1920, 1080},
         {60, 40, 762, 637}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(openingFrame(layoutOf(c.kind), c.dpi, c.frame, c.workArea), c.expected) << c.what;
}

} // namespace
} // namespace trivell::design
