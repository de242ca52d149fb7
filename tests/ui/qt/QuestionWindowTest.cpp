/*
 * Drives the question windows with clicks and keys, and checks that the list and the answer
 * buttons follow the attempt behind them. Every slot builds its own QtProgram, so no rows or used
 * choices carry over from one to the next. Slots that grade or clear also hold a MessageBoxes,
 * which records the boxes raised and lets a test look at the window while one is up.
 */
#include "UiTestSupport.h"

#include "core/Catalogue.h"

#include <QLabel>
#include <QMainWindow>
#include <QScrollBar>

using namespace trivell;
using namespace trivell::qt;
using namespace trivell::qt::testing;

class QuestionWindowTest : public QObject {
    Q_OBJECT

    QMainWindow *open(QtProgram &shell, int number)
    {
        // The window must be shown before it can be asked for. The assertion is compiled out of
        // release builds, so there a failed cast would be returned as null.
        shell.showWindow(questionWindow(number));
        auto *window = qobject_cast<QMainWindow *>(shell.window(questionWindow(number)));
        Q_ASSERT(window);
        return window;
    }

private slots:
    void wrongGradeOnQuestionSixKeepsTheRowsWhileTheBoxIsUp()
    {
        QtProgram shell;
        MessageBoxes boxes;
        QMainWindow *q6 = open(shell, 6);
        click(q6, "Command6");  // "Com1, Com3"
        click(q6, "Command11"); // "Floppy Disk Controller"
        click(q6, "Command10"); // "System Timer"
        // A row need not read like its button: "Com1, Com3" adds "Serial Port 1". The rows stand
        // in the order of the clicks.
        const QStringList picked{"Serial Port 1", "FDD", "System Timer"};
        QCOMPARE(rows(q6), picked);

        // Filled from inside the callback, because a wrong grade empties the list once the box is
        // gone and a later look would find no rows.
        QStringList whileUp;
        boxes.whileShown = [&](const QString &) { whileUp = rows(q6); };
        click(q6, "Command1");
        QCOMPARE(whileUp, picked);
        QCOMPARE(boxes.texts(), QStringList{QString::fromStdString(question(6).failureMessage)});
        QVERIFY(rows(q6).isEmpty());
        // All eight choices can be picked again, including the three just used.
        QCOMPARE(enabledAnswers(q6, shell.attempt(q6)), std::vector<bool>(8, true));
    }

    void clearEmptiesTheListAndSelectingARowDoesNothing()
    {
        QtProgram shell;
        MessageBoxes boxes;
        QMainWindow *q1 = open(shell, 1);
        click(q1, "Command11");
        click(q1, "Command6");
        auto *list = child<QListView>(q1, "List1");
        const QModelIndex first = list->model()->index(0, 0);
        // A real click in the middle of the first row makes it current, but must change neither
        // the rows nor the answer buttons.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(first).center());
        QCOMPARE(list->currentIndex(), first);
        QCOMPARE(rows(q1), (QStringList{"378H", "278H"}));
        // Two of the six choices are used up, at indexes 3 and 5; clearing gives both back.
        QCOMPARE(enabledAnswers(q1, shell.attempt(q1)),
                 (std::vector<bool>{true, true, true, false, true, false}));
        click(q1, "Command2");
        QVERIFY(rows(q1).isEmpty());
        QCOMPARE(enabledAnswers(q1, shell.attempt(q1)), std::vector<bool>(6, true));
        QVERIFY(boxes.shown.empty());
    }

    void aLongListScrolls()
    {
        QtProgram shell;
        MessageBoxes boxes;
        QMainWindow *q4 = open(shell, 4);
        // Each round picks the four expected entries and grades them. A right answer keeps its
        // rows and frees the choices, so ten rounds leave 40 rows, with the newest at index 39.
        for (int round = 0; round < 10; ++round) {
            pickEntries(q4, shell.attempt(q4), shell.attempt(q4).definition().expected);
            click(q4, "Command1");
        }
        auto *list = child<QListView>(q4, "List1");
        QCOMPARE(list->model()->rowCount(), 40);
        QScrollBar *bar = list->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        const QModelIndex last = list->model()->index(39, 0);
        auto inView = [&] { return list->viewport()->rect().contains(list->visualRect(last)); };
        // Polled, since the list may scroll only when the event loop runs.
        QTRY_VERIFY(inView());                    // the newest row
        QVERIFY(QTest::qWaitForWindowActive(q4)); // back from the last box by itself
        list->setFocus();
        bar->setValue(0); // scrolled back to the top, End goes to the newest row again
        QVERIFY(!inView());
        QTest::keyClick(list, Qt::Key_End);
        QTRY_COMPARE(bar->value(), bar->maximum());
        QVERIFY(inView());
        QCOMPARE(rows(q4).size(), 40);
    }

    void accessKeysGradeAndClear()
    {
        QtProgram shell;
        MessageBoxes boxes;
        QMainWindow *q3 = open(shell, 3);
        // Access keys work only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(q3));
        click(q3, "Command7");
        // The key's click lands a moment later, so its effect is polled for; the same goes for
        // Alt+G below.
        QTest::keyClick(q3, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(rows(q3).isEmpty());
        click(q3, "Command7");
        // One pick is not the expected answer, so grading raises the failure message and then
        // empties the list.
        QTest::keyClick(q3, Qt::Key_G, Qt::AltModifier);
        QTRY_COMPARE(boxes.texts(),
                     QStringList{QString::fromStdString(question(3).failureMessage)});
        QVERIFY(rows(q3).isEmpty());
    }

    void labelsShowTextAsItIs()
    {
        QtProgram shell;
        QMainWindow *q2 = open(shell, 2);
        auto *prompt = child<QLabel>(q2, "Label1");
        // With QLabel's default, AutoText, a text that looks like markup would be rendered as
        // such.
        QCOMPARE(prompt->textFormat(), Qt::PlainText);
        QCOMPARE(prompt->text(),
                 QString("There are many modem commands from Hayes that you must know. "));
    }
};

QTEST_MAIN(QuestionWindowTest)
#include "QuestionWindowTest.moc"
