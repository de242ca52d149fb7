// When something fails on the Qt face: a window that cannot be created at the n-th step, one that
// fails while it is made, a handler that throws in a slot, in one of the face's own event handlers
// or in a control's. After each the user is told once that the program cannot go on, no window is
// left, the event loop ends, and nothing crashes; the test build's AddressSanitizer finds any
// leak at exit. The face's handlers catch their failures before they reach Qt's code: only what
// no handler of the face runs reaches the program's own application object, the last resort.
#include "FailingFace.h"
#include "FailingQtCalls.h"
#include "FakePlatform.h"
#include "UiTestSupport.h"

#include "ui/design/AppTexts.h"
#include "ui/qt/GuardedApplication.h"
#include "ui/qt/WidgetBuilder.h"

#include <QAction>
#include <QSignalSpy>

#include <stdexcept>

using namespace trivell;
using namespace trivell::qt;
using namespace trivell::qt::testing;

namespace {

const QEvent::Type brokenEvent = QEvent::Type(QEvent::User + 1);

// A control whose own event handler fails, on an event of its own.
class BrokenControl : public QWidget {
public:
    using QWidget::QWidget;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == brokenEvent)
            throw std::runtime_error("the handler failed");
        return QWidget::event(event);
    }
};

// The program on the Qt face, with faults put in, and the application's failures going to its
// shell as the program wires them.
struct FailingProgram {
    FailingProgram()
    {
        application()->whenHandlerFails([this] {
            ++lastResorts;
            shell.cannotGoOn();
        });
    }
    ~FailingProgram() { application()->whenHandlerFails(nullptr); }
    FailingProgram(const FailingProgram &) = delete;
    FailingProgram &operator=(const FailingProgram &) = delete;

    static GuardedApplication *application()
    {
        return static_cast<GuardedApplication *>(QCoreApplication::instance());
    }
    QWidget *window(WindowKind kind) const { return widgetOf(shell.window(kind)); }

    QtFace face;
    shell::testing::FailingFace failing{face};
    shell::AppShell shell{failing, std::make_unique<sysinfo::testing::FakePlatform>()};
    QSignalSpy ended{&face, &QtFace::ended};
    int lastResorts = 0; // failures that only the application object caught
};

// The program's windows that exist, shown or not.
QList<QWidget *> programWindows()
{
    QStringList names;
    for (int k = 0; k <= int(WindowKind::About); ++k)
        names << QString::fromStdString(design::layoutOf(WindowKind(k)).name);
    QList<QWidget *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (names.contains(widget->objectName()))
            found << widget;
    return found;
}

void clickLogo(FailingProgram &p)
{
    QTest::mouseClick(child<QAbstractButton>(p.window(WindowKind::Start), "Image5"),
                      Qt::LeftButton);
}

void aboutFromTheMenu(FailingProgram &p)
{
    child<QAction>(p.window(WindowKind::Question1), "mnuabout")->trigger();
}

void openAbout(FailingProgram &p)
{
    clickLogo(p);
    aboutFromTheMenu(p);
}

// Runs the program with the faults that `arm` puts in, does `act`, and checks what must follow
// any failure: one message, no window, the loop ended once; and how many failures the
// application object caught, the face's handlers having let them through.
void expectTheEnd(const QByteArray &what, const std::function<void(FailingProgram &)> &arm,
                  const std::function<void(FailingProgram &)> &act, int lastResorts)
{
    MessageBoxes boxes;
    {
        FailingProgram p;
        arm(p);
        p.shell.run();
        act(p);
        QVERIFY2(processUntil([&] { return p.ended.count() > 0; }), what.constData());
        QVERIFY2(p.shell.hasFailed(), what.constData());
        QVERIFY2(boxes.texts() == QStringList(qText(design::cannotGoOnText())),
                 (what + ": " + boxes.texts().join(" | ").toUtf8()).constData());
        for (QWidget *window : programWindows())
            QVERIFY2(!window->isVisible(),
                     (what + ": " + window->objectName().toUtf8()).constData());
        // Once the loop is idle no window is left, and the loop was told to end once.
        QVERIFY2(processUntil([] { return programWindows().isEmpty(); }), what.constData());
        QVERIFY2(p.ended.count() == 1, what.constData());
        QVERIFY2(p.lastResorts == lastResorts,
                 (what + ": the application object caught " + QByteArray::number(p.lastResorts))
                     .constData());
    }
    QVERIFY2(boxes.shown.size() == 1, what.constData());
}

} // namespace

class FailureTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { settle(); }

    void whateverFailsTheUserIsToldOnceAndNoWindowIsLeft()
    {
        struct Case {
            const char *what;
            int failWindowAt = 0;
            int failWhileMadeAt = 0;
            int failEventAt = 0;
            std::function<void(FailingProgram &)> act; // after run()
            int lastResorts = 0;
            int failActivationAt = 0; // counting every window's activations from 1
        };
        const std::vector<Case> cases = {
            {"the start page cannot be created", 1, 0, 0, [](FailingProgram &) {}},
            {"question 1 cannot be created", 2, 0, 0, clickLogo},
            {"the About window cannot be created", 3, 0, 0, openAbout},
            {"question 2 cannot be created", 3, 0, 0,
             [](FailingProgram &p) {
                 clickLogo(p);
                 QWidget *q1 = p.window(WindowKind::Question1);
                 pickEntries(q1, *p.shell.attempt(1), question(1).expected);
                 click(q1, "Command4");
             }},
            {"question 1 fails while it is made", 0, 2, 0, clickLogo},
            {"a click's handler fails", 0, 0, 1, clickLogo},
            {"a menu item's handler fails", 0, 0, 2, openAbout},
            {"a close's handler fails", 0, 0, 1,
             [](FailingProgram &p) { p.window(WindowKind::Start)->close(); }},
            {"Esc's handler fails on the About window", 0, 0, 3,
             [](FailingProgram &p) {
                 openAbout(p);
                 QTest::keyClick(p.window(WindowKind::About), Qt::Key_Escape);
             }},
            {"a control's own event handler fails", 0, 0, 0,
             [](FailingProgram &p) {
                 auto *broken = new BrokenControl(p.window(WindowKind::Start));
                 QCoreApplication::postEvent(broken, new QEvent(brokenEvent));
             },
             1},
            // The window system says when a window takes the keyboard: here the start page, as
            // it opens.
            {.what = "the report that a window took the keyboard fails",
             .act = [](FailingProgram &) {},
             .failActivationAt = 1},
        };
        for (const Case &c : cases) {
            expectTheEnd(
                c.what,
                [&](FailingProgram &p) {
                    p.failing.failWindowAt = c.failWindowAt;
                    p.failing.failWhileMadeAt = c.failWhileMadeAt;
                    p.failing.failEventAt = c.failEventAt;
                    p.failing.failActivationAt = c.failActivationAt;
                },
                c.act, c.lastResorts);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Each kind of event handler that the face overrides, failing in what it does: it reports
    // the failure itself, and nothing goes on into Qt's code.
    void whateverTheFacesHandlersFailInStopsThere()
    {
        const auto nothing = [](FailingProgram &) {};
        const auto repaint = [](WindowKind kind) {
            return [kind](FailingProgram &p) { p.window(kind)->repaint(); };
        };
        const auto darkPalette = [](WindowKind kind) {
            return
                [kind](FailingProgram &p) { p.window(kind)->setPalette(QPalette(Qt::darkBlue)); };
        };
        struct Case {
            const char *what;
            QtCall call;
            const char *className;
            std::function<void(FailingProgram &)> before; // before the call is to fail
            std::function<void(FailingProgram &)> act;
        };
        const std::vector<Case> cases = {
            {"the client's resize", QtCall::WidgetResizeEvent, "trivell::qt::ScrollingClient",
             nothing, [](FailingProgram &p) { p.window(WindowKind::Start)->resize(300, 200); }},
            {"the client's showing", QtCall::WidgetShowEvent, "trivell::qt::ScrollingClient",
             nothing, clickLogo},
            {"the About window's watch on its showing and first exposure",
             QtCall::ObjectEventFilter, "trivell::qt::FixedPlace", clickLogo, aboutFromTheMenu},
            {"the fonts' watch on a window", QtCall::ObjectEventFilter, "trivell::qt::ScreenFonts",
             nothing, clickLogo},
            {"a coloured label's watch on its window", QtCall::ObjectEventFilter,
             "trivell::qt::ColouredLabel", openAbout, darkPalette(WindowKind::About)},
            {"the start page's watch on its palette", QtCall::ObjectEventFilter,
             "trivell::qt::WindowTraits", nothing, darkPalette(WindowKind::Start)},
            {"Enter on the logo", QtCall::ObjectEventFilter, "trivell::qt::KeyRoles",
             [](FailingProgram &p) {
                 child<QAbstractButton>(p.window(WindowKind::Start), "Image5")->setFocus();
             },
             [](FailingProgram &p) {
                 QTest::keyClick(child<QAbstractButton>(p.window(WindowKind::Start), "Image5"),
                                 Qt::Key_Return);
             }},
            {"the logo's painting", QtCall::DrawPixmap, "trivell::qt::PictureButton", nothing,
             repaint(WindowKind::Start)},
            {"a line's painting", QtCall::FillRect, "trivell::qt::LineControl", openAbout,
             repaint(WindowKind::About)},
        };
        for (const Case &c : cases) {
            expectTheEnd(
                c.what, nothing,
                [&](FailingProgram &p) {
                    c.before(p);
                    QVERIFY(!p.shell.hasFailed());
                    failNextCall(c.call, c.className);
                    c.act(p);
                },
                0);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(callHasFailed(), c.what);
        }
    }
};

int main(int argc, char *argv[])
{
    GuardedApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    FailureTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FailureTest.moc"
