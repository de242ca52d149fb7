/*
 * Turns the abstract actions of a walk or scenario into real Qt input on a running QtProgram, and
 * reads back what its windows show. Access keys and accessibility presses click later, so their
 * clicks are put in m_pending first and waited for before the action returns. A box raised on the
 * way re-enters the driver through m_boxes.whileShown, which runs the late command, waits for
 * clicks still pending and then records the box. restart has to come before any other call that
 * touches a window, since m_program is empty until then.
 */
#include "QtDriver.h"

#include "FakePlatform.h"

#include "core/Catalogue.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QWindow>

#include <algorithm>
#include <map>

namespace trivell::qt::testing {
namespace {

using walk::Action;
using walk::Input;

// The design's control of that role (and choice) on the window.
const design::ControlLayout *designOf(WindowKind kind, design::ControlRole role, std::size_t choice)
{
    // Built on the first call and kept for the rest of the run, so the pointers handed out below
    // stay valid.
    static const std::map<WindowKind, design::WindowLayout> layouts = [] {
        std::map<WindowKind, design::WindowLayout> all;
        for (int k = 0; k <= int(WindowKind::About); ++k)
            all.emplace(WindowKind(k), design::layoutOf(WindowKind(k)));
        return all;
    }();
    // A question has several Answer controls, so those are told apart by choice as well; for other
    // roles the choice is ignored. accessKeyOf and button use the result directly, so they may be
    // asked only for controls the window has.
    for (const design::ControlLayout &control : layouts.at(kind).controls)
        if (control.role == role &&
            (role != design::ControlRole::Answer || control.choice == choice))
            return &control;
    return nullptr;
}

// The key after the "&" of the control's caption.
Qt::Key accessKeyOf(WindowKind kind, design::ControlRole role)
{
    const std::string &text = designOf(kind, role, 0)->text;
    // For a caption like "E&xit" this picks 'x' and raises it to 'X'; 'X' - 'A' is 23, and
    // Qt::Key_A + 23 is Qt::Key_X. That sum holds for A to Z only, so "?" is mapped by hand.
    const char letter = char(std::toupper(text[text.find('&') + 1]));
    return letter == '?' ? Qt::Key_Question : Qt::Key(Qt::Key_A + (letter - 'A'));
}

// Whether a key typed into the window reaches its focused control: Shift, on which nothing acts.
bool takesKeys(QWidget *window)
{
    struct Probe : QObject {
        bool reached = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // The filter sees the event before the widget does, and returning false passes it on
            // unchanged.
            reached = reached || event->type() == QEvent::KeyPress;
            return false;
        }
    } probe;
    // A window may have no focused control; the window itself is then the one to listen on.
    QWidget *focus = window->focusWidget() ? window->focusWidget() : window;
    focus->installEventFilter(&probe);
    // Sent through the window's handle, so that Qt holds the key back while a modal box blocks the
    // window. A key sent straight to the widget would skip that check and seem to arrive.
    QTest::keyClick(window->windowHandle(), Qt::Key_Shift);
    focus->removeEventFilter(&probe);
    return probe.reached;
}

void activate(QWidget *window)
{
    if (!window->windowHandle()->isActive())
        window->activateWindow();
    // A failed QVERIFY2 marks the test as failed and returns from this function only, so the
    // caller still runs on.
    QVERIFY2(waitForActive(window), qPrintable(window->objectName() + " never became active"));
}

// The button an access key clicks on this window, if any.
QAbstractButton *accessKeyButton(QWidget *window, Qt::Key key)
{
    // Qt::Key_C gives "&C", which is looked for without regard to case, so "&Clear" and "&clear"
    // both match.
    const QString mnemonic = "&" + QKeySequence(key).toString();
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->text().contains(mnemonic, Qt::CaseInsensitive))
            return button;
    return nullptr;
}

} // namespace

void PendingClicks::waitForAll()
{
    const auto landed = [this] {
        return std::all_of(m_clicks.begin(), m_clicks.end(), [](const Click &c) {
            // A closed window's button will never be clicked.
            return !c.button || !c.button->isVisible() || c.landed->count() > 0;
        });
    };
    // Runs the event loop, so a click landing here may raise a box whose whileShown calls
    // waitForAll again. The inner call empties the list, and the outer one then finds nothing left
    // to wait for.
    const bool allLanded = processUntil(landed);
    // Emptied even when the wait fails, so one lost click is not reported again by the next wait.
    m_clicks.clear();
    QVERIFY2(allLanded, "a click never landed");
}

QtDriver::QtDriver()
{
    // A box stays up until the late command, if any, has had its chance to run, and until
    // every click already on its way has landed inside it.
    m_boxes.whileShown = [this](const QString &) {
        // The late command comes before the wait, so the clicks it sets off are waited for too.
        // The box is recorded last, while it is still up, because boxShown reads the active modal
        // widget.
        if (m_whileBoxIsUp)
            m_whileBoxIsUp();
        m_pending.waitForAll();
        m_shown.push_back(boxShown());
    };
}

walk::Box QtDriver::boxShown() const
{
    // Relies on the box being listed in shown before whileShown is called: the newest entry is
    // then the one on the screen.
    const MessageBoxes::Shown &shown = m_boxes.shown.back();
    walk::Box box{shown.text.toStdString(), shown.caption.toStdString()};
    box.hasIcon = shown.hasIcon;
    box.buttons = shown.buttons;
    // The owner is the parent of the modal widget. With no modal widget, or a parent that is none
    // of the program's windows, the box has no owner and no rows are taken.
    const QWidget *up = QApplication::activeModalWidget();
    box.owner = kindOf(up ? up->parentWidget() : nullptr);
    if (box.owner && questionNumber(*box.owner))
        box.ownerRows = rows(*box.owner);
    // Each waits, and shows it no more than Windows does: its controls are not greyed.
    for (int k = 0; k <= int(WindowKind::About); ++k) {
        QWidget *window = m_program->window(WindowKind(k));
        if (window && takesKeys(window))
            box.note(window->objectName().toStdString() + " takes input beside it");
        if (window && !window->isEnabled())
            box.note(window->objectName().toStdString() + " is greyed");
    }
    box.note(checkMirrors());
    return box;
}

std::optional<WindowKind> QtDriver::kindOf(const QWidget *window) const
{
    // window() gives null for a kind that is not open, so without the null check a null argument
    // would match the first closed kind.
    for (int k = 0; k <= int(WindowKind::About); ++k)
        if (window && m_program->window(WindowKind(k)) == window)
            return WindowKind(k);
    return std::nullopt;
}

bool QtDriver::becomesActive(WindowKind kind)
{
    QWidget *window = m_program->window(kind);
    return window && waitForActive(window);
}

void QtDriver::restart(const std::vector<WindowKind> &opened)
{
    // The old program goes before the new one is built, and settle runs in between so that its
    // leftovers do not reach the new windows.
    m_program.reset();
    settle();
    m_program = std::make_unique<QtProgram>(std::make_unique<sysinfo::testing::FakePlatform>());
    QObject::connect(&m_program->face, &QtFace::ended, [this] { m_ended = true; });
    // Cleared after the old program is gone, so an ended signal sent while it went down does not
    // count for the new one.
    m_ended = false;
    m_shown.clear();
    // With no windows listed the program starts by its normal route. Otherwise the listed windows
    // are shown in order, and the last one must end up active: for {Question1, About} that is
    // About.
    if (opened.empty())
        m_program->run();
    for (WindowKind kind : opened)
        m_program->showWindow(kind);
    if (!opened.empty())
        QVERIFY2(waitForActive(m_program->window(opened.back())),
                 "the last window shown is not active");
}

void QtDriver::perform(const Action &action, const std::function<void()> &whileBoxIsUp)
{
    // Kept for this action only and dropped at the end, so a box raised by a later action does not
    // run this one's late command.
    m_whileBoxIsUp = whileBoxIsUp;
    QWidget *window = m_program->window(action.window);
    switch (action.input) {
    case Input::Click:
        // The mouse events are delivered inside this call, so the button's handler has run, and
        // any box it raised is gone, when it returns. Nothing needs watching.
        QTest::mouseClick(button(action.window, action.role, action.choice), Qt::LeftButton);
        break;
    case Input::Press: {
        // The press clicks a moment later, and its release comes just before the click's
        // handler, which may raise the box the driver then waits in.
        QAbstractButton *pressed = button(action.window, action.role, action.choice);
        // Watched before the press, since a signal spy counts only what is sent after it is made.
        m_pending.watch(pressed, &QAbstractButton::released);
        QAccessible::queryAccessibleInterface(pressed)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        m_pending.waitForAll();
        break;
    }
    case Input::AccessKey:
        keys(window, accessKeyOf(action.window, action.role), Qt::AltModifier);
        break;
    case Input::TwoAccessKeys:
        keys(window, accessKeyOf(action.window, action.role), Qt::AltModifier,
             accessKeyOf(action.window, action.second));
        break;
    case Input::Space:
    case Input::Enter:
    case Input::KeypadEnter:
    case Input::Esc:
    case Input::Tab: {
        // Qt names the main Enter key Key_Return and the keypad's Key_Enter.
        const std::map<Input, Qt::Key> keyOf = {{Input::Space, Qt::Key_Space},
                                                {Input::Enter, Qt::Key_Return},
                                                {Input::KeypadEnter, Qt::Key_Enter},
                                                {Input::Esc, Qt::Key_Escape},
                                                {Input::Tab, Qt::Key_Tab}};
        activate(window);
        // The key goes to the focused control, since Space and Enter act on whichever button has
        // the focus; a window without one gets the key itself.
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window,
                        keyOf.at(action.input));
        break;
    }
    case Input::Delete:
        keys(window, Qt::Key_Delete, Qt::NoModifier);
        break;
    case Input::Menu:
        // Triggers the menu's action directly, without opening the menu. Any role other than
        // FileExit means mnuabout.
        window
            ->findChild<QAction *>(action.menu == design::MenuRole::FileExit ? "mnuexit"
                                                                             : "mnuabout")
            ->trigger();
        break;
    case Input::Close:
        window->close();
        break;
    case Input::Solve:
        // The window must be a question's, since its number is used unchecked. The picks are
        // clicked in the order given, which decides the order of the rows.
        for (std::size_t choice : solvingPicks(question(*questionNumber(action.window))))
            QTest::mouseClick(button(action.window, design::ControlRole::Answer, choice),
                              Qt::LeftButton);
        break;
    }
    m_whileBoxIsUp = nullptr;
    settle();
}

void QtDriver::performLate(const walk::LateCommand &command)
{
    QWidget *window = m_program->window(command.window);
    // Looked up for every kind of command, so role and choice must fit the window even for Close
    // and Menu.
    QAbstractButton *late = button(command.window, command.role, command.choice);
    switch (command.kind) {
    case walk::LateCommand::Close:
        window->close();
        break;
    case walk::LateCommand::Click:
        m_pending.watch(late, &QAbstractButton::clicked);
        // animateClick shows the button pressed and clicks it from a timer, so the handler runs in
        // the wait at the end.
        late->animateClick();
        break;
    case walk::LateCommand::Press:
        m_pending.watch(late, &QAbstractButton::clicked);
        QAccessible::queryAccessibleInterface(late)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        break;
    case walk::LateCommand::Menu:
        window
            ->findChild<QAction *>(command.menu == design::MenuRole::FileExit ? "mnuexit"
                                                                              : "mnuabout")
            ->trigger();
        break;
    }
    // Also waits for clicks that perform had on the way when the box came up, such as the second
    // of two access keys.
    m_pending.waitForAll();
}

std::optional<walk::Focus> QtDriver::focusIn(WindowKind kind)
{
    QWidget *window = m_program->window(kind);
    activate(window);
    // The focused widget is matched to the design by object name. A widget the design does not
    // list gives nullopt, the same as no focus at all.
    QWidget *focus = window->focusWidget();
    if (!focus)
        return std::nullopt;
    for (const design::ControlLayout &control : design::layoutOf(kind).controls)
        if (focus->objectName() == QString::fromStdString(control.name))
            return walk::Focus{control.role, control.choice};
    return std::nullopt;
}

std::vector<std::string> QtDriver::rows(WindowKind question) const
{
    std::vector<std::string> all;
    // The member rows hides the free function of that name, hence the qualifier.
    for (const QString &row : testing::rows(m_program->window(question)))
        all.push_back(row.toStdString());
    return all;
}

std::string QtDriver::checkMirrors() const
{
    for (int k = 1; k <= questionCount; ++k) {
        // Question numbers start at 1. A question with no window or no attempt has nothing to
        // compare and is passed over.
        QWidget *window = m_program->window(questionWindow(k));
        const OrderingQuestion *attempt = m_program->shell.attempt(k);
        if (!window || !attempt)
            continue;
        QStringList expectedRows;
        for (const std::string &row : attempt->answers())
            expectedRows << QString::fromStdString(row);
        if (testing::rows(window) != expectedRows)
            return "the list does not show the attempt's rows";
        // Indexed by choice, as enabledAnswers is: with choice 1 of 3 used up, both must read
        // {true, false, true}.
        std::vector<bool> available;
        for (std::size_t c = 0; c < attempt->definition().choices.size(); ++c)
            available.push_back(attempt->isAvailable(c));
        if (enabledAnswers(window, *attempt) != available)
            return "an answer button's state differs from its choice";
    }
    return {};
}

std::string QtDriver::checkFace() const
{
    // Counted by object name, so a second copy of a window shows up even though the program knows
    // only one of each kind.
    std::map<QString, int> visible;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible())
            ++visible[top->objectName()];
    for (const auto &[name, count] : visible)
        if (count > 1)
            return std::to_string(count) + " windows named " + name.toStdString();
    // Each window stands on its own, with no parent to take it along.
    if (!m_program->face.findChildren<QWidget *>().isEmpty())
        return "a window has a parent";
    for (int k = 0; k <= int(WindowKind::About); ++k) {
        QWidget *window = m_program->window(WindowKind(k));
        if (!window)
            continue;
        if (!window->isVisible())
            return window->objectName().toStdString() + " is open but not visible";
        // No box may be up here: checkFace is for the state between actions, whereas boxShown
        // checks the windows while a box waits.
        if (!window->isEnabled() || QApplication::activeModalWidget() || !takesKeys(window))
            return window->objectName().toStdString() + " takes no input";
    }
    if (std::string differs = checkMirrors(); !differs.empty())
        return differs;
    // A closed window goes once the event loop is idle.
    static const std::map<QString, WindowKind> kinds = [] {
        std::map<QString, WindowKind> all;
        for (int k = 0; k <= int(WindowKind::About); ++k)
            all.emplace(QString::fromStdString(design::layoutOf(WindowKind(k)).name),
                        WindowKind(k));
        return all;
    }();
    // Finds a top-level widget that bears a window's name but is not the one the program holds for
    // that kind: a closed window not yet deleted, or one replaced by a newer copy.
    const auto closedLeft = [this]() -> QWidget * {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto kind = kinds.find(top->objectName());
                kind != kinds.end() && m_program->window(kind->second) != top)
                return top;
        return nullptr;
    };
    if (!processUntil([&] { return !closedLeft(); }))
        return closedLeft()->objectName().toStdString() + " is closed but still there";
    // Any open window may hold the focus. Two nulls must not count as a match, so with no focused
    // widget the loop finds nothing and the complaint is returned.
    QWidget *focus = QApplication::focusWidget();
    for (int k = 0; k <= int(WindowKind::About); ++k)
        if (focus && focus->window() == m_program->window(WindowKind(k)))
            return {};
    return "the keyboard is in no window of the program";
}

QAbstractButton *QtDriver::button(WindowKind kind, design::ControlRole role,
                                  std::size_t choice) const
{
    const design::ControlLayout *control = designOf(kind, role, choice);
    return child<QAbstractButton>(m_program->window(kind), control->name.c_str());
}

// Sends an access key or shortcut to the window, and a second key right behind it when
// given, as quick fingers do; then waits until the clicks they set off have landed.
void QtDriver::keys(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers,
                    std::optional<Qt::Key> then)
{
    activate(window);
    // Both buttons are looked up before a key is sent, since the first key may close the window. A
    // shortcut with no button gives null, which watch ignores.
    QAbstractButton *first = accessKeyButton(window, key);
    m_pending.watch(first, &QAbstractButton::released);
    // The same key again while its click is on the way adds no second click.
    if (QAbstractButton *second = then ? accessKeyButton(window, *then) : nullptr; second != first)
        m_pending.watch(second, &QAbstractButton::clicked);
    // Turns null if the first key deletes the window; the second key is then not sent.
    QPointer<QWidget> target = window;
    QTest::keyClick(window, key, modifiers);
    if (then && target)
        QTest::keyClick(target, *then, modifiers);
    m_pending.waitForAll();
}

} // namespace trivell::qt::testing
