// The shell every face shares, against a face that shows nothing: what each command of each
// window does, the windows' lifecycle and the end, which window takes the keyboard, and the
// launcher's outcomes. What arrives while a message box is up is the scenario table's, on each
// face (tests/ui/walk/Scenarios.cpp). Runs natively and under Wine.
#include "FailingFace.h"
#include "FakeFace.h"
#include "FakePlatform.h"

#include "core/Catalogue.h"
#include "core/PickOrder.h"
#include "core/QuizFlow.h"
#include "sysinfo/SystemInfoLauncher.h"
#include "ui/design/AppTexts.h"
#include "ui/shell/AppShell.h"

#include <gtest/gtest.h>

#include <exception>
#include <new>
#include <stdexcept>

namespace trivell::shell {
namespace {

using design::applicationTitle;
using design::cannotGoOnText;
using design::layoutOf;

using testing::FakeFace;
using testing::FakeWindow;

// Held as a std::string so the tables below can list it among Texts and compare it with what a box
// showed.
const std::string unavailable(sysinfo::unavailableMessage);

// A running program on the fake face, with a scripted platform for the launcher.
struct Running {
    Running() = default;
    // With these windows opened, in this order: the last is active.
    explicit Running(const std::vector<WindowKind> &opened)
    {
        // FakeWindow::show gives the shown window the keyboard, so each opening takes it from the
        // one before. With {Q1, About} the About window ends up active, with {About, Q1} the
        // question does.
        for (WindowKind kind : opened)
            open(kind);
    }

    // The order of these members matters. The shell is built last because it takes the face and
    // the platform, and it is destroyed first because its windows write "delete ..." into the
    // face's log as they go.
    FakeFace face;
    // A plain pointer, so that a test can script the platform. The unique_ptr on the next line
    // takes ownership, so the pointer is not deleted here and must not be used once the shell is
    // gone.
    sysinfo::testing::FakePlatform *platform = new sysinfo::testing::FakePlatform;
    AppShell shell{face, std::unique_ptr<sysinfo::PlatformServices>(platform)};

    FakeWindow &open(WindowKind kind)
    {
        shell.showWindow(kind);
        return window(kind);
    }
    // The window must be open: the shell gives null for a closed one, and this dereferences what
    // it gets. The cast holds because the shell's windows here all come from
    // FakeFace::createWindow.
    FakeWindow &window(WindowKind kind) { return *static_cast<FakeWindow *>(shell.window(kind)); }

    std::vector<WindowKind> openKinds() const
    {
        std::vector<WindowKind> open;
        // Counts up to About, so a kind placed after About in the enum would be missed. The result
        // is in enum order, whatever the order of opening, and the expected lists must be written
        // that way: {Q1, About}. A window that is closed but not yet deleted does not count, as
        // the shell no longer gives it out.
        for (int k = 0; k <= int(WindowKind::About); ++k)
            if (shell.window(WindowKind(k)))
                open.push_back(WindowKind(k));
        return open;
    }

    // Picks through the window's own Answer events, as a user would, so question k's window must
    // be open. It adds to whatever has been picked already and does not grade.
    void solve(int k)
    {
        FakeWindow &q = window(questionWindow(k));
        for (std::size_t choice : solvingPicks(question(k)))
            q.use(ControlRole::Answer, choice);
    }

    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const FakeFace::Box &box : face.boxes)
            texts.push_back(box.text);
        return texts;
    }
};

using Kinds = std::vector<WindowKind>;
using Texts = std::vector<std::string>;
constexpr WindowKind Start = WindowKind::Start, About = WindowKind::About,
                     Q1 = WindowKind::Question1, Q2 = WindowKind::Question2,
                     Q4 = WindowKind::Question4, Q7 = WindowKind::Question7;

TEST(Shell, EveryCommandOfEveryWindowDoesWhatItsWindowSays)
{
    struct Case {
        const char *what;
        Kinds opened;                       // in this order
        std::function<void(Running &)> act; // what the user does
        Kinds open;                         // afterwards
        Texts messages;
        // False unless a row says otherwise, so only the rows that end the program spell it out.
        bool ended = false;
    };
    // The returned function outlives this call, so it copies the kind, the role and the choice. It
    // looks the window up when it runs, because each case has a Running of its own that does not
    // exist yet while the table is built.
    const auto use = [](WindowKind kind, ControlRole role, std::size_t choice = 0) {
        return [=](Running &p) { p.window(kind).use(role, choice); };
    };
    // For question windows only: questionNumber has no number to give for the start page or About,
    // and its result is dereferenced unchecked.
    const auto solvedThen = [](WindowKind kind, ControlRole role) {
        return [=](Running &p) {
            p.solve(*questionNumber(kind));
            p.window(kind).use(role);
        };
    };
    const std::vector<Case> cases = {
        {"the logo", {Start}, use(Start, ControlRole::Logo), {Q1}, {}},
        {"start page Exit", {Start}, use(Start, ControlRole::StartExit), {}, {}, true},
        {"?????",
         {Start},
         use(Start, ControlRole::Unassigned),
         {Start},
         {std::string(messages::unassignedButton)}},
        {"start page frame", {Start}, [](Running &p) { p.window(Start).close(); }, {}, {}, true},
        {"Grade, right", {Q4}, solvedThen(Q4, ControlRole::Grade), {Q4}, {"Yes!"}},
        {"Grade, empty", {Q4}, use(Q4, ControlRole::Grade), {Q4}, {question(4).failureMessage}},
        {"Next, unsolved", {Q1}, use(Q1, ControlRole::Forward), {Q1}, {}},
        {"Next, solved", {Q1}, solvedThen(Q1, ControlRole::Forward), {Q2}, {}},
        {"Restart, solved", {Q7}, solvedThen(Q7, ControlRole::Forward), {Q1}, {}},
        {"Previous on question 1",
         {Q1},
         use(Q1, ControlRole::Previous),
         {Q1},
         {std::string(messages::firstQuestion)}},
        {"Previous on question 2", {Q2}, use(Q2, ControlRole::Previous), {Q1}, {}},
        {"Exit on question 2", {Q2}, use(Q2, ControlRole::Exit), {Q2}, {question(2).exitMessage}},
        {"Exit on question 7", {Q7, About}, use(Q7, ControlRole::Exit), {}, {}, true},
        {"File/Exit",
         {Q1, About},
         [](Running &p) { p.window(Q1).useMenu(MenuRole::FileExit); },
         {},
         {},
         true},
        {"Info/About",
         {Q1},
         [](Running &p) { p.window(Q1).useMenu(MenuRole::About); },
         {Q1, About},
         {}},
        {"I've got it", {Q1, About}, use(About, ControlRole::Ok), {Q1}, {}},
        {"About's close box", {Q1, About}, [](Running &p) { p.window(About).close(); }, {Q1}, {}},
        {"Useless, no tool", {About}, use(About, ControlRole::SysInfo), {About}, {unavailable}},
        {"question 1's frame, About open",
         {Q1, About},
         [](Running &p) { p.window(Q1).close(); },
         {About},
         {}},
        {"a label", {Q2}, use(Q2, ControlRole::None), {Q2}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh program for each row. run() is not called, since it would open the start page
        // too, and the row's own windows are to be the only ones.
        Running p(c.opened);
        c.act(p);
        EXPECT_EQ(p.openKinds(), c.open);
        EXPECT_EQ(p.messages(), c.messages);
        EXPECT_EQ(p.shell.hasEnded(), c.ended);
        // Counts the calls rather than asking whether there was one, so a command that ended the
        // loop twice would fail here even though hasEnded() looked right.
        EXPECT_EQ(p.face.loopsEnded, c.ended ? 1 : 0);
    }
}

TEST(Shell, AQuestionWindowMirrorsItsAttempt)
{
    Running p;
    FakeWindow &q6 = p.open(WindowKind::Question6);
    q6.use(ControlRole::Answer, 3); // "Com1, Com3"
    q6.use(ControlRole::Answer, 3); // already picked: nothing
    q6.use(ControlRole::Answer, 5); // "Floppy Disk Controller"
    EXPECT_EQ(q6.rows, (Texts{"Serial Port 1", "FDD"}));
    // Choices 3 and 5 are taken, so those two buttons are off and the other six stay on. The
    // second use of 3 added no row, which is why two rows stand for three clicks.
    EXPECT_EQ(q6.answerEnabled,
              (std::vector<bool>{true, true, true, false, true, false, true, true}));
    EXPECT_EQ(p.shell.attempt(6)->answers(), q6.rows);

    std::vector<std::string> rowsWhileShown;
    // Copies the rows while the box is up, because the wrong grade empties the list as soon as the
    // box is gone and a look afterwards could not tell when that happened.
    p.face.whileShown = [&](const FakeFace::Box &) { rowsWhileShown = q6.rows; };
    q6.use(ControlRole::Grade);
    EXPECT_EQ(rowsWhileShown, (Texts{"Serial Port 1", "FDD"})) << "graded rows stay up";
    EXPECT_TRUE(q6.rows.empty());
    EXPECT_EQ(q6.answerEnabled, std::vector<bool>(8, true));

    // Starts from the empty list the wrong grade left behind. This time the grade is right and the
    // rows stay, so the next pick lands below them and the count is the expected answers plus one.
    // Clear then takes graded and new rows alike.
    p.solve(6);
    q6.use(ControlRole::Grade);
    q6.use(ControlRole::Answer, 0); // rows go on below the graded ones
    EXPECT_EQ(q6.rows.size(), question(6).expected.size() + 1);
    q6.use(ControlRole::Clear);
    EXPECT_TRUE(q6.rows.empty());
    EXPECT_EQ(q6.answerEnabled, std::vector<bool>(8, true));
}

// A screen reader hears each choice that joins the list and each clear, once the window shows
// it; a pick of a choice already taken and a grade say nothing (the grade's box speaks).
TEST(Shell, AChoiceAndAClearAreAnnouncedOnTheirWindow)
{
    Running p;
    FakeWindow &q6 = p.open(WindowKind::Question6);
    q6.use(ControlRole::Answer, 3); // "Com1, Com3"
    q6.use(ControlRole::Answer, 3); // already picked: nothing changes, nothing is said
    q6.use(ControlRole::Answer, 5); // "Floppy Disk Controller"
    q6.use(ControlRole::Grade);
    q6.use(ControlRole::Answer, 0);
    q6.use(ControlRole::Clear);
    // The number is the place in the current attempt. The wrong grade between the second and the
    // third announcement emptied the list, so the System Timer is 1 of 8 again and not 3 of 8.
    EXPECT_EQ(q6.announced, (Texts{"Serial Port 1, 1 of 8", "FDD, 2 of 8", "System Timer, 1 of 8",
                                   "Cleared, the list is empty."}));
}

TEST(Shell, AMoveShowsTheTargetFirstAndDeletesTheSourceOnceTheLoopIsIdle)
{
    Running p;
    // run() opens the start page, which gives the first two entries of the log below.
    p.shell.run();
    FakeWindow &start = p.window(Start);
    start.use(ControlRole::Logo);
    // The target is shown before the source is hidden, so there is no moment without a visible
    // window. Hiding the start page does not disturb the keyboard either, as Quest1 took it when
    // it was shown.
    EXPECT_EQ(p.face.log, (Texts{"create Startpage", "show Startpage", "create Quest1",
                                 "show Quest1", "hide Startpage"}));
    // The click is still being handled by the start page when the move happens, so deleting it
    // there would pull the window away under its own handler. The deletion is left to an idle task
    // instead, and until that runs the reference `start` can still be used.
    EXPECT_EQ(p.face.find("Startpage"), &start) << "hidden, not yet deleted";
    start.use(ControlRole::StartExit); // a late click on the closed window
    EXPECT_FALSE(p.shell.hasEnded());
    p.face.runIdleTasks();
    EXPECT_EQ(p.face.find("Startpage"), nullptr);
    EXPECT_EQ(p.face.log.back(), "delete Startpage");
}

TEST(Shell, NoWindowIsDeletedWhileACommandOrABoxIsRunning)
{
    Running p;
    p.open(About);
    FakeWindow &q2 = p.open(Q2);
    // Runs the idle tasks while Exit's box is up, as a box with an event loop of its own could.
    // The deletion of the About window comes due inside both the box and question 2's command, and
    // has to be put off without being lost.
    p.face.whileShown = [&](const FakeFace::Box &) {
        p.shell.closeWindow(About); // not from a command: nothing refuses it
        p.face.runIdleTasks();
        EXPECT_NE(p.face.find("frmAbout"), nullptr) << "deleted under the box";
    };
    q2.use(ControlRole::Exit);
    // The box and the command are over, but deletion still needs an idle turn. The next
    // runIdleTasks() gives it one, which shows that the attempt made under the box did not use up
    // the request.
    EXPECT_NE(p.face.find("frmAbout"), nullptr);
    p.face.runIdleTasks();
    EXPECT_EQ(p.face.find("frmAbout"), nullptr);
}

TEST(Shell, OneAboutWindowBroughtToTheFrontAndTheEndOnce)
{
    Running p;
    FakeWindow &q1 = p.open(Q1);
    q1.useMenu(MenuRole::About);
    FakeWindow &about = p.window(About);
    // Showing the About window gave it the keyboard. Handing it back to the question by hand gives
    // the second About command something to change, so isActive() below proves that the window was
    // brought to the front.
    p.face.active = &q1;
    q1.useMenu(MenuRole::About);
    EXPECT_EQ(&p.window(About), &about);
    EXPECT_EQ(std::count(p.face.log.begin(), p.face.log.end(), "create frmAbout"), 1);
    EXPECT_EQ(p.face.log.back(), "front frmAbout");
    EXPECT_TRUE(about.isActive());

    q1.useMenu(MenuRole::FileExit);
    EXPECT_EQ(p.face.loopsEnded, 1);
    // Both calls come after the end and must do nothing. The two windows are only hidden so far,
    // so `q1` and `about` stay valid until the idle tasks run.
    p.shell.endProgram();
    p.shell.closeWindow(Q1);
    EXPECT_EQ(p.face.loopsEnded, 1) << "the program ends once";
    EXPECT_FALSE(q1.visible);
    EXPECT_FALSE(about.visible);
    p.face.runIdleTasks();
    EXPECT_TRUE(p.face.windows.empty());
}

TEST(Shell, WhoTakesTheKeyboardAfterACloseOrABox)
{
    struct Case {
        const char *what;
        Kinds opened; // the last is active
        std::function<void(Running &)> act;
        // Empty means that the row does not look at boxes.
        std::string owner; // of the box, if one came up
        WindowKind active;
    };
    // The fake face does not do the shell's work here. Hiding the active window leaves nobody with
    // the keyboard, and after a box the face gives it back to whoever had it before. So in the row
    // where About's command raises the box while the question is active, About ends up active only
    // if the shell activates the owner.
    const std::vector<Case> cases = {
        {"the About window closes: the question takes it",
         {Q1, About},
         [](Running &p) { p.window(About).use(ControlRole::Ok); },
         "",
         Q1},
        {"an inactive window closes: the active one keeps it",
         {Q1, About},
         [](Running &p) { p.window(Q1).close(); },
         "",
         About},
        {"a move: the new question",
         {About, Q1},
         [](Running &p) {
             p.solve(1);
             p.window(Q1).use(ControlRole::Forward);
         },
         "",
         Q2},
        {"the box of the About window's command, with the question active",
         {About, Q1},
         [](Running &p) { p.window(About).use(ControlRole::SysInfo); },
         "frmAbout",
         About},
        {"a box from outside any command: the active window's",
         {About, Q2},
         [](Running &p) { p.shell.showMessage("text"); },
         "Quest2",
         Q2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Running p(c.opened);
        c.act(p);
        if (!c.owner.empty()) {
            ASSERT_EQ(p.face.boxes.size(), 1u);
            EXPECT_EQ(p.face.boxes[0].owner, c.owner);
        }
        // Stops the case here if the window is closed, since window() on the next line would
        // dereference null.
        ASSERT_NE(p.shell.window(c.active), nullptr);
        EXPECT_TRUE(p.window(c.active).isActive());
    }
}

TEST(Shell, WhileABoxIsUpItKeepsTheKeyboard)
{
    struct Case {
        const char *what;
        WindowKind taking; // takes the keyboard while the box of Q1's Grade is up
    };
    const std::vector<Case> cases = {
        {"its own window, clicked", Q1},
        {"another window, activated", About},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Running p({About, Q1});
        std::vector<std::string> whileUp;
        p.face.whileShown = [&](const FakeFace::Box &) {
            // The fake window makes itself active first and then reports the activation. The shell
            // answers with bringMessageToFront, which leaves `active` null, and that call is the
            // last entry in the log.
            p.window(c.taking).takeKeyboard();
            EXPECT_EQ(p.face.active, nullptr) << "the box has the keyboard again";
            whileUp.assign(p.face.log.end() - 1, p.face.log.end());
        };
        p.window(Q1).use(ControlRole::Grade);
        EXPECT_EQ(whileUp, Texts{"box to front"});
        EXPECT_TRUE(p.window(Q1).isActive()) << "the box's window has it once the box is gone";
    }
    Running p({Q1});
    // takeKeyboard() logs nothing itself, so an unchanged log means that the shell made no logged
    // call in answer to the activation.
    const std::size_t before = p.face.log.size();
    p.window(Q1).takeKeyboard();
    EXPECT_EQ(p.face.log.size(), before) << "without a box nothing more happens";
    EXPECT_TRUE(p.window(Q1).isActive());
}

// The shell tells every open window to wait while a box is up, except the box's owner, which
// waits through the box; each one told takes input again once the box is gone, however it went.
TEST(Shell, EveryOpenWindowWaitsWhileABoxIsUpAndTakesInputAgainAfter)
{
    struct Case {
        const char *what;
        std::function<void(Running &)> act; // with About and Q1 open, Q1 active
        std::function<void(Running &)> whileUp = {};
        std::string failing = {}; // a window's call that fails
        Texts boxes;              // owners, in order
        // Every wait and input call in order, including one that fails, since FakeWindow records
        // the call before it throws.
        Texts waits;
    };
    const auto grade = [](Running &p) { p.window(Q1).use(ControlRole::Grade); };
    const auto unowned = [](Running &p) {
        // With no active window and no command running, the shell finds no owner for the box, so
        // both windows have to be told to wait.
        p.face.active = nullptr; // the keyboard is in another program
        p.shell.showMessage("unowned");
    };
    const Texts aboutWaitsAndGoes{"wait frmAbout", "input frmAbout"};
    // Two rounds: one for the box that was asked for, and one for the box that says the program
    // cannot go on. A window whose wait call failed is still told to take input again, because the
    // call may have taken effect before it threw, as it does in FakeWindow.
    const Texts twice{"wait frmAbout", "input frmAbout", "wait frmAbout", "input frmAbout"};
    const std::vector<Case> cases = {
        {"a box of a window's command", grade, {}, "", {"Quest1"}, aboutWaitsAndGoes},
        {"a box with no owner",
         unowned,
         {},
         "",
         {"none"},
         {"wait Quest1", "wait frmAbout", "input Quest1", "input frmAbout"}},
        // Then the program cannot go on, and says so in a box of its own.
        {"the box fails",
         grade,
         [](Running &p) {
             // Throws under the first box only. The face lists a box before it runs this, so the
             // size is 1 for the grade's box and 2 for the closing message, which must get
             // through.
             if (p.face.boxes.size() == 1)
                 throw std::runtime_error("no box");
         },
         "",
         {"Quest1", "Quest1"},
         twice},
        {"a window cannot wait", grade, {}, "wait frmAbout", {"Quest1"}, twice},
        {"a window cannot take input again",
         grade,
         {},
         "input frmAbout",
         {"Quest1", "Quest1"},
         twice},
        {"the program must end while it is up",
         grade,
         [](Running &p) { p.face.programEvents->sessionEnding(); },
         "",
         {"Quest1"},
         aboutWaitsAndGoes},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Running p({About, Q1});
        p.face.failing = c.failing;
        p.face.whileShown = [&](const FakeFace::Box &box) {
            for (const FakeWindow *window : p.face.windows) {
                if (window->visible) {
                    // Exactly one of the two must hold. For a grade, Quest1 owns the box and is
                    // not told, while frmAbout is told and does not own it. With the owner "none",
                    // every visible window must have been told. Hidden windows are closed ones
                    // awaiting deletion and are passed over.
                    EXPECT_NE(window->waiting, box.owner == window->layout.name)
                        << window->layout.name << " waits, by the box or told";
                }
            }
            if (c.whileUp)
                c.whileUp(p);
        };
        c.act(p);
        Texts owners;
        for (const FakeFace::Box &box : p.face.boxes)
            owners.push_back(box.owner);
        EXPECT_EQ(owners, c.boxes);
        EXPECT_EQ(p.face.waits, c.waits);
        // Covers the windows that the end of the program has hidden but not yet deleted. They too
        // must have been released.
        for (const FakeWindow *window : p.face.windows)
            EXPECT_FALSE(window->waiting) << window->layout.name;
    }
}

TEST(Shell, TheAboutWindowIsCreatedWithItsComputedTexts)
{
    Running p;
    // FakeWindow refers to the layout it was created with, so these are the texts the face was
    // handed, already filled in when the window was made.
    const WindowLayout &layout = p.open(About).layout;
    EXPECT_EQ(layout.caption, "About Trivell");
    EXPECT_EQ(layout.find(ControlRole::Title)->text, applicationTitle());
    EXPECT_EQ(layout.find(ControlRole::Version)->text, "Version 1.0.0");
}

TEST(Shell, UselessStartsTheToolOrSaysItCannot)
{
    using sysinfo::toolRecord::toolKey;
    using sysinfo::toolRecord::toolValue;
    struct Case {
        const char *what;
        std::string recorded; // the tool's command, if any
        bool startable;
        // For one click. The command is used twice below, so the platform must have started twice
        // this many, and each expected message must come up twice.
        std::size_t started;
        Texts messages;
    };
    const std::vector<Case> cases = {
        {"recorded and there", "C:\\Tools\\msinfo32.exe", true, 1, {}},
        {"recorded, will not start", "C:\\Tools\\msinfo32.exe", false, 0, {unavailable}},
        {"not recorded", "", true, 0, {unavailable}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Running p;
        // An empty command stands for no record at all: no value is stored, so the launcher meets
        // a missing entry and not an empty one.
        if (!c.recorded.empty())
            p.platform->values[{toolKey, toolValue}] = c.recorded;
        if (!c.startable)
            p.platform->unstartable.insert(c.recorded);
        FakeWindow &about = p.open(About);
        about.use(ControlRole::SysInfo);
        about.use(ControlRole::SysInfo); // and again: nothing was left behind
        EXPECT_EQ(p.platform->started.size(), 2 * c.started);
        Texts twice = c.messages;
        twice.insert(twice.end(), c.messages.begin(), c.messages.end());
        EXPECT_EQ(p.messages(), twice);
        for (const FakeFace::Box &box : p.face.boxes)
            EXPECT_EQ(box.owner, "frmAbout");
        EXPECT_EQ(p.openKinds(), Kinds{About});
    }
}

// Memory that runs out while the tool is looked for is no missing tool: the program cannot go on.
TEST(Shell, AFaultOfTheProgramInTheLauncherEndsIt)
{
    Running p;
    // Makes the platform's reading of a value throw. The expected text is the one for a program
    // that cannot go on, not `unavailable`, so the launcher must let this failure through to the
    // shell.
    p.platform->throws[sysinfo::testing::FakePlatform::Call::ReadValue] =
        std::make_exception_ptr(std::bad_alloc());
    p.open(About).use(ControlRole::SysInfo);
    EXPECT_EQ(p.messages(), Texts{cannotGoOnText()});
    EXPECT_TRUE(p.shell.hasFailed());
    EXPECT_TRUE(p.shell.hasEnded());
}

// Windows ends the session, or closes the program for an update, while a grade's box is up: the
// program ends at once, and nothing takes the keyboard once the box goes.
TEST(Shell, TheEndOfTheSessionEndsTheProgramAtOnceEvenUnderABox)
{
    // Outside the block, so that it outlives the shell and can be asked afterwards whether the
    // shell took itself off as the receiver of program events.
    FakeFace face;
    {
        AppShell shell(face, std::make_unique<sysinfo::testing::FakePlatform>());
        ASSERT_EQ(face.programEvents, &shell);
        shell.showWindow(About);
        shell.showWindow(Q4);
        auto &q4 = *static_cast<FakeWindow *>(shell.window(Q4));
        q4.use(ControlRole::Answer, solvingPicks(question(4))[1]);
        std::size_t endedAt = 0;
        face.whileShown = [&](const FakeFace::Box &) {
            face.programEvents->sessionEnding();
            // Taken once the end has been carried out. Any later show, activate or delete would
            // lengthen the log, so the comparison after Grade covers the idle tasks run under the
            // box as well as the shell's steps after it.
            endedAt = face.log.size();
            EXPECT_EQ(face.loopsEnded, 1);
            EXPECT_EQ(shell.window(Q4), nullptr);
            EXPECT_EQ(shell.window(About), nullptr);
            EXPECT_TRUE(std::none_of(face.windows.begin(), face.windows.end(),
                                     [](const FakeWindow *w) { return w->visible; }));
            face.runIdleTasks();
            EXPECT_EQ(face.windows.size(), 2u) << "deleted under the box";
        };
        q4.use(ControlRole::Grade);
        ASSERT_EQ(face.boxes.size(), 1u);
        EXPECT_EQ(face.log.size(), endedAt) << "nothing shown or activated after the end";
        face.programEvents->sessionEnding();
        EXPECT_EQ(face.loopsEnded, 1) << "the program ends once";
        face.runIdleTasks();
        EXPECT_TRUE(face.windows.empty());
    }
    EXPECT_EQ(face.programEvents, nullptr) << "the shell is gone";
}

// A program whose face fails where it is told to.
struct Failing {
    FakeFace face;
    // Two sources of faults work together: this one fails the n-th createWindow call, while
    // `face.failing` fails a window's call by its name. It also owns the relays the windows report
    // to, so it is declared before the shell and outlives the windows.
    testing::FailingFace failing{face};
    AppShell shell{failing, std::make_unique<sysinfo::testing::FakePlatform>()};

    FakeWindow &window(WindowKind kind) { return *static_cast<FakeWindow *>(shell.window(kind)); }
    void solve(int k)
    {
        for (std::size_t choice : solvingPicks(question(k)))
            window(questionWindow(k)).use(ControlRole::Answer, choice);
    }
};

// Whatever fails, and wherever: the user is told once, in the program's own words, every window
// goes, and the event loop ends, once. Nothing opens afterwards, and nothing is left.
TEST(Shell, WhenSomethingFailsTheUserIsToldOnceAndTheProgramEnds)
{
    struct Case {
        const char *what;
        // Counts the windows in the order they are asked for: 1 is the start page that run()
        // opens, 2 is question 1 after the logo, and 3 is whatever the case opens next. 0 fails
        // none.
        int failWindowAt = 0;
        std::string failing;                // a window's call that fails (FakeFace::failing)
        std::function<void(Failing &)> act; // after run()
        Texts messages;                     // before the one that says the program ends
        std::string owner;                  // of that one
    };
    const auto logo = [](Failing &p) { p.window(Start).use(ControlRole::Logo); };
    const auto about = [logo](Failing &p) {
        logo(p);
        p.window(Q1).useMenu(MenuRole::About);
    };
    // The last box belongs to the window whose command was running, not to the one that failed to
    // open: when question 2 cannot be created, the owner is Quest1. The first case has no window
    // yet, so its owner is "none".
    const std::vector<Case> cases = {
        {"the start page cannot be created", 1, "", [](Failing &) {}, {}, "none"},
        {"question 1 cannot be created", 2, "", logo, {}, "Startpage"},
        {"the About window cannot be created", 3, "", about, {}, "Quest1"},
        {"question 2 cannot be created",
         3,
         "",
         [logo](Failing &p) {
             logo(p);
             p.solve(1);
             p.window(Q1).use(ControlRole::Forward);
         },
         {},
         "Quest1"},
        // Inside the shell's handling of a click, a close and a menu item.
        {"a click's handler fails", 0, "show Quest1", logo, {}, "Startpage"},
        {"a close's handler fails",
         0,
         "activate Quest1",
         [about](Failing &p) {
             about(p);
             p.window(About).close();
         },
         {},
         "frmAbout"},
        {"a menu's handler fails", 0, "show frmAbout", about, {}, "Quest1"},
        {"a window's own handler fails",
         0,
         "",
         [](Failing &p) { p.window(Start).events.failed(); },
         {},
         "Startpage"},
        {"what the face ran for the whole program fails",
         0,
         "",
         [](Failing &p) { p.face.programEvents->failed(); },
         {},
         "Startpage"},
        {"it fails again while the user is told",
         0,
         "",
         [](Failing &p) {
             // Reports a second failure from inside the closing message itself. It must not raise
             // another box, or the user would be told twice.
             p.face.whileShown = [&p](const FakeFace::Box &) { p.window(Start).events.failed(); };
             p.window(Start).events.failed();
         },
         {},
         "Startpage"},
        {"a box cannot be shown",
         0,
         "",
         [](Failing &p) {
             // The counter lives in the function object, hence `mutable`. Only the first box
             // throws, so the closing message can be shown. The failed box still counts among the
             // boxes, which is why its text is in the row's messages.
             p.face.whileShown = [shown = 0](const FakeFace::Box &) mutable {
                 if (shown++ == 0)
                     throw std::runtime_error("no box");
             };
             p.window(Start).use(ControlRole::Unassigned);
         },
         {std::string(messages::unassignedButton)},
         "Startpage"},
        {"a handler fails while a box is up",
         0,
         "",
         [](Failing &p) {
             p.face.whileShown = [&p](const FakeFace::Box &box) {
                 // Leaves the closing message alone, so the failure is reported only under the
                 // unassigned button's box, and the closing message has to follow that box.
                 if (box.text != cannotGoOnText())
                     p.window(Start).events.failed();
             };
             p.window(Start).use(ControlRole::Unassigned);
         },
         {std::string(messages::unassignedButton)},
         "Startpage"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Failing p;
        // Both faults are set before run(), because the first case needs the start page's creation
        // to fail.
        p.failing.failWindowAt = c.failWindowAt;
        p.face.failing = c.failing;
        p.shell.run();
        c.act(p);
        EXPECT_EQ(p.face.escaped, 0) << "the shell takes every failure itself";
        Texts told = c.messages;
        told.push_back(cannotGoOnText());
        // Stops the case if the counts differ, since the loop below indexes the boxes by the
        // expected texts.
        ASSERT_EQ(p.face.boxes.size(), told.size());
        for (std::size_t i = 0; i < told.size(); ++i)
            EXPECT_EQ(p.face.boxes[i].text, told[i]);
        EXPECT_EQ(p.face.boxes.back().owner, c.owner);
        EXPECT_EQ(p.face.loopsEnded, 1);
        EXPECT_TRUE(p.shell.hasEnded());
        EXPECT_TRUE(p.shell.hasFailed());
        EXPECT_FALSE(p.shell.messageShown());
        for (FakeWindow *window : p.face.windows)
            EXPECT_FALSE(window->visible) << window->layout.name;

        // Nothing opens or runs any more, and once the loop is idle nothing is left.
        p.shell.showWindow(Q1);
        // The closed windows still exist, as no idle task has run, so late clicks can be played on
        // them. The shell must ignore them: the unassigned button would otherwise raise a box and
        // change the count.
        for (FakeWindow *window : p.face.windows)
            window->use(ControlRole::Unassigned);
        EXPECT_EQ(p.face.boxes.size(), told.size());
        p.face.runIdleTasks();
        EXPECT_TRUE(p.face.windows.empty());
    }
}

// A window whose handler fails while the face is still making it (a message the system sends
// during its creation): it never shows, and nothing is left of it.
TEST(Shell, AWindowThatFailsWhileItIsMadeNeverOpens)
{
    Failing p;
    // Question 1 is the second window asked for. FailingFace reports the failure after the fake
    // window exists but before the shell has received it, so the shell has to remember the failure
    // until createWindow returns.
    p.failing.failWhileMadeAt = 2;
    p.shell.run();
    p.window(Start).use(ControlRole::Logo);
    // There is no "show Quest1", and its deletion is logged without an idle turn, unlike that of a
    // window that has been open. The start page is only hidden here and goes with the idle tasks
    // below.
    EXPECT_EQ(p.face.log,
              (Texts{"create Startpage", "show Startpage", "create Quest1",
                     "message " + cannotGoOnText(), "hide Startpage", "end", "delete Quest1"}));
    EXPECT_EQ(p.shell.window(Q1), nullptr);
    p.face.runIdleTasks();
    EXPECT_TRUE(p.face.windows.empty());
}

} // namespace
} // namespace trivell::shell
