/*
 * Drives the question windows through simulated clicks, keys and menu actions, then checks which
 * windows are open, what messages appeared and whether the program ended. Each test builds its own
 * QtProgram, so no window or answer carries over from one test to the next. Windows are looked up
 * again by kind after a move, because going forward or back replaces the window instead of reusing
 * it.
 */
#include "UiTestSupport.h"

#include "core/Catalogue.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>

using namespace trivell;
using namespace trivell::qt;
using namespace trivell::qt::testing;

namespace {

// Gives null when that question has no open window, so a missing window shows up as a failed check
// or a null pointer in the caller.
QMainWindow *questionOpen(QtProgram &shell, int number)
{
    return qobject_cast<QMainWindow *>(shell.window(questionWindow(number)));
}

// Picks the entries that the window's own attempt expects. It doesn't press Command4, so the
// caller must click that to move on.
void solve(QtProgram &shell, QMainWindow *window)
{
    pickEntries(window, shell.attempt(window), shell.attempt(window).definition().expected);
}

} // namespace

class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    void fullPassAndRestartGiveAFreshFirstQuestion()
    {
        QtProgram shell;
        MessageBoxes boxes;
        shell.run();
        QTest::mouseClick(child(shell.window(WindowKind::Start), "Image5"), Qt::LeftButton);
        QCOMPARE(openKinds(shell), QList{WindowKind::Question1});

        for (int k = 1; k <= questionCount; ++k) {
            QMainWindow *window = questionOpen(shell, k);
            QVERIFY(window);
            // Empty rows show that nothing picked in the previous question leaked into this one.
            QVERIFY(rows(window).isEmpty());
            solve(shell, window);
            click(window, "Command4");
            settle();
            // The last question wraps round to the first: k == questionCount gives 1, while k = 3
            // gives 4.
            const int next = k == questionCount ? 1 : k + 1;
            QCOMPARE(openKinds(shell), QList{questionWindow(next)});
        }
        // Question 1 was solved at the start of the loop, so empty rows and six enabled answers
        // prove that the restart made a new attempt.
        QVERIFY(rows(questionOpen(shell, 1)).isEmpty());
        QCOMPARE(enabledAnswers(questionOpen(shell, 1), shell.attempt(questionOpen(shell, 1))),
                 std::vector<bool>(6, true));
        QVERIFY(boxes.shown.empty());
        QVERIFY(!shell.hasEnded());
    }

    void nextOnAnUnsolvedQuestionDoesNothing()
    {
        QtProgram shell;
        MessageBoxes boxes;
        // 2 stands for a question in the middle and 7 for the last one, whose successor would be
        // 1.
        for (int k : {2, 7}) {
            shell.showWindow(questionWindow(k));
            QMainWindow *window = questionOpen(shell, k);
            click(window, "Command4");
            click(window, "Command8");
            click(window, "Command4");
            settle();
            // The same pointer means the window was neither closed nor rebuilt.
            QCOMPARE(questionOpen(shell, k), window);
            QVERIFY(!shell.window(questionWindow(k == 7 ? 1 : k + 1)));
            shell.closeWindow(questionWindow(k));
        }
        QVERIFY(boxes.shown.empty());
    }

    void previousOpensAFreshQuestion()
    {
        QtProgram shell;
        MessageBoxes boxes;
        shell.showWindow(WindowKind::Question4);
        solve(shell, questionOpen(shell, 4));
        click(questionOpen(shell, 4), "Command4");
        // Question 5 is looked up before settle(), so the click on Command4 must have opened it by
        // the time it returns.
        click(questionOpen(shell, 5), "Command10");
        click(questionOpen(shell, 5), "Command5");
        settle();
        QCOMPARE(openKinds(shell), QList{WindowKind::Question4});
        QMainWindow *q4 = questionOpen(shell, 4);
        QVERIFY(rows(q4).isEmpty());
        QCOMPARE(enabledAnswers(q4, shell.attempt(q4)), std::vector<bool>(4, true));

        // Question 1 has no predecessor, so Command5 shows a message instead of moving.
        shell.showWindow(WindowKind::Question1);
        click(questionOpen(shell, 1), "Command5");
        QCOMPARE(boxes.texts(), QStringList{"This is the first question"});
    }

    void exitWaitsForTheLastQuestion()
    {
        QtProgram shell;
        MessageBoxes boxes;
        // The spy counts only signals sent after it is created, so it comes before the first
        // click.
        QSignalSpy ended(&shell.face, &QtFace::ended);
        QStringList expected;
        for (int k = 1; k <= 6; ++k) {
            shell.showWindow(questionWindow(k));
            click(questionOpen(shell, k), "Command3");
            expected << QString::fromStdString(question(k).exitMessage);
        }
        QCOMPARE(boxes.texts(), expected);
        QCOMPARE(ended.count(), 0);

        shell.showWindow(WindowKind::Question7);
        // With About open too, the exit has to close more than the window it was clicked in.
        shell.showWindow(WindowKind::About);
        click(questionOpen(shell, 7), "Command3");
        QCOMPARE(ended.count(), 1);
        QVERIFY(openKinds(shell).isEmpty());
        // Still six messages: leaving from question 7 ends the program without adding one.
        QCOMPARE(boxes.shown.size(), std::size_t(6));
    }

    void fileExitEndsTheProgram()
    {
        QtProgram shell;
        QSignalSpy ended(&shell.face, &QtFace::ended);
        shell.showWindow(WindowKind::Question1);
        shell.showWindow(WindowKind::Question3);
        QMainWindow *q1 = questionOpen(shell, 1);
        // Unlike Command3, the menu entry ends the program from question 1, with question 3 also
        // open.
        q1->findChild<QAction *>("mnuexit")->trigger();
        QCOMPARE(ended.count(), 1);
        QVERIFY(openKinds(shell).isEmpty());
    }

    void aboutWindowIsSingleAndOutlivesTheMove()
    {
        QtProgram shell;
        MessageBoxes boxes;
        shell.showWindow(WindowKind::Question1);
        QMainWindow *q1 = questionOpen(shell, 1);
        // Activation is asynchronous, so wait for it before sending a key.
        QVERIFY(QTest::qWaitForWindowActive(q1));
        QTest::keyClick(q1, Qt::Key_Delete);
        QWidget *about = shell.window(WindowKind::About);
        QVERIFY(about && about->isVisible());
        q1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(q1));
        QTest::keyClick(q1, Qt::Key_Delete);
        q1->findChild<QAction *>("mnuabout")->trigger();
        QCOMPARE(shell.window(WindowKind::About), about);
        QCOMPARE(shell.face.findChildren<QWidget *>().size(), 0); // windows have no parent
        int aboutWindows = 0;
        // Parentless windows can only be counted through the application. A second visible About
        // window would make the sum 2.
        for (QWidget *top : QApplication::topLevelWidgets())
            aboutWindows += top->objectName() == "frmAbout" && top->isVisible();
        QCOMPARE(aboutWindows, 1);

        solve(shell, q1);
        click(q1, "Command4");
        settle();
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(openKinds(shell), (QList{WindowKind::Question2, WindowKind::About}));
        QCOMPARE(shell.window(WindowKind::About), about);
    }

    void closingTheFirstQuestionsFrameKeepsTheAboutWindow()
    {
        QtProgram shell;
        QSignalSpy ended(&shell.face, &QtFace::ended);
        shell.showWindow(WindowKind::Question1);
        shell.showWindow(WindowKind::About);
        // Closes the frame itself, as a user would, not through shell.closeWindow().
        questionOpen(shell, 1)->close();
        settle();
        QCOMPARE(openKinds(shell), QList{WindowKind::About});
        QCOMPARE(ended.count(), 0);
        // About is now the last open window, so closing it brings the count from 0 to 1.
        shell.window(WindowKind::About)->close();
        settle();
        QCOMPARE(ended.count(), 1);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
