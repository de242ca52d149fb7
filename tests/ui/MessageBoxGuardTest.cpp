// Commands that arrive while a message box is up: late access-key clicks, accessibility actions
// and closes from the window manager. None may run, and none may destroy the box's window.
#include "UiTestSupport.h"

#include "FakePlatform.h"
#include "core/Catalogue.h"
#include "ui/qt/QuestionWindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>

using namespace trivell;
using namespace trivell::ui;
using namespace trivell::ui::testing;

namespace {

// A user keeps a box up far longer than an access key's click takes to land.
constexpr int boxUpMs = 250;

void solve(QtProgram &shell, int k)
{
    auto *window = qobject_cast<QuestionWindow *>(shell.window(questionWindow(k)));
    pickEntries(window, shell.attempt(window), shell.attempt(window).definition().expected);
}

void press(QWidget *control)
{
    QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
}

} // namespace

class MessageBoxGuardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QAccessible::setActive(true); }

    // Two access keys in quick succession: the first raises a box, the second's click lands
    // while it is up. The second is refused; the program goes on as after the first alone.
    void secondAccessKeyDuringTheBoxIsRefused_data()
    {
        QTest::addColumn<WindowKind>("kind");
        QTest::addColumn<bool>("solved");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("message");
        const QString wrong = QString::fromStdString(question(2).failureMessage);
        QTest::newRow("question 2: Grade, Previous")
            << WindowKind::Question2 << false << int(Qt::Key_G) << int(Qt::Key_P) << wrong;
        QTest::newRow("solved question 1: Grade, Next")
            << WindowKind::Question1 << true << int(Qt::Key_G) << int(Qt::Key_N) << "Perfect";
        QTest::newRow("question 3: Exit, Clear")
            << WindowKind::Question3 << false << int(Qt::Key_X) << int(Qt::Key_C)
            << QString::fromStdString(question(3).exitMessage);
        QTest::newRow("About without a tool: Useless, I've got it")
            << WindowKind::About << false << int(Qt::Key_U) << int(Qt::Key_I)
            << "System Information Is Unavailable At This Time";
        QTest::newRow("start page: ?????, Exit")
            << WindowKind::Start << false << int(Qt::Key_Question) << int(Qt::Key_X)
            << "Sorry but this button doesn't work. Write to me if you know what I shall put here!";
    }

    void secondAccessKeyDuringTheBoxIsRefused()
    {
        QFETCH(WindowKind, kind);
        QFETCH(bool, solved);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, message);

        QtProgram shell(std::make_unique<sysinfo::testing::FakePlatform>());
        MessageBoxes boxes;
        QSignalSpy ended(&shell.face, &QtFace::ended);
        shell.showWindow(kind);
        if (solved)
            solve(shell, *questionNumber(kind));
        QWidget *window = shell.window(kind);
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QStringList rowsBefore = questionNumber(kind) ? rows(window) : QStringList();

        boxes.whileShown = [](const QString &) { QTest::qWait(boxUpMs); };
        QTest::keyClick(window, Qt::Key(first), Qt::AltModifier);
        QTest::keyClick(window, Qt::Key(second), Qt::AltModifier);
        QTRY_COMPARE(boxes.texts(), QStringList{message});
        QTest::qWait(boxUpMs); // nothing more happens once the box is gone
        settle();

        QCOMPARE(boxes.shown.size(), std::size_t(1));
        QCOMPARE(shell.window(kind), window);
        QCOMPARE(openKinds(shell), QList<WindowKind>{kind});
        QCOMPARE(ended.count(), 0);
        if (questionNumber(kind) && !solved)
            QVERIFY(rows(window).isEmpty() || rows(window) == rowsBefore);
    }

    // Assistive technology is not held back by modality, and needs no timing at all.
    void accessibilityPressDuringTheBoxIsRefused()
    {
        QtProgram shell;
        MessageBoxes boxes;
        shell.showWindow(WindowKind::Question1);
        solve(shell, 1);
        QWidget *q1 = shell.window(WindowKind::Question1);
        boxes.whileShown = [&](const QString &) {
            press(child(q1, "Command4"));
            press(child(q1, "Command2"));
            QTest::qWait(boxUpMs);
        };
        press(child(q1, "Command1"));
        QTRY_COMPARE(boxes.texts(), QStringList{"Perfect"});
        QTest::qWait(boxUpMs);
        settle();
        QCOMPARE(openKinds(shell), QList<WindowKind>{WindowKind::Question1});
        QCOMPARE(rows(q1).size(), qsizetype(question(1).expected.size())); // Clear was refused
    }

    void windowManagerCloseDuringTheBoxIsRefused()
    {
        QtProgram shell;
        MessageBoxes boxes;
        QSignalSpy ended(&shell.face, &QtFace::ended);
        shell.showWindow(WindowKind::Question1);
        shell.showWindow(WindowKind::About);
        QWidget *q1 = shell.window(WindowKind::Question1);
        QWidget *about = shell.window(WindowKind::About);
        boxes.whileShown = [&](const QString &) {
            q1->close();
            about->close();
            QTest::qWait(20);
        };
        click(q1, "Command5"); // "This is the first question"
        settle();
        QCOMPARE(boxes.texts(), QStringList{"This is the first question"});
        QCOMPARE(openKinds(shell), (QList<WindowKind>{WindowKind::Question1, WindowKind::About}));
        QCOMPARE(ended.count(), 0);
        q1->close(); // with no box up, the frame closes it as ever
        settle();
        QCOMPARE(openKinds(shell), QList<WindowKind>{WindowKind::About});
    }

    // Next closes question 1; Grade's late click then lands on a window that is already gone.
    void aLateClickOnAClosedWindowIsRefused()
    {
        QtProgram shell;
        MessageBoxes boxes;
        shell.showWindow(WindowKind::Question1);
        solve(shell, 1);
        QWidget *q1 = shell.window(WindowKind::Question1);
        QVERIFY(QTest::qWaitForWindowActive(q1));
        QTest::keyClick(q1, Qt::Key_N, Qt::AltModifier);
        QTest::keyClick(q1, Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(shell.window(WindowKind::Question2));
        QTest::qWait(boxUpMs);
        settle();
        QVERIFY(boxes.shown.empty());
        QCOMPARE(openKinds(shell), QList<WindowKind>{WindowKind::Question2});
    }
};

QTEST_MAIN(MessageBoxGuardTest)
#include "MessageBoxGuardTest.moc"
