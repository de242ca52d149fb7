// When something fails on the Qt face: a window that cannot be created at the n-th step, one that
// fails while it is made, a handler that throws in a slot or in an event handler. After each
// the user is told once that the program cannot go on, no window is left, the event loop ends,
// and nothing crashes; the test build's AddressSanitizer finds any leak at exit. Runs with the
// program's own application object, which is the face's boundary for event handlers.
#include "FailingFace.h"
#include "FakePlatform.h"
#include "UiTestSupport.h"

#include "ui/design/AppTexts.h"
#include "ui/qt/GuardedApplication.h"
#include "ui/qt/WidgetBuilder.h"

#include <QAction>
#include <QSignalSpy>

#include <stdexcept>

using namespace trivell;
using namespace trivell::ui;
using namespace trivell::ui::testing;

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
        application()->whenHandlerFails([this] { shell.cannotGoOn(); });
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

void openAbout(FailingProgram &p)
{
    clickLogo(p);
    child<QAction>(p.window(WindowKind::Question1), "mnuabout")->trigger();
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
             }},
        };
        for (const Case &c : cases) {
            const QByteArray what(c.what);
            MessageBoxes boxes;
            {
                FailingProgram p;
                p.failing.failWindowAt = c.failWindowAt;
                p.failing.failWhileMadeAt = c.failWhileMadeAt;
                p.failing.failEventAt = c.failEventAt;
                p.shell.run();
                c.act(p);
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
            }
            QVERIFY2(boxes.shown.size() == 1, what.constData());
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
