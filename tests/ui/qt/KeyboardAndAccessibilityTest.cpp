/*
 * Drives the real windows by key events and reads them through Qt's accessibility interfaces, as a
 * keyboard user and a screen reader would meet them. The helpers send keys to whatever has the
 * focus, look up accessible interfaces and search a widget's drawn pixels for a colour. Expected
 * values come partly from the design functions and the question catalogue and partly from literal
 * texts. Most tests run a QtProgram of their own; the one on Enter builds bare windows on a QtFace
 * and records what they report.
 */
#include "UiTestSupport.h"

#include "FakePlatform.h"

#include "core/Catalogue.h"
#include "tests/ui/shell/NoEvents.h"
#include "ui/design/KeyRoles.h"
#include "ui/qt/WidgetBuilder.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>

using namespace trivell;
using namespace trivell::qt;
using namespace trivell::qt::testing;

namespace {

QWidget *focused()
{
    return QApplication::focusWidget();
}

// The target is looked up anew at each call, so a key goes to the control that the key before it
// moved the focus to.
void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(focused(), Qt::Key(k), modifiers);
}

// Tabs to the enabled answer button that lists `entry`, at most once round the chain.
bool tabTo(const QtProgram &shell, QMainWindow *window, const std::string &entry)
{
    // The focus is looked at before each Tab, so an entry that already has it is found without
    // moving. A button that is disabled is passed over by Tab, and its entry ends in false after
    // 40 tries.
    for (int i = 0; i < 40; ++i) {
        const auto &choices = shell.attempt(window).definition().choices;
        // The entry leads to its button through the choice's controlName; the caption on the
        // button is a field of its own and may read differently.
        for (const Choice &c : choices)
            if (c.entry == entry && focused() &&
                focused()->objectName() == QString::fromStdString(c.controlName))
                return true;
        key(Qt::Key_Tab);
    }
    return false;
}

// The interface belongs to Qt's own cache, so callers must not delete it.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The objects that stand in that relation to the control.
QList<QObject *> related(QAccessibleInterface *control, QAccessible::Relation relation)
{
    QList<QObject *> objects;
    // Each pair carries flags, which may hold several relations at once, hence the test by bit and
    // not by equality.
    for (const auto &[other, how] : control->relations(relation))
        if (how & relation)
            objects << other->object();
    return objects;
}

// Whether the widget draws, somewhere, a colour close to that one: the core of a glyph's stroke,
// where its edges blend into the background.
bool draws(QWidget *widget, const QColor &colour)
{
    // grab() renders the widget with its children off the screen, so a window covered by another
    // can be examined too.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The 48 steps apply to each channel separately: for white, a pixel of 210, 210, 210 is 45
    // away and counts, one of 200, 200, 200 is 55 away and does not.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 48; };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (near(pixel.red(), colour.red()) && near(pixel.green(), colour.green()) &&
                near(pixel.blue(), colour.blue()))
                return true;
        }
    return false;
}

// The application's palette for a test, and back afterwards. The widgets hear of a change from
// the event loop: each time it waits until `window` has taken the palette.
class ApplicationPalette {
public:
    // m_original is read in the initialiser list, before take() replaces the application's
    // palette; the destructor needs it to put things back.
    ApplicationPalette(const QPalette &palette, QWidget *window)
        : m_original(QApplication::palette()), m_window(window)
    {
        take(palette);
    }
    ~ApplicationPalette() { take(m_original); }
    ApplicationPalette(const ApplicationPalette &) = delete;
    ApplicationPalette &operator=(const ApplicationPalette &) = delete;

private:
    void take(const QPalette &palette)
    {
        QApplication::setPalette(palette);
        // The Window colour alone tells that the palette has arrived. A palette whose Window
        // colour equals the current one would end the wait at once, before the widgets have heard
        // of the change.
        const QColor window = palette.color(QPalette::Window);
        // A failed check returns from take() only: the failure is recorded and the calling test
        // goes on.
        QVERIFY2(processUntil([&] {
                     return m_window && m_window->palette().color(QPalette::Window) == window;
                 }),
                 "the windows did not take the palette");
    }

    QPalette m_original;
    // Becomes null if the window is deleted meanwhile; the wait then fails instead of reading a
    // dead widget. The window given should therefore stay open for the whole life of this object.
    QPointer<QWidget> m_window;
};

} // namespace

class KeyboardAndAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // No screen reader is attached during a test, so accessibility is switched on by hand before
    // the first window is made.
    void initTestCase() { QAccessible::setActive(true); }

    // Goes from the start page through every question to the exit with key events alone. The right
    // answers are taken from the catalogue, so each grading must bring the question's success
    // message.
    void wholeQuizByKeyboard()
    {
        QtProgram shell;
        MessageBoxes boxes;
        QSignalSpy ended(&shell.face, &QtFace::ended);
        shell.run();
        QWidget *start = shell.window(WindowKind::Start);
        QVERIFY(QTest::qWaitForWindowActive(start));
        QCOMPARE(focused()->objectName(), QString("Command2"));
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        QCOMPARE(focused()->objectName(), QString("Image5"));
        key(Qt::Key_Return);

        for (int k = 1; k <= questionCount; ++k) {
            // tabTo() needs the main window, by which it finds the attempt that belongs to it.
            auto *window = qobject_cast<QMainWindow *>(shell.window(questionWindow(k)));
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowActive(window));
            // The focus may arrive a little after the window becomes active, so the check waits
            // for it.
            QTRY_COMPARE(focused()->objectName(), QString("Command1"));
            // After each Space the search goes on from wherever the focus then is, not from the
            // first button.
            for (const std::string &entry : question(k).expected) {
                QVERIFY2(tabTo(shell, window, entry), entry.c_str());
                key(Qt::Key_Space);
            }
            // One row for each expected entry: a press that did nothing, or one that counted
            // twice, shows here before the grading.
            QCOMPARE(rows(window).size(), qsizetype(question(k).expected.size()));
            // Alt with a letter uses the mnemonic in the button's text, here the G of "&Grade".
            key(Qt::Key_G, Qt::AltModifier);
            // The boxes add up over the whole run, so after question 3 there must be exactly
            // three.
            QTRY_COMPARE(boxes.shown.size(), std::size_t(k));
            QCOMPARE(boxes.shown.back().text, QString::fromStdString(question(k).successMessage));
            window->activateWindow(); // the headless platform has no window manager to do it
            QVERIFY(QTest::qWaitForWindowActive(window));
            // Each question but the last leads on by Alt+N; the last one is left by Alt+X, the
            // mnemonic of "E&xit", which must end the program.
            if (k < questionCount) {
                key(Qt::Key_N, Qt::AltModifier);
                QTRY_VERIFY(shell.window(questionWindow(k + 1)));
            } else {
                key(Qt::Key_X, Qt::AltModifier);
            }
        }
        QTRY_COMPARE(ended.count(), 1);
    }

    // On every window the button with the focus shows the default frame from the moment the
    // window opens, and the frame follows the focus by Tab, as the design says: none with the
    // focus on the list or the logo, "I've got it" on the About window unless "Useless" has it.
    void theDefaultFrameFollowsTheFocus()
    {
        for (int k = 0; k <= int(WindowKind::About); ++k) {
            const auto kind = WindowKind(k);
            QtProgram shell;
            shell.showWindow(kind);
            QWidget *window = shell.window(kind);
            QVERIFY(QTest::qWaitForWindowActive(window));
            const design::WindowLayout layout = design::layoutOf(kind);
            // Finds a widget's design by its object name; null when nothing has the focus or the
            // widget is not in the layout.
            const auto designOf = [&](const QWidget *widget) -> const design::ControlLayout * {
                for (const design::ControlLayout &control : layout.controls)
                    if (widget && widget->objectName() == qText(control.name))
                        return &control;
                return nullptr;
            };
            // Collects every default button and not just the first, so that two frames at the same
            // time fail the comparison as well.
            const auto framed = [&] {
                QStringList names;
                for (QPushButton *button : window->findChildren<QPushButton *>())
                    if (button->isDefault())
                        names << button->objectName();
                return names;
            };
            const QString where = qText(layout.name);
            QCOMPARE(focused()->objectName(), qText(design::initialFocus(layout)->name));
            QCOMPARE(framed(), QStringList{focused()->objectName()});
            // One Tab for each control of the layout, those that take no focus included.
            for (std::size_t tab = 0; tab < layout.controls.size(); ++tab) {
                key(Qt::Key_Tab);
                const design::ControlLayout *frame =
                    design::defaultFrame(layout, designOf(focused()));
                // Where the design names no frame the list must be empty, not merely different.
                QVERIFY2(framed() == (frame ? QStringList{qText(frame->name)} : QStringList{}),
                         qPrintable(where + ", focus on " + focused()->objectName() + ": " +
                                    framed().join(' ')));
            }
        }
    }

    // Enter and the number pad's Enter press what the design says for the control they are
    // typed on, on every window: that button or picture itself, else the window's default
    // button, else nothing.
    void enterPressesWhatTheDesignSays()
    {
        // Notes each use that a window reports and does nothing about it. With no shell behind the
        // window a press opens and closes nothing, so one window serves for all its controls.
        struct Used : shell::testing::NoEvents {
            std::vector<std::pair<design::ControlRole, std::size_t>> uses;
            void controlUsed(design::ControlRole role, std::size_t choice) override
            {
                uses.emplace_back(role, choice);
            }
        };
        QtFace face;
        for (int k = 0; k <= int(WindowKind::About); ++k) {
            const design::WindowLayout layout = design::layoutOf(WindowKind(k));
            // Declared before the window, which is given a reference to it, and so destroyed after
            // it.
            Used used;
            const std::unique_ptr<shell::FaceWindow> window = face.createWindow(layout, used);
            for (const design::ControlLayout &control : layout.controls) {
                if (!design::takesFocus(control.kind))
                    continue;
                const design::ControlLayout *pressed = design::enterPresses(layout, &control);
                // The main Enter and the number pad's are two different keys in Qt, and the second
                // comes with the keypad modifier; both must act alike.
                for (const auto &[key, modifiers] :
                     {std::pair{Qt::Key_Return, Qt::KeyboardModifiers(Qt::NoModifier)},
                      std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
                    // Emptied before each key, so that what is found afterwards came from this key
                    // alone.
                    used.uses.clear();
                    QTest::keyClick(child(widgetOf(window.get()), qPrintable(qText(control.name))),
                                    key, modifiers);
                    const QString what = qText(layout.name + ", Enter on " + control.name);
                    if (!pressed) {
                        QVERIFY2(used.uses.empty(), qPrintable(what));
                        continue;
                    }
                    // The size is tested first, which guards the reads of uses[0]. More than one
                    // use is a failure too: an Enter must not press both the control and the
                    // default button.
                    QVERIFY2(used.uses.size() == 1 && used.uses[0].first == pressed->role &&
                                 used.uses[0].second == pressed->choice,
                             qPrintable(what));
                }
            }
        }
    }

    void controlsTellTheirRoleNameAndState()
    {
        QtProgram shell;
        shell.showWindow(WindowKind::Question6);
        QWidget *q6 = shell.window(WindowKind::Question6);
        // Picks an answer first: the checks below rely on its button being disabled and on the
        // list having one row.
        click(q6, "Command6");

        QAccessibleInterface *grade = accessible(child(q6, "Command1"));
        QCOMPARE(grade->role(), QAccessible::Button);
        // The design's text is "&Grade"; the name read out must come without the mnemonic's mark.
        QCOMPARE(grade->text(QAccessible::Name), QString("Grade"));
        QVERIFY(!grade->state().disabled);
        QCOMPARE(accessible(child(q6, "Command4"))->text(QAccessible::Name),
                 QString("Next Question"));

        QAccessibleInterface *picked = accessible(child(q6, "Command6"));
        QCOMPARE(picked->text(QAccessible::Name), QString("Com1, Com3"));
        QVERIFY(picked->state().disabled);

        QAccessibleInterface *prompt = accessible(child(q6, "Label1"));
        QCOMPARE(prompt->role(), QAccessible::StaticText);
        QCOMPARE(prompt->text(QAccessible::Name), QString::fromStdString(question(6).prompt));

        QAccessibleInterface *list = accessible(child(q6, "List1"));
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), 1);
        QCOMPARE(list->child(0)->text(QAccessible::Name), QString("Serial Port 1"));
    }

    // A screen reader names the answer list by the question's prompt, and hears that the prompt
    // labels it.
    void theAnswerListIsNamedByThePrompt()
    {
        QtProgram shell;
        for (int k = 1; k <= questionCount; ++k) {
            shell.showWindow(questionWindow(k));
            QWidget *window = shell.window(questionWindow(k));
            QAccessibleInterface *list = accessible(child(window, "List1"));
            QAccessibleInterface *prompt = accessible(child(window, "Label1"));
            QCOMPARE(list->text(QAccessible::Name), QString::fromStdString(question(k).prompt));
            // The relation is asked of the prompt, and must lead to the list and to nothing else.
            QCOMPARE(related(prompt, QAccessible::Labelled), QList<QObject *>{list->object()});
        }
    }

    // On a dark palette (a high-contrast scheme) the About window's black texts take the
    // palette's text colour, and the start page's labels the text colour of its menu-bar
    // background; back on the normal palette the design's colours return. A change while the
    // windows are open is followed.
    void textsStandOutOnADarkPalette()
    {
        // The dark colour is the one expected under the dark palette; on the normal palette every
        // label listed here is expected to be black.
        struct Case {
            WindowKind kind;
            const char *label;
            QColor dark;
        };
        const QList<Case> cases = {
            {WindowKind::About, "lblTitle", Qt::white},
            {WindowKind::About, "lblVersion", Qt::white},
            {WindowKind::About, "lblDescription", Qt::white},
            {WindowKind::About, "lblDisclaimer", Qt::white},
            {WindowKind::About, "Label1", Qt::white},
            {WindowKind::About, "Label2", Qt::white},
            {WindowKind::Question2, "Label1", Qt::white},
            {WindowKind::Question2, "Label2", Qt::white},
            {WindowKind::Start, "Label1", Qt::yellow},
            {WindowKind::Start, "Label5", Qt::yellow},
        };
        QtProgram shell;
        shell.run();
        shell.showWindow(WindowKind::Question2);
        shell.showWindow(WindowKind::About);
        // The labels that fail to show their colour.
        const auto failing = [&](bool dark) {
            QStringList failures;
            for (const Case &c : cases) {
                QWidget *label = child(shell.window(c.kind), c.label);
                const QColor expected = dark ? c.dark : QColor(Qt::black);
                // A right palette does not prove that the text is drawn in it, so the pixels are
                // searched as well.
                if (label->palette().color(QPalette::WindowText) != expected ||
                    !draws(label, expected))
                    failures << shell.window(c.kind)->objectName() + "/" + c.label;
            }
            // An empty text means that all is well; otherwise the failed comparison prints the
            // labels by window and name.
            return failures.join(", ");
        };
        QCOMPARE(failing(false), QString());
        {
            // The two text colours differ, so a label that takes its colour from the wrong role is
            // found out: white for window text, yellow for button text.
            const std::pair<QPalette::ColorRole, QColor> colours[] = {
                {QPalette::Window, Qt::black},
                {QPalette::WindowText, Qt::white},
                {QPalette::Button, Qt::black},
                {QPalette::ButtonText, Qt::yellow},
            };
            QPalette dark = QApplication::palette();
            for (const auto &[role, colour] : colours)
                dark.setColor(role, colour);
            // Waits on question 2's window, because the About window is closed and opened again
            // while the dark palette holds.
            const ApplicationPalette highContrast(dark, shell.window(WindowKind::Question2));
            QCOMPARE(failing(true), QString());
            // Opened again, the About window is made under the dark palette, whereas before it had
            // to follow a change.
            shell.closeWindow(WindowKind::About);
            shell.showWindow(WindowKind::About);
            QCOMPARE(failing(true), QString());
        }
        // The block's end has put the original palette back, so this checks the way back.
        QCOMPARE(failing(false), QString());
    }

    // The About window's icon is named after the title beside it.
    void theAboutIconIsNamedAfterTheTitle()
    {
        QtProgram shell;
        shell.showWindow(WindowKind::About);
        QWidget *about = shell.window(WindowKind::About);
        QCOMPARE(accessible(child(about, "picIcon"))->text(QAccessible::Name),
                 child<QLabel>(about, "lblTitle")->text());
        // Fixes the title itself, so that two equal but wrong texts above cannot pass.
        QCOMPARE(child<QLabel>(about, "lblTitle")->text(), QString("Trivell"));
    }

    void logoCanBeNamedAndPressed()
    {
        QtProgram shell;
        shell.run();
        QAccessibleInterface *logo = accessible(child(shell.window(WindowKind::Start), "Image5"));
        QCOMPARE(logo->role(), QAccessible::Button);
        QCOMPARE(logo->text(QAccessible::Name), QString("Korvex logo"));
        QCOMPARE(logo->text(QAccessible::Description), QString("Starts the training"));
        QAccessibleActionInterface *actions = logo->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Pressed through the accessible action, with no mouse or key event, it must still open
        // the first question.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(shell.window(WindowKind::Question1));
    }

    void messageBoxesExposeTheirText()
    {
        QtProgram shell;
        shell.showWindow(WindowKind::Question2);
        QString spoken;
        // Set before the click, because the click returns only after the box has closed. The timer
        // fires in the box's own event loop, reads the texts there and presses OK, which lets the
        // click below return.
        QTimer::singleShot(0, [&] {
            QWidget *box = QApplication::activeModalWidget();
            QAccessibleInterface *iface = accessible(box);
            for (int i = 0; iface && i < iface->childCount(); ++i)
                if (iface->child(i)->role() == QAccessible::StaticText)
                    spoken += iface->child(i)->text(QAccessible::Name);
            qobject_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
        });
        click(shell.window(WindowKind::Question2), "Command3");
        QVERIFY2(spoken.contains("Wait to the last question before you Quit, please"),
                 qPrintable(spoken));
    }
};

// The test's slots run in the order of their declaration, after initTestCase.
QTEST_MAIN(KeyboardAndAccessibilityTest)
#include "KeyboardAndAccessibilityTest.moc"
