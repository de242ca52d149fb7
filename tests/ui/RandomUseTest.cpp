// The random walk on the Qt face: every action through Qt Test's real input (mouse clicks, keys,
// access keys, which click their button a moment later), accessibility presses and closes.
// After every step the windows must mirror their attempts, be visible, number one of each, and
// hold the keyboard. Replay one walk with TRIVELL_WALK_SEED=<seed> (and TRIVELL_WALK_STEPS=<n>).
#include "FakePlatform.h"
#include "UiTestSupport.h"
#include "walk/Walk.h"

#include "core/Catalogue.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QWindow>

#include <algorithm>
#include <map>

using namespace trivell;
using namespace trivell::ui;
using namespace trivell::ui::testing;
using walk::Action;
using walk::Input;

namespace {

constexpr int defaultSteps = 1200;
const std::vector<unsigned> defaultSeeds = {1, 2, 3, 4};

// Clicks on their way: an access key or an accessibility press clicks its button a moment
// later. A watched click has landed once its button has sent `landed`, or is gone with it. A
// click that may itself raise the box the walk then waits in is watched for its release, which
// comes just before the click's handler runs; any other for its click, since a button that
// loses the focus to a box is released long before its click lands.
class PendingClicks {
public:
    template <class Signal> void watch(QAbstractButton *button, Signal landed)
    {
        if (button && button->isEnabled() && button->isVisible())
            m_clicks.push_back({button, std::make_unique<QSignalSpy>(button, landed)});
    }

    void waitForAll()
    {
        const auto landed = [this] {
            return std::all_of(m_clicks.begin(), m_clicks.end(), [](const Click &c) {
                // A closed window's button will never be clicked.
                return !c.button || !c.button->isVisible() || c.landed->count() > 0;
            });
        };
        if (!processUntil(landed))
            qWarning("a click never landed");
        m_clicks.clear();
    }

private:
    struct Click {
        QPointer<QAbstractButton> button;
        std::unique_ptr<QSignalSpy> landed;
    };
    std::vector<Click> m_clicks;
};

// The design's control of that role (and choice) on the window.
const design::ControlLayout *designOf(WindowKind kind, design::ControlRole role, std::size_t choice)
{
    static const std::map<WindowKind, design::WindowLayout> layouts = [] {
        std::map<WindowKind, design::WindowLayout> all;
        for (int k = 0; k <= int(WindowKind::About); ++k)
            all.emplace(WindowKind(k), design::layoutOf(WindowKind(k)));
        return all;
    }();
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
    const char letter = char(std::toupper(text[text.find('&') + 1]));
    return letter == '?' ? Qt::Key_Question : Qt::Key(Qt::Key_A + (letter - 'A'));
}

class QtDriver : public walk::Driver {
public:
    QtDriver()
    {
        // A box stays up until the late command, if any, has had its chance to run, and until
        // every click already on its way has landed inside it.
        m_boxes.whileShown = [this](const QString &) {
            if (m_whileBoxIsUp)
                m_whileBoxIsUp();
            m_pending.waitForAll();
        };
    }

    void restart() override
    {
        m_program.reset();
        settle();
        m_program = std::make_unique<QtProgram>(std::make_unique<sysinfo::testing::FakePlatform>());
        QObject::connect(&m_program->face, &QtFace::ended, [this] { m_ended = true; });
        m_ended = false;
        m_boxesAtStart = m_boxes.shown.size();
        m_program->run();
    }

    const design::AppShell &shell() const override { return m_program->shell; }

    void perform(const Action &action, const std::function<void()> &whileBoxIsUp) override
    {
        m_whileBoxIsUp = whileBoxIsUp;
        QWidget *window = m_program->window(action.window);
        switch (action.input) {
        case Input::Click:
            QTest::mouseClick(button(action.window, action.role, action.choice), Qt::LeftButton);
            break;
        case Input::AccessKey:
            keys(window, accessKeyOf(action.window, action.role), Qt::AltModifier);
            break;
        case Input::TwoAccessKeys:
            keys(window, accessKeyOf(action.window, action.role), Qt::AltModifier,
                 accessKeyOf(action.window, action.second));
            break;
        case Input::Space:
        case Input::Enter:
        case Input::Esc:
        case Input::Tab: {
            const std::map<Input, Qt::Key> keyOf = {{Input::Space, Qt::Key_Space},
                                                    {Input::Enter, Qt::Key_Return},
                                                    {Input::Esc, Qt::Key_Escape},
                                                    {Input::Tab, Qt::Key_Tab}};
            activate(window);
            QTest::keyClick(window->focusWidget() ? window->focusWidget() : window,
                            keyOf.at(action.input));
            break;
        }
        case Input::Delete:
            keys(window, Qt::Key_Delete, Qt::NoModifier);
            break;
        case Input::Menu:
            window
                ->findChild<QAction *>(action.menu == design::MenuRole::FileExit ? "mnuexit"
                                                                                 : "mnuabout")
                ->trigger();
            break;
        case Input::Close:
            window->close();
            break;
        case Input::Solve:
            for (std::size_t choice : solvingPicks(question(*questionNumber(action.window))))
                QTest::mouseClick(button(action.window, design::ControlRole::Answer, choice),
                                  Qt::LeftButton);
            break;
        }
        m_whileBoxIsUp = nullptr;
        settle();
    }

    void performLate(const walk::LateCommand &command) override
    {
        QWidget *window = m_program->window(command.window);
        QAbstractButton *late = button(command.window, command.role, command.choice);
        switch (command.kind) {
        case walk::LateCommand::Close:
            window->close();
            break;
        case walk::LateCommand::Click:
            m_pending.watch(late, &QAbstractButton::clicked);
            late->animateClick();
            break;
        case walk::LateCommand::Press:
            m_pending.watch(late, &QAbstractButton::clicked);
            QAccessible::queryAccessibleInterface(late)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
            break;
        }
    }

    std::optional<walk::Focus> focusIn(WindowKind kind) override
    {
        QWidget *window = m_program->window(kind);
        activate(window);
        QWidget *focus = window->focusWidget();
        if (!focus)
            return std::nullopt;
        for (const design::ControlLayout &control : design::layoutOf(kind).controls)
            if (focus->objectName() == QString::fromStdString(control.name))
                return walk::Focus{control.role, control.choice};
        return std::nullopt;
    }

    // Qt clicks an access key's button a moment after the key: the second of two quick keys
    // reaches the same window.
    bool keysFollowTheFocus() const override { return false; }
    std::size_t messagesShown() const override { return m_boxes.shown.size() - m_boxesAtStart; }
    bool ended() const override { return m_ended; }

    std::string checkFace() const override
    {
        std::map<QString, int> visible;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible())
                ++visible[top->objectName()];
        for (const auto &[name, count] : visible)
            if (count > 1)
                return std::to_string(count) + " windows named " + name.toStdString();
        for (int k = 0; k <= int(WindowKind::About); ++k) {
            QWidget *window = m_program->window(WindowKind(k));
            if (!window)
                continue;
            if (!window->isVisible())
                return window->objectName().toStdString() + " is open but not visible";
            const OrderingQuestion *attempt = m_program->shell.attempt(k);
            if (!questionNumber(WindowKind(k)) || !attempt)
                continue;
            QStringList expectedRows;
            for (const std::string &row : attempt->answers())
                expectedRows << QString::fromStdString(row);
            if (rows(window) != expectedRows)
                return "the list does not show the attempt's rows";
            std::vector<bool> available;
            for (std::size_t c = 0; c < attempt->definition().choices.size(); ++c)
                available.push_back(attempt->isAvailable(c));
            if (enabledAnswers(window, *attempt) != available)
                return "an answer button's state differs from its choice";
        }
        QWidget *focus = QApplication::focusWidget();
        for (int k = 0; k <= int(WindowKind::About); ++k)
            if (focus && focus->window() == m_program->window(WindowKind(k)))
                return {};
        return "the keyboard is in no window of the program";
    }

private:
    QAbstractButton *button(WindowKind kind, design::ControlRole role, std::size_t choice) const
    {
        const design::ControlLayout *control = designOf(kind, role, choice);
        return child<QAbstractButton>(m_program->window(kind), control->name.c_str());
    }

    static void activate(QWidget *window)
    {
        if (!window->windowHandle()->isActive())
            window->activateWindow();
        if (!waitForActive(window))
            qWarning("window not active");
    }

    // Sends an access key or shortcut to the window, and a second key right behind it when
    // given, as quick fingers do; then waits until the clicks they set off have landed.
    void keys(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers,
              std::optional<Qt::Key> then = std::nullopt)
    {
        activate(window);
        QAbstractButton *first = accessKeyButton(window, key);
        m_pending.watch(first, &QAbstractButton::released);
        // The same key again while its click is on the way adds no second click.
        if (QAbstractButton *second = then ? accessKeyButton(window, *then) : nullptr;
            second != first)
            m_pending.watch(second, &QAbstractButton::clicked);
        QPointer<QWidget> target = window;
        QTest::keyClick(window, key, modifiers);
        if (then && target)
            QTest::keyClick(target, *then, modifiers);
        m_pending.waitForAll();
    }

    // The button an access key clicks on this window, if any.
    static QAbstractButton *accessKeyButton(QWidget *window, Qt::Key key)
    {
        const QString mnemonic = "&" + QKeySequence(key).toString();
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            if (button->text().contains(mnemonic, Qt::CaseInsensitive))
                return button;
        return nullptr;
    }

    MessageBoxes m_boxes;
    std::unique_ptr<QtProgram> m_program;
    std::size_t m_boxesAtStart = 0;
    bool m_ended = false;
    std::function<void()> m_whileBoxIsUp;
    PendingClicks m_pending;
};

} // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

private slots:
    void walk_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : walk::walkSeeds(defaultSeeds))
            QTest::addRow("seed %u", seed) << seed;
    }

    void walk()
    {
        QFETCH(unsigned, seed);
        QtDriver driver;
        walk::Walk walk(seed, driver);
        if (const std::string fault = walk.run(walk::walkSteps(defaultSteps)); !fault.empty())
            QFAIL(walk.report(fault).c_str());
    }
};

QTEST_MAIN(RandomUseTest)
#include "RandomUseTest.moc"
