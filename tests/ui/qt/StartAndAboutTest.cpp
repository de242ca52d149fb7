/*
 * Tests the start page and the About window as a user meets them: focus order, pointer shapes, the
 * boxes their buttons raise, how About closes and where it stays. Each slot builds a Fixture,
 * whose fake platform decides whether the launcher finds a tool and records what it starts. Access
 * keys click their button a moment later, so their effects are polled for, while the results of
 * plain keys and mouse clicks are checked straight away.
 */
#include "FakePlatform.h"
#include "UiTestSupport.h"
#include "ui/qt/AppIdentity.h"

#include <QLabel>

using namespace trivell;
using namespace trivell::qt;
using namespace trivell::qt::testing;
using trivell::sysinfo::testing::FakePlatform;

namespace {

const QString sorry =
    "Sorry but this button doesn't work. Write to me if you know what I shall put here!";
// What the launcher says when it finds no tool, as in a Fixture built without a command.
const QString unavailable = "System Information Is Unavailable At This Time";

// A shell whose launcher finds the tool named `command`, or nothing when it is empty.
struct Fixture {
    explicit Fixture(const std::string &command = {})
    {
        auto platform = std::make_unique<FakePlatform>();
        // An empty command leaves the value out altogether instead of storing an empty string.
        if (!command.empty())
            platform->values[{"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"}] = command;
        // Taken before the move, which leaves platform null.
        fake = platform.get();
        shell = std::make_unique<QtProgram>(std::move(platform));
    }
    // Not owned: the platform was handed to the program, so this is good only as long as shell is.
    FakePlatform *fake;
    std::unique_ptr<QtProgram> shell;
    MessageBoxes boxes;
};

// Records where a window's frame stands after each move the window is told of.
class MoveWatcher : public QObject {
public:
    // Holds the list by reference, so the list must outlive the watcher; declare it first.
    MoveWatcher(QWidget *window, QList<QPoint> &moves) : m_window(window), m_moves(moves)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // pos() includes the window frame, as the point given to move() does, so the two can be
        // compared. The event's own position leaves the frame out.
        if (watched == m_window && event->type() == QEvent::Move)
            m_moves.append(m_window->pos());
        // Only listens: the window still handles its move.
        return false;
    }

private:
    QWidget *m_window;
    QList<QPoint> &m_moves;
};

QWidget *openAbout(QtProgram &shell)
{
    shell.showWindow(WindowKind::About);
    QWidget *about = shell.window(WindowKind::About);
    // QVERIFY returns without a value, which a function returning a pointer cannot do, so the
    // failure is recorded by hand and the window is returned all the same.
    if (!QTest::qWaitForWindowActive(about))
        QTest::qFail("the About window never became active", __FILE__, __LINE__);
    return about;
}

} // namespace

class StartAndAboutTest : public QObject {
    Q_OBJECT

private slots:
    // Exit, then "?????", then the logo, the only way into the quiz.
    void startPageOpensWithTheFocusOnExit()
    {
        Fixture f;
        f.shell->run();
        QWidget *start = f.shell->window(WindowKind::Start);
        QVERIFY(QTest::qWaitForWindowActive(start));
        QCOMPARE(QApplication::focusWidget(), child(start, "Command2"));
        // The focused widget is asked for anew before each Tab, as the key before has moved the
        // focus. The third Tab comes back to the first button, so these three are the whole ring.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child(start, "Command3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child(start, "Image5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child(start, "Command2"));
    }

    // The pointer shows a hand over the logo only.
    void thePointerIsAHandOverTheLogoOnly()
    {
        Fixture f;
        f.shell->run();
        QWidget *start = f.shell->window(WindowKind::Start);
        QCOMPARE(child(start, "Image5")->cursor().shape(), Qt::PointingHandCursor);
        for (const char *other : {"Command2", "Command3", "Label1"})
            QCOMPARE(child(start, other)->cursor().shape(), Qt::ArrowCursor);
    }

    void unassignedButtonOnlyTalks()
    {
        Fixture f;
        f.shell->run();
        QWidget *start = f.shell->window(WindowKind::Start);
        click(start, "Command3");
        start->activateWindow(); // the headless platform has no window manager to do it
        QVERIFY(QTest::qWaitForWindowActive(start));
        // The same button by its access key. It must raise the same box as the click did, hence
        // the text twice below.
        QTest::keyClick(start, Qt::Key_Question, Qt::AltModifier);
        QTRY_COMPARE(f.boxes.texts(), (QStringList{sorry, sorry}));
        // The page is still the same window, neither closed nor replaced.
        QCOMPARE(f.shell->window(WindowKind::Start), start);
        QCOMPARE(f.boxes.shown[0].caption, applicationTitle);
    }

    void aboutShowsWhatItComputed()
    {
        Fixture f;
        QWidget *about = openAbout(*f.shell);
        QCOMPARE(about->windowTitle(), "About " + applicationTitle);
        QCOMPARE(child<QLabel>(about, "lblTitle")->text(), applicationTitle);
        QCOMPARE(child<QLabel>(about, "lblVersion")->text(),
                 "Version " + fromView(identity::version));
        // The focus starts on OK, which is why Enter on a freshly opened About closes it.
        QCOMPARE(QApplication::focusWidget(), child(about, "cmdOK"));
    }

    void aboutClosesOnEscWhateverHasTheFocusAndOnEnter()
    {
        for (const char *focus : {"cmdOK", "cmdSysInfo"}) {
            Fixture f;
            // Another window stays open behind About, so closing About must not end the program;
            // hasEnded checks that further down.
            f.shell->showWindow(WindowKind::Question1);
            QWidget *about = openAbout(*f.shell);
            // Esc has to close the window from either button, without running the launcher: no box
            // may have come up.
            child(about, focus)->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!f.shell->window(WindowKind::About));
            QVERIFY(f.boxes.shown.empty());
        }
        Fixture f;
        f.shell->showWindow(WindowKind::Question1);
        QTest::keyClick(openAbout(*f.shell), Qt::Key_Return);
        QVERIFY(!f.shell->window(WindowKind::About));
        QVERIFY(!f.shell->hasEnded());

        QWidget *again = openAbout(*f.shell);
        QTest::keyClick(again, Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(!f.shell->window(WindowKind::About));
        again = openAbout(*f.shell);
        again->close();
        QVERIFY(!f.shell->window(WindowKind::About));
    }

    void enterOnUselessRunsTheLauncher()
    {
        Fixture f;
        QWidget *about = openAbout(*f.shell);
        // Enter must click the focused button and not OK. The launcher finds no tool here, so its
        // box comes up, and About stays open.
        child(about, "cmdSysInfo")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.boxes.texts(), QStringList{unavailable});
        QCOMPARE(f.boxes.shown[0].caption, applicationTitle);
        QCOMPARE(f.shell->window(WindowKind::About), about);

        // A failed try changes nothing: a second one raises the same box again.
        click(about, "cmdSysInfo");
        QCOMPARE(f.boxes.texts(), (QStringList{unavailable, unavailable}));
    }

    // Moved partly off the screen (towards a second monitor), the About window stays where the
    // user put it: only its first placement keeps it inside the screen.
    void aboutStaysWhereTheUserPutsIt()
    {
        Fixture f;
        QWidget *about = openAbout(*f.shell);
        QList<QPoint> moves;
        MoveWatcher watcher(about, moves);
        const QRect screen = about->screen()->availableGeometry();
        // QRect::right() is the last column inside, 1279 on a 1280-wide screen starting at 0.
        // Adding 1 before taking off 200 leaves exactly 200 pixels of the window's width on the
        // screen.
        const QPoint place(screen.right() + 1 - 200, 300); // (1080, 300) on a 1280-wide screen
        // Makes sure the place really hangs over the edge; a window that fitted there would prove
        // nothing.
        QVERIFY(!screen.contains(QRect(place, about->frameGeometry().size())));
        about->move(place);
        // Waits for the move to arrive before looking for a correction. If the window pushed
        // itself back afterwards, the last recorded move would differ from place.
        QVERIFY(processUntil([&] { return moves.contains(place); }));
        QCoreApplication::processEvents(); // what the move set going
        QCOMPARE(about->pos(), place);
        QCOMPARE(moves.last(), place);
    }

    void uselessStartsTheRecordedTool()
    {
        Fixture f("C:\\tools\\msinfo32.exe");
        QWidget *about = openAbout(*f.shell);
        QTest::keyClick(about, Qt::Key_U, Qt::AltModifier);
        // Exactly one start is expected, of the recorded path with nothing added. No box comes up,
        // and About stays open.
        QTRY_COMPARE(f.fake->started,
                     (std::vector<sysinfo::ProgramInvocation>{{"C:\\tools\\msinfo32.exe", {}}}));
        QVERIFY(f.boxes.shown.empty());
        QCOMPARE(f.shell->window(WindowKind::About), about);
    }
};

QTEST_MAIN(StartAndAboutTest)
#include "StartAndAboutTest.moc"
