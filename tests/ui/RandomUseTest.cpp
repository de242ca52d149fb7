// A seeded random walk over everything a user can do, checking after every step that the
// windows mirror their attempts and that the open windows are those the navigation rules imply.
// Replay one walk with TRIVELL_WALK_SEED=<seed> (and TRIVELL_WALK_STEPS=<n>).
#include "FakePlatform.h"
#include "UiTestSupport.h"

#include "core/Catalogue.h"
#include "ui/QuestionWindow.h"

#include <QMenuBar>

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
};

class Walk {
public:
    explicit Walk(unsigned seed) : m_random(seed) { restart(); }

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
        m_shell = std::make_unique<AppShell>(std::make_unique<sysinfo::testing::FakePlatform>());
        QObject::connect(m_shell.get(), &AppShell::ended, [this] { m_ended = true; });
        m_ended = false;
        m_boxesAtStart = m_boxes.shown.size();
        m_expected = {{WindowKind::Start}, 0, false};
        m_shell->run();
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    // Sends an access key or shortcut to the active window, as a user would.
    void keys(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qWarning("window not active");
        QTest::keyClick(window, key, modifiers);
        if (modifiers & Qt::AltModifier)
            QTest::qWait(130); // an access key clicks its button after a short animation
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
        // Access keys cost a pause each, so they come up less often than the mouse.
        std::vector<Action> mouse, keyboard;
        for (Action &action : actions)
            (isKeyboard(action) ? keyboard : mouse).push_back(std::move(action));
        std::vector<Action> &from = !keyboard.empty() && below(12) == 0 ? keyboard : mouse;
        return from[std::size_t(below(int(from.size())))];
    }

    static bool isKeyboard(const Action &action)
    {
        const std::string name = action.name;
        return name.find("Alt+") != std::string::npos || name.find("Del") != std::string::npos;
    }

    std::vector<Action> startActions(QWidget *start)
    {
        Expectation &e = m_expected;
        const Action logo{"start: logo", [=, this, &e] {
                              e.move(WindowKind::Start, WindowKind::Question1);
                              QTest::mouseClick(child(start, "Image5"), Qt::LeftButton);
                          }};
        // The logo comes up more often than the ways out, so walks get past the start page.
        return {
            logo,
            logo,
            logo,
            {"start: Exit",
             [=, this, &e] {
                 e.end();
                 click(start, "Command2");
             }},
            {"start: Alt+X",
             [=, this, &e] {
                 e.end();
                 keys(start, Qt::Key_X, Qt::AltModifier);
             }},
            {"start: ?????",
             [=, this, &e] {
                 ++e.messages;
                 click(start, "Command3");
             }},
            {"start: frame",
             [=, this, &e] {
                 e.close(WindowKind::Start);
                 start->close();
             }},
        };
    }

    std::vector<Action> aboutActions(QWidget *about)
    {
        Expectation &e = m_expected;
        return {
            {"about: I've got it",
             [=, this, &e] {
                 e.close(WindowKind::About);
                 click(about, "cmdOK");
             }},
            {"about: Useless",
             [=, this, &e] {
                 ++e.messages;
                 click(about, "cmdSysInfo");
             }},
            {"about: Alt+U",
             [=, this, &e] {
                 ++e.messages;
                 keys(about, Qt::Key_U, Qt::AltModifier);
             }},
            {"about: Alt+I",
             [=, this, &e] {
                 e.close(WindowKind::About);
                 keys(about, Qt::Key_I, Qt::AltModifier);
             }},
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
            {"about: frame",
             [=, this, &e] {
                 e.close(WindowKind::About);
                 about->close();
             }},
        };
    }

    std::vector<Action> questionActions(QuestionWindow *window)
    {
        Expectation &e = m_expected;
        const int k = window->number();
        const WindowKind self = questionWindow(k);
        const bool solved = window->attempt().isSolved();
        const auto &choices = window->attempt().definition().choices;
        std::vector<Action> actions = {
            {"question: answer",
             [=, this] {
                 const auto &name = choices[std::size_t(below(int(choices.size())))].controlName;
                 click(window, name.c_str());
             }},
            {"question: answer", [=, this] { click(window, choices[0].controlName.c_str()); }},
            {"question: solve",
             [=, this] {
                 pickEntries(window, window->attempt(), window->attempt().definition().expected);
             }},
            {"question: Grade",
             [=, this, &e] {
                 ++e.messages;
                 click(window, "Command1");
             }},
            {"question: Alt+G",
             [=, this, &e] {
                 ++e.messages;
                 keys(window, Qt::Key_G, Qt::AltModifier);
             }},
            {"question: Clear", [=, this] { click(window, "Command2"); }},
            {"question: Alt+C", [=, this] { keys(window, Qt::Key_C, Qt::AltModifier); }},
            {"question: Exit",
             [=, this, &e] {
                 if (k == questionCount)
                     e.end();
                 else
                     ++e.messages;
                 click(window, "Command3");
             }},
            {"question: Next",
             [=, this, &e] {
                 if (solved)
                     e.move(self, questionWindow(k == questionCount ? 1 : k + 1));
                 click(window, "Command4");
             }},
            {"question: Alt+N/R",
             [=, this, &e] {
                 if (solved)
                     e.move(self, questionWindow(k == questionCount ? 1 : k + 1));
                 keys(window, k == questionCount ? Qt::Key_R : Qt::Key_N, Qt::AltModifier);
             }},
            {"question: Previous",
             [=, this, &e] {
                 if (k == 1)
                     ++e.messages;
                 else
                     e.move(self, questionWindow(k - 1));
                 click(window, "Command5");
             }},
            {"question: Alt+P",
             [=, this, &e] {
                 if (k == 1)
                     ++e.messages;
                 else
                     e.move(self, questionWindow(k - 1));
                 keys(window, Qt::Key_P, Qt::AltModifier);
             }},
        };
        if (k == 1) {
            actions.push_back({"question 1: File/Exit", [=, this, &e] {
                                   e.end();
                                   window->findChild<QAction *>("mnuexit")->trigger();
                               }});
            actions.push_back({"question 1: Info/About", [=, this, &e] {
                                   e.open.insert(WindowKind::About);
                                   window->findChild<QAction *>("mnuabout")->trigger();
                               }});
            actions.push_back({"question 1: Del", [=, this, &e] {
                                   e.open.insert(WindowKind::About);
                                   keys(window, Qt::Key_Delete, Qt::NoModifier);
                               }});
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
                const OrderingQuestion &attempt = question->attempt();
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
    std::unique_ptr<AppShell> m_shell;
    Expectation m_expected;
    std::size_t m_boxesAtStart = 0;
    bool m_ended = false;
    std::vector<std::string> m_log;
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
