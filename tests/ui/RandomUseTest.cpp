// A seeded random walk over everything a user can do, checking after every step that the
// windows mirror their attempts and that the open windows are those the navigation rules imply.
// Its actions overlap as a user's do: two access keys in quick succession, and commands that
// arrive while a message box is up (late clicks, accessibility presses, closes), which the
// program refuses. Replay one walk with TRIVELL_WALK_SEED=<seed> (and TRIVELL_WALK_STEPS=<n>).
#include "FakePlatform.h"
#include "UiTestSupport.h"

#include "core/Catalogue.h"
#include "ui/qt/QuestionWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenuBar>
#include <QSignalSpy>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <random>
#include <set>

using namespace trivell;
using namespace trivell::ui;
using namespace trivell::ui::testing;

namespace {

constexpr int defaultSteps = 5000;
const std::vector<unsigned> defaultSeeds = {1, 2, 3, 4};

// What the user should see: the open windows, how many boxes have come up, and whether the
// program is over.
struct Expectation {
    std::set<WindowKind> open;
    std::size_t messages = 0;
    bool ended = false;

    void close(WindowKind kind)
    {
        open.erase(kind);
        ended = open.empty();
    }
    void move(WindowKind from, WindowKind to)
    {
        open.insert(to);
        open.erase(from);
    }
    void end()
    {
        open.clear();
        ended = true;
    }
};

struct Action {
    const char *name;
    std::function<void()> run;
    bool keyboard = false;  // access keys and shortcuts
    bool raisesBox = false; // a message box comes up, always
};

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

// The button an access key clicks on this window, if any.
QAbstractButton *accessKeyButton(QWidget *window, Qt::Key key)
{
    const QString mnemonic = "&" + QKeySequence(key).toString();
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->text().contains(mnemonic, Qt::CaseInsensitive))
            return button;
    return nullptr;
}

class Walk {
public:
    explicit Walk(unsigned seed) : m_random(seed)
    {
        // A box stays up until every click already on its way has landed inside it, and until
        // any command sent while it is up has had its chance to run.
        m_boxes.whileShown = [this](const QString &) {
            if (m_lateCommand) {
                m_lateCommand = false;
                sendLateCommand();
            }
            m_pending.waitForAll();
        };
        restart();
    }

    // Runs the walk; returns an empty text, or what went wrong.
    QString run(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            if (m_expected.ended)
                restart();
            const Action action = pickAction();
            m_log.push_back(action.name);
            action.run();
            settle();
            if (QString fault = check(); !fault.isEmpty())
                return QString("step %1 (%2): %3").arg(step).arg(action.name, fault);
        }
        return {};
    }

    const std::vector<std::string> &log() const { return m_log; }

private:
    void restart()
    {
        if (m_shell)
            m_log.push_back("-- fresh program");
        m_shell.reset();
        settle();
        m_shell = std::make_unique<QtProgram>(std::make_unique<sysinfo::testing::FakePlatform>());
        QObject::connect(&m_shell->face, &QtFace::ended, [this] { m_ended = true; });
        m_ended = false;
        m_boxesAtStart = m_boxes.shown.size();
        m_expected = {{WindowKind::Start}, 0, false};
        m_shell->run();
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    // Sends an access key or shortcut to the window, and a second key right behind it when
    // given, as quick fingers do; then waits until the clicks they set off have landed.
    void keys(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers,
              std::optional<Qt::Key> then = std::nullopt)
    {
        if (!window->windowHandle()->isActive())
            window->activateWindow();
        if (!waitForActive(window))
            qWarning("window not active");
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

    // While a box is up: a late click, an accessibility press or a close, on any open window.
    void sendLateCommand()
    {
        std::vector<QWidget *> open;
        for (WindowKind kind : m_expected.open)
            if (QWidget *window = m_shell->window(kind))
                open.push_back(window);
        if (open.empty())
            return;
        QWidget *window = open[std::size_t(below(int(open.size())))];
        const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
        switch (below(3)) {
        case 0:
            m_log.push_back("   while the box is up: close " + window->objectName().toStdString());
            window->close();
            break;
        default: {
            QAbstractButton *button = buttons[below(int(buttons.size()))];
            const bool accessible = below(2) == 0;
            m_log.push_back(std::string("   while the box is up: ") +
                            (accessible ? "press " : "late click ") +
                            button->objectName().toStdString());
            m_pending.watch(button, &QAbstractButton::clicked);
            if (accessible)
                QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
                    QAccessibleActionInterface::pressAction());
            else
                button->animateClick();
        }
        }
    }

    Action pickAction()
    {
        const std::vector<WindowKind> open(m_expected.open.begin(), m_expected.open.end());
        const WindowKind kind = open[std::size_t(below(int(open.size())))];
        QWidget *window = m_shell->window(kind);
        std::vector<Action> actions;
        if (kind == WindowKind::Start)
            actions = startActions(window);
        else if (kind == WindowKind::About)
            actions = aboutActions(window);
        else
            actions = questionActions(qobject_cast<QuestionWindow *>(window));
        // An access key's click lands a moment after the key, so they come up less often
        // than the mouse.
        std::vector<Action> mouse, keyboard;
        for (Action &action : actions)
            (action.keyboard ? keyboard : mouse).push_back(std::move(action));
        std::vector<Action> &from = !keyboard.empty() && below(24) == 0 ? keyboard : mouse;
        Action action = from[std::size_t(below(int(from.size())))];
        if (action.raisesBox && below(8) == 0) {
            // Something else arrives while this action's box is up; it must not run.
            auto run = action.run;
            action.run = [this, run] {
                m_lateCommand = true;
                run();
                m_lateCommand = false;
            };
        }
        return action;
    }

    // Any access key of the window, to follow a first one in quick succession.
    Qt::Key anyAccessKey(std::initializer_list<Qt::Key> keys)
    {
        return *(keys.begin() + below(int(keys.size())));
    }

    std::vector<Action> startActions(QWidget *start)
    {
        Expectation &e = m_expected;
        const Action logo{"start: logo", [=, this, &e] {
                              e.move(WindowKind::Start, WindowKind::Question1);
                              QTest::mouseClick(child(start, "Image5"), Qt::LeftButton);
                          }};
        const auto second = [this] { return anyAccessKey({Qt::Key_X, Qt::Key_Question}); };
        // The logo comes up more often than the ways out, so walks get past the start page.
        return {
            logo,
            logo,
            logo,
            {"start: Exit", [=, this, &e] { e.end(), click(start, "Command2"); }},
            {"start: Alt+X", [=, this, &e] { e.end(), keys(start, Qt::Key_X, Qt::AltModifier); },
             true},
            {"start: Alt+X, another key",
             [=, this, &e] { e.end(), keys(start, Qt::Key_X, Qt::AltModifier, second()); }, true},
            {"start: ?????", [=, this, &e] { ++e.messages, click(start, "Command3"); }, false,
             true},
            {"start: Alt+?, another key",
             [=, this, &e] {
                 ++e.messages;
                 keys(start, Qt::Key_Question, Qt::AltModifier, second());
             },
             true, true},
            {"start: frame", [=, this, &e] { e.close(WindowKind::Start), start->close(); }},
        };
    }

    std::vector<Action> aboutActions(QWidget *about)
    {
        Expectation &e = m_expected;
        const auto second = [this] { return anyAccessKey({Qt::Key_U, Qt::Key_I}); };
        return {
            {"about: I've got it",
             [=, this, &e] { e.close(WindowKind::About), click(about, "cmdOK"); }},
            {"about: Useless", [=, this, &e] { ++e.messages, click(about, "cmdSysInfo"); }, false,
             true},
            {"about: Alt+U",
             [=, this, &e] { ++e.messages, keys(about, Qt::Key_U, Qt::AltModifier); }, true, true},
            {"about: Alt+U, another key",
             [=, this, &e] { ++e.messages, keys(about, Qt::Key_U, Qt::AltModifier, second()); },
             true, true},
            {"about: Alt+I",
             [=, this, &e] { e.close(WindowKind::About), keys(about, Qt::Key_I, Qt::AltModifier); },
             true},
            {"about: Alt+I, another key",
             [=, this, &e] {
                 e.close(WindowKind::About);
                 keys(about, Qt::Key_I, Qt::AltModifier, second());
             },
             true},
            {"about: Esc",
             [=, this, &e] {
                 e.close(WindowKind::About);
                 QTest::keyClick(about->focusWidget(), Qt::Key_Escape);
             }},
            {"about: Enter",
             [=, this, &e] {
                 if (about->focusWidget() == child(about, "cmdSysInfo"))
                     ++e.messages;
                 else
                     e.close(WindowKind::About);
                 QTest::keyClick(about->focusWidget(), Qt::Key_Return);
             }},
            {"about: Tab", [=, this] { QTest::keyClick(about->focusWidget(), Qt::Key_Tab); }},
            {"about: frame", [=, this, &e] { e.close(WindowKind::About), about->close(); }},
        };
    }

    std::vector<Action> questionActions(QuestionWindow *window)
    {
        Expectation &e = m_expected;
        const OrderingQuestion &attempt = m_shell->attempt(window);
        const int k = attempt.definition().number;
        const WindowKind self = questionWindow(k);
        const WindowKind forward = questionWindow(k == questionCount ? 1 : k + 1);
        const bool solved = attempt.isSolved();
        const auto &choices = attempt.definition().choices;
        const Qt::Key forwardKey = k == questionCount ? Qt::Key_R : Qt::Key_N;
        const auto second = [this, forwardKey] {
            return anyAccessKey({Qt::Key_G, Qt::Key_C, Qt::Key_X, forwardKey, Qt::Key_P});
        };
        const auto exit = [=, &e] {
            if (k == questionCount)
                e.end();
            else
                ++e.messages;
        };
        const auto previous = [=, &e] {
            if (k == 1)
                ++e.messages;
            else
                e.move(self, questionWindow(k - 1));
        };
        std::vector<Action> actions = {
            {"question: answer",
             [=, this] {
                 const auto &name = choices[std::size_t(below(int(choices.size())))].controlName;
                 click(window, name.c_str());
             }},
            {"question: answer", [=, this] { click(window, choices[0].controlName.c_str()); }},
            {"question: solve",
             [=, this] {
                 const OrderingQuestion &now = m_shell->attempt(window);
                 pickEntries(window, now, now.definition().expected);
             }},
            {"question: Grade", [=, this, &e] { ++e.messages, click(window, "Command1"); }, false,
             true},
            {"question: Alt+G",
             [=, this, &e] { ++e.messages, keys(window, Qt::Key_G, Qt::AltModifier); }, true, true},
            {"question: Alt+G, another key",
             [=, this, &e] { ++e.messages, keys(window, Qt::Key_G, Qt::AltModifier, second()); },
             true, true},
            {"question: Clear", [=, this] { click(window, "Command2"); }},
            {"question: Alt+C", [=, this] { keys(window, Qt::Key_C, Qt::AltModifier); }, true},
            {"question: Exit", [=, this] { exit(), click(window, "Command3"); }, false,
             k != questionCount},
            {"question: Alt+X, another key",
             [=, this] { exit(), keys(window, Qt::Key_X, Qt::AltModifier, second()); }, true,
             k != questionCount},
            {"question: Next",
             [=, this, &e] {
                 if (solved)
                     e.move(self, forward);
                 click(window, "Command4");
             }},
            {"question: Alt+N/R",
             [=, this, &e] {
                 if (solved)
                     e.move(self, forward);
                 keys(window, forwardKey, Qt::AltModifier);
             },
             true},
            {"question: Previous", [=, this] { previous(), click(window, "Command5"); }, false,
             k == 1},
            {"question: Alt+P", [=, this] { previous(), keys(window, Qt::Key_P, Qt::AltModifier); },
             true, k == 1},
            {"question: Alt+P, another key",
             [=, this] { previous(), keys(window, Qt::Key_P, Qt::AltModifier, second()); }, true,
             k == 1},
        };
        if (solved) {
            // The window has moved on by the time the second key's click lands.
            actions.push_back({"question: Alt+N/R, another key",
                               [=, this, &e] {
                                   e.move(self, forward);
                                   keys(window, forwardKey, Qt::AltModifier, second());
                               },
                               true});
        }
        if (k == 1) {
            actions.push_back({"question 1: File/Exit", [=, this, &e] {
                                   e.end();
                                   window->findChild<QAction *>("mnuexit")->trigger();
                               }});
            actions.push_back({"question 1: Info/About", [=, this, &e] {
                                   e.open.insert(WindowKind::About);
                                   window->findChild<QAction *>("mnuabout")->trigger();
                               }});
            actions.push_back({"question 1: Del",
                               [=, this, &e] {
                                   e.open.insert(WindowKind::About);
                                   keys(window, Qt::Key_Delete, Qt::NoModifier);
                               },
                               true});
            actions.push_back({"question 1: frame", [=, this, &e] {
                                   e.close(self);
                                   window->close();
                               }});
        }
        return actions;
    }

    QString check()
    {
        if (m_ended != m_expected.ended)
            return QString("program ended: %1, expected %2").arg(m_ended).arg(m_expected.ended);
        const std::size_t messages = m_boxes.shown.size() - m_boxesAtStart;
        if (messages != m_expected.messages)
            return QString("%1 message boxes, expected %2").arg(messages).arg(m_expected.messages);

        std::map<QString, int> visible;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible())
                ++visible[top->objectName()];
        for (const auto &[name, count] : visible)
            if (count > 1)
                return QString("%1 windows named %2").arg(count).arg(name);

        for (int i = 0; i <= int(WindowKind::About); ++i) {
            const WindowKind kind = WindowKind(i);
            QWidget *window = m_shell->window(kind);
            const bool expected = m_expected.open.count(kind) > 0;
            if (bool(window) != expected || (window && !window->isVisible()))
                return QString("window kind %1 open: %2, expected %3")
                    .arg(i)
                    .arg(bool(window))
                    .arg(expected);
            if (auto *question = qobject_cast<QuestionWindow *>(window)) {
                const OrderingQuestion &attempt = m_shell->attempt(question);
                QStringList expectedRows;
                for (const std::string &row : attempt.answers())
                    expectedRows << QString::fromStdString(row);
                if (rows(question) != expectedRows)
                    return "the list does not show the attempt's rows";
                std::vector<bool> available;
                for (std::size_t c = 0; c < attempt.definition().choices.size(); ++c)
                    available.push_back(attempt.isAvailable(c));
                if (enabledAnswers(question, attempt) != available)
                    return "an answer button's state differs from its choice";
            }
        }
        return {};
    }

    std::mt19937 m_random;
    MessageBoxes m_boxes;
    std::unique_ptr<QtProgram> m_shell;
    Expectation m_expected;
    std::size_t m_boxesAtStart = 0;
    bool m_ended = false;
    std::vector<std::string> m_log;
    bool m_lateCommand = false;
    PendingClicks m_pending;
};

} // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

private slots:
    void walk_data()
    {
        QTest::addColumn<unsigned>("seed");
        std::vector<unsigned> seeds = defaultSeeds;
        if (qEnvironmentVariableIsSet("TRIVELL_WALK_SEED"))
            seeds = {unsigned(qEnvironmentVariableIntValue("TRIVELL_WALK_SEED"))};
        for (unsigned seed : seeds)
            QTest::addRow("seed %u", seed) << seed;
    }

    void walk()
    {
        QFETCH(unsigned, seed);
        const int steps = qEnvironmentVariableIsSet("TRIVELL_WALK_STEPS")
                              ? qEnvironmentVariableIntValue("TRIVELL_WALK_STEPS")
                              : defaultSteps;
        Walk walk(seed);
        const QString fault = walk.run(steps);
        if (!fault.isEmpty()) {
            std::string replay;
            for (const std::string &action : walk.log())
                replay += "  " + action + "\n";
            qWarning("seed %u, actions so far:\n%s", seed, replay.c_str());
            QFAIL(qPrintable(QString("seed %1, %2").arg(seed).arg(fault)));
        }
    }
};

QTEST_MAIN(RandomUseTest)
#include "RandomUseTest.moc"
