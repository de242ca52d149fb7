// Which window is active, and which has the focus, after message boxes and windows come and go;
// the headless platform has no window manager to hand either back.
#include "UiTestSupport.h"

#include "FakePlatform.h"

#include <QMessageBox>

using namespace trivell;
using namespace trivell::qt;
using namespace trivell::qt::testing;

// Each test gets its own QtProgram on a fake platform. Windows are brought up through open(),
// controls are clicked by name, and keys go to whatever widget holds the focus at that moment, so
// a key that works also shows where the focus is. Activation arrives through the event loop, hence
// the waits before the focus is used.
class ActivationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QtProgram> shell = nullptr;

    // Returns after the window is active, so the last one opened is the active one. QVERIFY would
    // expand to a bare return, which a function returning a pointer cannot have; a timeout is
    // therefore recorded with qFail and the caller still gets the window.
    QWidget *open(WindowKind kind)
    {
        shell->showWindow(kind);
        QWidget *window = shell->window(kind);
        if (!QTest::qWaitForWindowActive(window))
            QTest::qFail("the window shown never became active", __FILE__, __LINE__);
        return window;
    }

private slots:
    void init()
    {
        shell = std::make_unique<QtProgram>(std::make_unique<sysinfo::testing::FakePlatform>());
    }
    void cleanup()
    {
        shell.reset();
        settle();
    }

    void afterABoxTheWindowTakesTheKeyboardItself()
    {
        MessageBoxes boxes;
        QWidget *q2 = open(WindowKind::Question2);
        click(q2, "Command1");
        QCOMPARE(boxes.shown.size(), std::size_t(1));
        QVERIFY(QTest::qWaitForWindowActive(q2));
        QCOMPARE(QApplication::focusWidget(), child(q2, "Command1"));
        // Sent to the focus widget with no click in between: the second box appears only if the
        // keyboard really works again after the first one closed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        QTRY_COMPARE(boxes.shown.size(), std::size_t(2));
    }

    // A window manager may hand the keyboard to a window that a box blocks, or let the box be
    // minimised: the box comes back to the front with the keyboard.
    void whileABoxIsUpItKeepsTheKeyboard_data()
    {
        QTest::addColumn<bool>("minimised");
        QTest::addColumn<bool>("ownWindow");
        QTest::newRow("its own window takes the keyboard") << false << true;
        QTest::newRow("another window takes the keyboard") << false << false;
        QTest::newRow("minimised, then its own window takes it") << true << true;
    }
    void whileABoxIsUpItKeepsTheKeyboard()
    {
        QFETCH(bool, minimised);
        QFETCH(bool, ownWindow);
        QWidget *about = open(WindowKind::About);
        // Opened after About, so the question is active when its button raises the box, and About
        // serves as the unrelated window.
        QWidget *q2 = open(WindowKind::Question2);
        MessageBoxes boxes;
        bool cameBack = false;
        boxes.whileShown = [&](const QString &) {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box && QTest::qWaitForWindowActive(box));
            if (minimised) {
                box->showMinimized();
                QTRY_VERIFY(box->isMinimized());
            }
            QWidget *taking = ownWindow ? q2 : about;
            taking->activateWindow();
            // Polled as one condition: a box that is active but still minimised, or restored but
            // behind, does not count.
            QTRY_VERIFY(QApplication::activeWindow() == box && !box->isMinimized());
            // A failed check in the lambda leaves only the lambda, so this flag tells the test
            // that the callback ran to its end.
            cameBack = true;
        };
        click(q2, "Command1");
        QCOMPARE(boxes.shown.size(), std::size_t(1));
        QVERIFY(cameBack);
        QVERIFY(QTest::qWaitForWindowActive(q2));
    }

    void afterTheAboutWindowClosesTheQuestionTakesTheKeyboard()
    {
        QWidget *q1 = open(WindowKind::Question1);
        QWidget *about = open(WindowKind::About);
        click(about, "cmdOK");
        settle();
        QVERIFY(QTest::qWaitForWindowActive(q1));
        // Delete on a question brings up About, which makes the key a check that q1 has a working
        // focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QVERIFY(shell->window(WindowKind::About));
    }

    void aMinimisedAboutWindowComesBack()
    {
        QWidget *q1 = open(WindowKind::Question1);
        QWidget *about = open(WindowKind::About);
        about->showMinimized();
        QTRY_VERIFY(about->isMinimized());
        q1->activateWindow();
        // The question must be active first, or the key below would not go to it.
        QVERIFY(QTest::qWaitForWindowActive(q1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        // The same pointer means the minimised window was reused, not replaced by a second one.
        QCOMPARE(shell->window(WindowKind::About), about);
        QTRY_VERIFY(!about->isMinimized());
        QVERIFY(about->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(about));
    }
};

QTEST_MAIN(ActivationTest)
#include "ActivationTest.moc"
