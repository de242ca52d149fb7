// Every window's controls against the design tables: name, place, size, font and text; and
// the checks of every window on the screen it is shown on, which every face shares.
#include "UiTestSupport.h"
#include "screens/Screens.h"

#include "core/Catalogue.h"
#include "tests/ui/shell/NoEvents.h"
#include "ui/design/Fonts.h"
#include "ui/design/Layouts.h"
#include "ui/design/View.h"
#include "ui/qt/AppIdentity.h"
#include "ui/qt/LineControl.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest/qtestspontaneevent.h>

#include <cmath>

using namespace trivell;
using namespace trivell::qt;
using namespace trivell::qt::testing;

namespace {

// One control as a window must show it. A null text means that the text is not compared, as for a
// list or a picture; an empty but non-null one would be.
struct Expected {
    QString name;
    QString text;
    int left, top, width, height; // twips
    double points;
    QString family = "Arial";
};

// 1440 twips to the inch at 96 pixels to the inch make 15 twips a pixel: a button of 2055 by 735
// twips is 137 by 49 pixels. The sum is done here and not by the design's twipsToPixels, so an
// error there shows up as a wrong geometry.
int px(int twips)
{
    return int(std::lround(twips / 15.0));
}

// Gives the text as it was set, with the mnemonic's ampersand, and a null string for a widget that
// is neither a label nor a button.
QString textOf(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    return {};
}

// The design's font as the Qt face draws it here: in the face the font table chooses at the
// window's density, and at the table's em height in device pixels.
bool drawnAsChosen(QWidget *w, const QString &family, double points)
{
    // The density in device pixels: 96 logical dots per inch at a ratio of 2 give 192.
    const int dpi = qRound(w->logicalDpiY() * w->devicePixelRatioF());
    // Kept in a variable because the request to chooseFont holds only a pointer to its characters.
    const QByteArray name = family.toLatin1();
    const design::FontChoice chosen = design::chooseFont({name.constData(), points}, dpi);
    // Turns the widget's point size back into device pixels, at 72 points to the inch, to meet the
    // table's height: 12 points at 96 dots per inch are 16 pixels, and 11.25 points are 15.
    return w->font().family() == QString::fromLatin1(chosen.face) &&
           qFuzzyCompare(w->font().pointSizeF() * dpi / 72.0, double(chosen.pixelHeight));
}

// Checks each listed control by its object name. It stops at the first mismatch, but returns only
// to its caller, which carries on with the failure recorded.
void compareControls(QWidget *window, const std::vector<Expected> &expected)
{
    for (const Expected &e : expected) {
        // Exactly one widget may carry the name, so both a missing control and a doubled one fail.
        // Controls that share a name, such as the About window's lines, have to be checked apart.
        const QList<QWidget *> found = window->findChildren<QWidget *>(e.name);
        QVERIFY2(found.size() == 1, qPrintable(window->objectName() + "/" + e.name));
        QWidget *w = found.first();
        const QString where = window->objectName() + "/" + e.name;
        // The geometry is relative to the parent widget, as the design's places are to the client,
        // so scrolling does not come into it.
        QCOMPARE_EQ(w->geometry(), QRect(px(e.left), px(e.top), px(e.width), px(e.height)));
        QVERIFY2(drawnAsChosen(w, e.family, e.points),
                 qPrintable(where + ": " + w->font().family() + " " +
                            QString::number(w->font().pointSizeF()) + " pt"));
        if (!e.text.isNull())
            QVERIFY2(textOf(w) == e.text, qPrintable(where + ": " + textOf(w)));
    }
}

// A question's answer buttons stand in one column, in twips: button r has its top at firstTop + r
// * step. For question 2 the third button is at 1800 + 2 * 600 = 3000 twips, which is 200 pixels.
struct AnswerColumn {
    int firstTop, step, height;
    std::map<QString, double> points; // exceptions to 12 pt
};

// The column of description labels, in twips; its first top and its left edge are the same for
// every question that has one.
struct DescriptionColumn {
    int width, height, step;
    double points;
};

// Indexed by the question's number less one. In each row the step is 105 twips more than the
// height, which leaves 7 pixels between the buttons.
const AnswerColumn answerColumns[] = {
    {1920, 720, 615, {}},
    {1800, 600, 495, {}},
    {1920, 840, 735, {}},
    {1920, 840, 735, {}},
    {1800, 720, 615, {}},
    {1800, 600, 495, {{"Command11", 9.75}}},
    {1800, 600, 495, {{"Command8", 9.75}, {"Command10", 8.25}}},
};
// In the same order as the answers' table. An empty entry stands for a question without
// descriptions, for which the test demands that there is no Label2.
const std::optional<DescriptionColumn> descriptionColumns[] = {
    std::nullopt,
    DescriptionColumn{2535, 375, 480, 12},
    DescriptionColumn{2775, 495, 600, 12},
    DescriptionColumn{2775, 495, 600, 12},
    DescriptionColumn{2775, 495, 600, 9.75},
    std::nullopt,
    std::nullopt,
};

// Text that does not fit its control, at the screen's real pixel density.
QStringList clippedTexts(QWidget *window)
{
    QStringList clipped;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Made for the widget itself, so the measures follow the density the widget is drawn at.
        const QFontMetrics metrics(w->font(), w);
        if (auto *button = qobject_cast<QPushButton *>(w)) {
            // The ampersand only marks the mnemonic and is not drawn; left in, it would make the
            // text seem wider than it is.
            const QString text = QString(button->text()).remove('&');
            if (metrics.horizontalAdvance(text) > button->width())
                clipped << w->objectName();
        } else if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty()) {
            // A label wraps at its own width, so it is the height that can run over; a button's
            // single line is measured by its width.
            const QRect room(0, 0, label->width(), label->height());
            if (metrics.boundingRect(room, Qt::TextWordWrap, label->text()).height() >
                room.height())
                clipped << w->objectName();
        }
    }
    return clipped;
}

// Null for a window that has no scroller. Callers have to allow for that.
QScrollArea *scrollerOf(QWidget *window)
{
    return window->findChild<QScrollArea *>("scroller");
}

// QRect's right() and bottom() name the last pixel inside, whereas this rectangle ends one past
// it: left 24 and width 126 give a right() of 149 and an edge of 150.
screens::Rect fromRect(const QRect &r)
{
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

QRect globalPlace(QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// What the user can see or use of a control, on the screen: of a label, its text as it wraps
// in its box; of any other control, all of it.
QRect seenOf(QWidget *control)
{
    const QRect place = globalPlace(control);
    auto *label = qobject_cast<QLabel *>(control);
    // A label that shows a picture counts as a whole, like any other control.
    if (!label || !label->pixmap().isNull())
        return place;
    // Laid out at the label's width but with practically no limit on the height, so the result
    // tells what the text needs.
    const QRect text = label->fontMetrics().boundingRect(
        QRect(0, 0, label->width(), QWIDGETSIZE_MAX), int(label->alignment()) | Qt::TextWordWrap,
        label->text());
    // Cut to the label's box, since text beyond it is not seen. In a box of 681 by 105 pixels,
    // text that needs 400 by 36 counts as 400 by 36, and text 130 high counts as 105.
    return QRect(place.topLeft(), text.size().boundedTo(place.size()));
}

// A notch of the mouse wheel over the widget, as the system hands it in: it goes on to the
// parents for as long as none takes it.
void turnWheel(QWidget *over, int delta)
{
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Marks the event as one from the window system, which Qt treats differently from one that a
    // program makes up.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // notify() is called directly because sendEvent() would clear the mark just set.
    QApplication::instance()->notify(over, &wheel);
}

// The shared checks' driver: the window's geometry on the screen, in its global coordinates,
// and the keys, the wheel and the scroll bars through the real widgets and events.
class QtScreenDriver : public screens::ScreenDriver {
public:
    // The wheel's setting belongs to the whole application, so it must not outlast the driver and
    // reach later tests.
    ~QtScreenDriver() override { QApplication::setWheelScrollLines(m_wheelLines); }

    std::string screenName() const override
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // A scale of 2 is written as 200 %. Before the first open() there is no window to ask, and
        // 100 % is reported.
        return std::to_string(screen.width()) + "x" + std::to_string(screen.height()) +
               " at a scale of " +
               std::to_string(qRound(m_window ? m_window->devicePixelRatioF() * 100 : 100)) + " %";
    }
    // Starts afresh with a program of its own for the window. Control numbers given out earlier
    // are void afterwards, as they are positions in m_controls, which is filled anew here.
    void open(WindowKind kind) override
    {
        // These pointers lead into the old program's window, so they are dropped before the
        // program is destroyed.
        m_controls.clear();
        m_window = nullptr;
        m_program.reset();
        settle();
        // Undoes what setWheelLines() may have changed for the window before.
        QApplication::setWheelScrollLines(m_wheelLines);
        m_program = std::make_unique<QtProgram>();
        m_kind = kind;
        m_program->showWindow(kind);
        m_window = m_program->window(kind);
        m_client = child(m_window, "client");
        // Direct children only: the parts inside a control, such as a list's viewport, are not
        // controls of the window.
        m_controls = m_client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // Without an active window there is no focus widget, which focus() and key() go by.
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    screens::Rect workArea() const override
    {
        return fromRect(QGuiApplication::primaryScreen()->availableGeometry());
    }
    screens::Rect frame() const override { return fromRect(m_window->frameGeometry()); }
    // The part of the window in which controls can be seen: the scroller's viewport or, in a
    // window without one, the client's parent.
    screens::Rect view() const override
    {
        QScrollArea *scroller = scrollerOf(m_window);
        return fromRect(globalPlace(scroller ? scroller->viewport() : m_client->parentWidget()));
    }
    std::size_t controlCount() const override { return std::size_t(m_controls.size()); }
    std::string nameOf(std::size_t c) const override
    {
        return control(c)->objectName().toStdString();
    }
    screens::Rect place(std::size_t c) const override { return fromRect(globalPlace(control(c))); }
    screens::Rect seen(std::size_t c) const override { return fromRect(seenOf(control(c))); }
    screens::Rect designed(std::size_t c) const override
    {
        const QWidget *widget = control(c);
        // Controls of one name are told apart by this property. One without it gets -1, which has
        // to match the arrayIndex of the design.
        const int index =
            widget->property("index").isValid() ? widget->property("index").toInt() : -1;
        const design::WindowLayout layout = design::layoutOf(m_kind);
        for (const design::ControlLayout &d : layout.controls)
            if (QString::fromStdString(d.name) == widget->objectName() && d.arrayIndex == index) {
                using design::twipsToPixels;
                // The design counts from the client's corner, which lies at the view's corner
                // while nothing is scrolled. The result is therefore where the control belongs
                // before any scrolling.
                const QPoint corner(view().left, view().top);
                return fromRect(QRect(twipsToPixels(d.rect.left), twipsToPixels(d.rect.top),
                                      twipsToPixels(d.rect.width), twipsToPixels(d.rect.height))
                                    .translated(corner));
            }
        return {};
    }
    int lineHeight(std::size_t c) const override { return control(c)->fontMetrics().height(); }
    design::PixelSize designExtent() const override
    {
        return design::controlsExtent(design::layoutOf(m_kind));
    }
    std::optional<std::size_t> focus() const override
    {
        // No focus at all, or focus on something outside the client, is not found in the list and
        // gives no number.
        const qsizetype at = m_controls.indexOf(QApplication::focusWidget());
        return at < 0 ? std::nullopt : std::optional<std::size_t>(std::size_t(at));
    }
    std::size_t tabStops() const override
    {
        std::size_t stops = 0;
        // A control scrolled out of view still counts as visible in Qt, so this is the number of
        // stops in the whole window and not in the part on show.
        for (QWidget *w : m_controls)
            stops += (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible();
        return stops;
    }

    design::ViewPlace offset() const override
    {
        QScrollArea *scroller = scrollerOf(m_window);
        // Without a scroller nothing can be moved, so both the offset and the range are zero.
        return scroller ? design::ViewPlace{scroller->horizontalScrollBar()->value(),
                                            scroller->verticalScrollBar()->value()}
                        : design::ViewPlace{};
    }
    design::ViewPlace range() const override
    {
        QScrollArea *scroller = scrollerOf(m_window);
        return scroller ? design::ViewPlace{scroller->horizontalScrollBar()->maximum(),
                                            scroller->verticalScrollBar()->maximum()}
                        : design::ViewPlace{};
    }
    bool barShown(screens::Bar which) const override
    {
        // The bar exists as soon as the window has a scroller, and is hidden while it is not
        // needed; its existence alone proves nothing.
        QScrollBar *scrollBar = bar(which);
        return scrollBar && scrollBar->isVisible();
    }
    void scroll(screens::Bar which, screens::Step step) override
    {
        // Runs the bar's own actions, so that step sizes and limits are the real ones. Without a
        // scroller nothing happens.
        if (QScrollBar *scrollBar = bar(which))
            scrollBar->triggerAction(step == screens::Step::Start ? QAbstractSlider::SliderToMinimum
                                     : step == screens::Step::End ? QAbstractSlider::SliderToMaximum
                                     : step == screens::Step::Line
                                         ? QAbstractSlider::SliderSingleStepAdd
                                         : QAbstractSlider::SliderPageStepAdd);
    }
    bool drag(screens::Bar which, int offset) override
    {
        QScrollBar *scrollBar = bar(which);
        if (!scrollBar)
            return false;
        // Press, move and release as a hand on the slider does. The bar keeps the position within
        // its range, so an offset past the end stops at the end.
        scrollBar->setSliderDown(true);
        scrollBar->setSliderPosition(offset);
        scrollBar->setSliderDown(false);
        return true;
    }
    // Presses the key on the focused widget and returns how many message boxes came up because of
    // it. The callback runs while such a box is on the screen.
    int key(screens::Key key, const std::function<void()> &whileBoxIsUp) override
    {
        const std::size_t before = m_boxes.shown.size();
        m_boxes.whileShown = [&](const QString &) {
            if (whileBoxIsUp)
                whileBoxIsUp();
        };
        // Without a focus the key goes to the window itself.
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : m_window, key == screens::Key::Tab    ? Qt::Key_Tab
                                                  : key == screens::Key::Home ? Qt::Key_Home
                                                  : key == screens::Key::F5   ? Qt::Key_F5
                                                                              : Qt::Key_Space);
        // Space can press a button that brings up a box, which may come a little later. The wait
        // has a limit, since many a button brings none, and running into it is no failure.
        if (key == screens::Key::Space)
            processUntil([&] { return m_boxes.shown.size() > before; }, 1000);
        // The handler refers to this call's parameter and must not stay behind after the return.
        m_boxes.whileShown = nullptr;
        return int(m_boxes.shown.size() - before);
    }
    void wheel(std::optional<std::size_t> over, int delta) override
    {
        QWidget *target = over ? control(*over) : m_client;
        // A list's rows lie on its viewport, and that is the widget under the pointer when the
        // wheel turns over them.
        if (auto *list = qobject_cast<QListView *>(target))
            target = list->viewport();
        turnWheel(target, delta);
    }
    // Qt's wheel has no setting of a screen at a time.
    bool setWheelLines(int lines) override
    {
        // Zero is declined, and the setting stays as it was.
        if (lines == 0)
            return false;
        QApplication::setWheelScrollLines(lines);
        return true;
    }
    // To be asked only of a window that has a scroller, as the bar is used without a test for
    // null.
    int wheelLine() const override { return bar(screens::Bar::Vertical)->singleStep(); }
    void click(std::size_t c) override
    {
        QTest::mouseClick(control(c), Qt::LeftButton);
        // Lets what the click set off finish, so that the caller sees its result.
        settle();
    }
    bool listScrollsItself(std::size_t list) const override
    {
        // A maximum above zero means that there are more rows than fit. The number must be that of
        // a list, here and in the two methods below.
        return qobject_cast<QListView *>(control(list))->verticalScrollBar()->maximum() > 0;
    }
    int listTop(std::size_t list) const override
    {
        // The row at the viewport's top left corner; an empty list has none there and gives -1.
        return qobject_cast<QListView *>(control(list))->indexAt(QPoint(1, 1)).row();
    }
    void listToTop(std::size_t list) override
    {
        qobject_cast<QListView *>(control(list))->scrollToTop();
    }

private:
    QWidget *control(std::size_t c) const { return m_controls.at(qsizetype(c)); }
    QScrollBar *bar(screens::Bar which) const
    {
        QScrollArea *scroller = scrollerOf(m_window);
        if (!scroller)
            return nullptr;
        return which == screens::Bar::Vertical ? scroller->verticalScrollBar()
                                               : scroller->horizontalScrollBar();
    }

    // Declared before the program, so that it outlives it: members are destroyed in reverse order.
    MessageBoxes m_boxes;
    std::unique_ptr<QtProgram> m_program;
    WindowKind m_kind = WindowKind::Start;
    // This pointer and the two members below only borrow; the widgets belong to the program and
    // are replaced together with it in open().
    QWidget *m_window = nullptr;
    QWidget *m_client = nullptr;
    QList<QWidget *> m_controls;
    // Read when the driver is made, before any check can change the setting, and so the value to
    // return to.
    const int m_wheelLines = QApplication::wheelScrollLines();
};

// Puts each fault on a line of its own. With no faults the result is empty, which is what the
// tests ask for.
QByteArray faultsOf(const screens::Faults &faults)
{
    QByteArray all;
    for (const std::string &fault : faults)
        all += "\n" + QByteArray::fromStdString(fault);
    return all;
}

} // namespace

// The first tests hand a QtScreenDriver to the shared checks and fail with every fault found in
// one message; the later ones compare the real widgets with tables of values. Each test makes its
// own program, driver or face, so none depends on the windows of another.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    // The checks every face shares (tests/ui/screens/), on this screen.
    void everyControlCanBeReachedOnThisScreen()
    {
        QtScreenDriver driver;
        const QByteArray faults =
            faultsOf(screens::everyControlCanBeReachedByTheScrollBars(driver));
        QVERIFY2(faults.isEmpty(), faults.constData());
    }
    void tabBringsEveryControlIntoSight()
    {
        QtScreenDriver driver;
        const QByteArray faults = faultsOf(screens::tabBringsEveryControlIntoSight(driver));
        QVERIFY2(faults.isEmpty(), faults.constData());
    }
    void everyWindowOpensWithItsFirstTextInSight()
    {
        QtScreenDriver driver;
        const QByteArray faults =
            faultsOf(screens::everyWindowOpensWithItsFirstTextInSight(driver));
        QVERIFY2(faults.isEmpty(), faults.constData());
    }
    void aKeyThatUsesTheFocusBringsItIntoSight()
    {
        QtScreenDriver driver;
        const QByteArray faults = faultsOf(screens::aKeyThatUsesTheFocusBringsItIntoSight(driver));
        QVERIFY2(faults.isEmpty(), faults.constData());
    }
    void scrollBarsShowOnlyWhereAControlIsOutOfView()
    {
        QtScreenDriver driver;
        const QByteArray faults =
            faultsOf(screens::scrollBarsShowOnlyWhereAControlIsOutOfView(driver));
        QVERIFY2(faults.isEmpty(), faults.constData());
        // The client the view moves over is as large as what its controls show, and no larger.
        for (WindowKind kind : screens::everyWindowKind()) {
            QtProgram shell;
            shell.showWindow(kind);
            QWidget *client = child(shell.window(kind), "client");
            // Starts as a null rectangle, which a union passes over, so the first control alone
            // sets the first bounds.
            QRect edges;
            for (QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                edges |= seenOf(control).translated(-client->mapToGlobal(QPoint(0, 0)));
            // Measured from the client's own corner and not from the leftmost control, so the
            // margin at the left and top counts: a last pixel at 688 asks for a width of 689.
            QCOMPARE(client->size(), QSize(edges.right() + 1, edges.bottom() + 1));
        }
    }
    void theWheelScrolls()
    {
        QtScreenDriver driver;
        // Receives a reason when the check could not be made on this screen.
        std::string skipped;
        const QByteArray faults =
            faultsOf(screens::theWheelScrollsToTheEndAndNoFurther(driver, skipped));
        // Faults come before the skip, so that a skipped part cannot hide a failure found
        // elsewhere.
        QVERIFY2(faults.isEmpty(), faults.constData());
        if (!skipped.empty())
            QSKIP(skipped.c_str());
    }
    void theWheelScrollsTheWindowFromAnywhereInIt()
    {
        QtScreenDriver driver;
        std::string skipped;
        const QByteArray faults =
            faultsOf(screens::theWheelScrollsTheWindowFromAnywhereInIt(driver, skipped));
        QVERIFY2(faults.isEmpty(), faults.constData());
        if (!skipped.empty())
            QSKIP(skipped.c_str());
    }
    void theWheelOverAFullListScrollsItsRows()
    {
        QtScreenDriver driver;
        const QByteArray faults = faultsOf(screens::theWheelOverAFullListScrollsItsRows(driver));
        QVERIFY2(faults.isEmpty(), faults.constData());
    }

    // Builds the expected controls of each question from three sources: the buttons and the list,
    // which keep their places throughout, the column tables above and the texts of the catalogue.
    void questionWindows()
    {
        QtProgram shell;
        for (int k = 1; k <= questionCount; ++k) {
            shell.showWindow(questionWindow(k));
            QWidget *window = shell.window(questionWindow(k));
            const QuestionDefinition &q = question(k);
            QCOMPARE(window->objectName(), QString("Quest%1").arg(k));
            QVERIFY(window->windowState() & Qt::WindowMaximized);
            QVERIFY(drawnAsChosen(window, QStringLiteral("Arial"), 8.25));
            // Only the first question has a frame, a title to check and a menu; the others are
            // frameless.
            if (k == 1) {
                QCOMPARE(window->windowTitle(), QString("First question"));
                QVERIFY(!(window->windowFlags() & Qt::FramelessWindowHint));
                auto *menu = window->findChild<QMenuBar *>();
                QVERIFY(menu && menu->isVisible());
                QCOMPARE(child<QMenu>(window, "mnufile")->title(), QString("&File"));
                QCOMPARE(child<QMenu>(window, "mnuinfo")->title(), QString("&Info"));
                QCOMPARE(window->findChild<QAction *>("mnuexit")->text(), QString("E&xit"));
                auto *about = window->findChild<QAction *>("mnuabout");
                QCOMPARE(about->text(), QString("&About"));
                QCOMPARE(about->shortcut(), QKeySequence(Qt::Key_Delete));
            } else {
                QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
                QCOMPARE(window->windowType(), Qt::Tool); // no taskbar entry
            }

            // Texts are compared exactly, including the ampersands and the space at the end of
            // "&Restart ". The list has a null text and is not compared.
            std::vector<Expected> expected = {
                {"Label1", QString::fromStdString(q.prompt), 120, 120, 10215, 1575, 12},
                {"List1", {}, 2760, 1920, 4695, 3840, 12},
                {"Command1", "&Grade", 120, 6840, 2055, 735, 12},
                {"Command2", "&Clear", 2760, 6840, 2055, 735, 12},
                {"Command3", "E&xit", 5400, 6840, 2055, 735, 12},
                {"Command4", k == 7 ? "&Restart " : "&Next Question", 120, 8040, 2055, 735, 12},
                {"Command5", "&Previous Question", 5400, 8040, 2055, 735, 12},
            };
            // Questions count from 1, the tables from 0.
            const AnswerColumn &answers = answerColumns[k - 1];
            for (std::size_t r = 0; r < q.choices.size(); ++r) {
                const QString name = QString::fromStdString(q.choices[r].controlName);
                // Almost all answers are set in 12 points; the table names the few that are
                // smaller.
                const double points = answers.points.count(name) ? answers.points.at(name) : 12;
                expected.push_back({name, QString::fromStdString(q.choices[r].caption), 120,
                                    answers.firstTop + int(r) * answers.step, 2055, answers.height,
                                    points});
            }
            // Label1 is the prompt, so the descriptions begin at Label2. In question 2 the second
            // one is Label3, at 1920 + 480 = 2400 twips, or 160 pixels.
            if (const auto &column = descriptionColumns[k - 1]) {
                for (std::size_t r = 0; r < q.descriptions.size(); ++r)
                    expected.push_back({QString("Label%1").arg(r + 2),
                                        QString::fromStdString(q.descriptions[r]), 7680,
                                        1920 + int(r) * column->step, column->width, column->height,
                                        column->points});
            } else {
                QVERIFY(!window->findChild<QLabel *>("Label2"));
            }
            compareControls(window, expected);
            // Five command buttons and one for each choice: a button that is in no table shows up
            // here.
            QCOMPARE(window->findChildren<QPushButton *>().size(), qsizetype(5 + q.choices.size()));
        }
    }

    // Each window takes its frame, taskbar entry and background from its design, whatever the
    // kind of window: every kind is built here with every frame and both backgrounds.
    void windowTraitsComeFromTheDesign()
    {
        // Handed by reference to each window made below, so it has to be declared ahead of them.
        shell::testing::NoEvents events;
        // A menu bar's colour of its own, so that the two backgrounds differ.
        const QPalette menuBar = QApplication::palette("QMenuBar");
        // Set for menu bars alone; the general palette, from which the dialogs' colour is read
        // below, stays as it is.
        QApplication::setPalette(QPalette(QColor(10, 120, 30)), "QMenuBar");
        const QColor menuColour = QApplication::palette("QMenuBar").color(QPalette::Button);
        const QColor dialogColour = QApplication::palette().color(QPalette::Window);
        QtFace face;
        for (WindowKind kind :
             {WindowKind::Start, questionWindow(1), questionWindow(2), WindowKind::About}) {
            for (design::Frame frame :
                 {design::Frame::Sizable, design::Frame::Borderless, design::Frame::FixedDialog}) {
                // The one switch changes both the taskbar entry and the background, so four kinds,
                // three frames and two settings make 24 windows.
                for (bool taskbarEntry : {true, false}) {
                    design::WindowLayout layout = design::layoutOf(kind);
                    layout.frame = frame;
                    layout.taskbarEntry = taskbarEntry;
                    layout.background =
                        taskbarEntry ? design::Background::MenuBar : design::Background::ButtonFace;
                    const std::unique_ptr<shell::FaceWindow> window =
                        face.createWindow(layout, events);
                    const QWidget *widget = widgetOf(window.get());
                    const QString what = QString("%1, frame %2, taskbar entry %3")
                                             .arg(QString::fromStdString(layout.name))
                                             .arg(int(frame))
                                             .arg(taskbarEntry);
                    const Qt::WindowFlags flags = widget->windowFlags();
                    QVERIFY2(widget->windowType() == (taskbarEntry ? Qt::Window : Qt::Tool),
                             qPrintable(what));
                    // Compared as equal truth values, so a flag that is set without need fails
                    // just like one that is missing.
                    QVERIFY2(bool(flags & Qt::FramelessWindowHint) ==
                                 (frame == design::Frame::Borderless),
                             qPrintable(what));
                    QVERIFY2(bool(flags & Qt::MSWindowsFixedSizeDialogHint) ==
                                 (frame == design::Frame::FixedDialog),
                             qPrintable(what));
                    if (frame == design::Frame::FixedDialog)
                        QVERIFY2((flags & Qt::CustomizeWindowHint) &&
                                     (flags & Qt::WindowCloseButtonHint) &&
                                     !(flags & Qt::WindowMaximizeButtonHint),
                                 qPrintable(what));
                    QVERIFY2(widget->palette().color(QPalette::Window) ==
                                 (taskbarEntry ? menuColour : dialogColour),
                             qPrintable(what));
                }
            }
        }
        // The menu bars' palette is application-wide and would colour the windows of the tests
        // that follow.
        QApplication::setPalette(menuBar, "QMenuBar");
    }

    // Run once at the normal scale and once with QT_SCALE_FACTOR=2: the layout stays in logical
    // pixels, the texts are drawn with twice the pixels and none is cut off.
    void textsFitTheirBoxes()
    {
        QtProgram shell;
        shell.run();
        shell.showWindow(WindowKind::About);
        for (int k = 1; k <= questionCount; ++k)
            shell.showWindow(questionWindow(k));
        // The scale asked for is read from the same variable that Qt obeys, and each window's own
        // ratio is then held against it.
        const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                : 1.0;
        // Steps through the kinds by number, which needs Start to be the first, About the last and
        // no gap between them.
        for (WindowKind kind = WindowKind::Start; kind <= WindowKind::About;
             kind = WindowKind(int(kind) + 1)) {
            QWidget *window = shell.window(kind);
            QCOMPARE(window->devicePixelRatio(), scale);
            QVERIFY2(clippedTexts(window).isEmpty(),
                     qPrintable(window->objectName() + ": " + clippedTexts(window).join(", ")));
        }
    }

    void tabOrderOnAQuestion()
    {
        QtProgram shell;
        shell.showWindow(WindowKind::Question2);
        QWidget *window = shell.window(WindowKind::Question2);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QStringList order;
        for (int i = 0; i < 5; ++i) {
            // The name is noted before the Tab, so the first entry is the control that has the
            // focus when the window opens.
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"Command1", "Command2", "Command3", "Command4", "Command5"}));
    }

    void startWindow()
    {
        QtProgram shell;
        shell.run();
        QWidget *start = shell.window(WindowKind::Start);
        QCOMPARE(start->windowTitle(), QString("Startpage"));
        QVERIFY(start->windowState() & Qt::WindowMaximized);
        QVERIFY(start->autoFillBackground());
        // Places are in twips and go through px(): Command2 at 3120, 5760 must lie at 208, 384.
        compareControls(
            start,
            {
                {"Label1",
                 "Welcome to the testprogram that will help you pass the certifications exams.",
                 480, 360, 9135, 735, 12},
                {"Label2", "How it works it easy. Simple follow the text in top of each question.",
                 480, 1320, 9135, 735, 12},
                {"Label3", "Then click the \"Grade\" button.", 480, 2520, 9135, 735, 12},
                {"Label4", "If succeed. The take \"Next Question\". Else, retake the question.",
                 480, 3600, 9135, 735, 12},
                {"Label5", "Simply click on the Korvex logo and start your training.", 480, 4680,
                 9135, 735, 12},
                {"Command2", "E&xit", 3120, 5760, 1935, 735, 12},
                {"Command3", "&?????", 5880, 5760, 1935, 735, 12},
            });
        // The logo is checked by itself and directly in pixels, as it has no text or font to
        // compare.
        QCOMPARE(child(start, "Image5")->geometry(), QRect(24, 384, 126, 48));
        // "Arial" is served by a metric-compatible face where Arial itself is missing.
        const QString face = QFontInfo(child(start, "Label1")->font()).family();
        QVERIFY2(face == "Arial" || face == "Liberation Sans", qPrintable(face));
    }

    void aboutWindow()
    {
        QtProgram shell;
        shell.showWindow(WindowKind::About);
        QWidget *about = shell.window(WindowKind::About);
        // In pixels this is a window of 382 by 237 at 156, 129.
        QCOMPARE(about->geometry(), QRect(px(2340), px(1935), px(5730), px(3555)));
        // Equal limits leave nothing to drag, so the window keeps its size.
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(about->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(about->windowFlags() &
                  (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The two buttons name a family of their own; the other controls are held against the
        // default, Arial.
        compareControls(
            about,
            {
                {"picIcon", {}, 240, 240, 540, 540, 8.25},
                {"lblTitle", fromView(identity::title), 1050, 240, 3885, 480, 8.25},
                {"lblVersion", "Version " + fromView(identity::version), 1050, 780, 3885, 225,
                 8.25},
                {"lblDescription", "Made for " + fromView(identity::maker), 1050, 1125, 3885, 1170,
                 8.25},
                {"lblDisclaimer", "Programmed by: " + fromView(identity::author), 255, 2625, 3870,
                 225, 8.25},
                {"Label1", "E-mail: " + fromView(identity::email), 240, 2880, 3870, 225, 8.25},
                {"Label2", "Homepage " + fromView(identity::homepage), 240, 3120, 3870, 225, 8.25},
                {"cmdOK", "&I've got it", 4245, 2625, 1260, 345, 8.25, "MS Sans Serif"},
                {"cmdSysInfo", "&Useless", 4260, 3075, 1245, 345, 8.25, "MS Sans Serif"},
            });
        for (const char *black :
             {"lblTitle", "lblDescription", "lblDisclaimer", "Label1", "Label2"})
            QCOMPARE(child(about, black)->palette().color(QPalette::WindowText), QColor(Qt::black));
        // The picture is smaller than its box, which at 540 twips is 36 pixels wide and high.
        QCOMPARE(child<QLabel>(about, "picIcon")->pixmap().size(), QSize(32, 32));
        const QString dialogFace = QFontInfo(child(about, "cmdOK")->font()).family();
        QVERIFY2(QStringList({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial"})
                     .contains(dialogFace),
                 qPrintable(dialogFace));

        // The etched separator: grey over white, the white one two pixels thick.
        const QList<LineControl *> lines = about->findChildren<LineControl *>("Line1");
        QCOMPARE(lines.size(), 2);
        for (LineControl *line : lines) {
            const bool grey = line->property("index").toInt() == 1;
            QCOMPARE(line->color(), grey ? QColor(128, 128, 128) : QColor(Qt::white));
            // The white line starts one pixel further right and directly below the grey one. Both
            // end at the same right edge, as 6 + 371 and 7 + 370 are both 377.
            QCOMPARE(line->geometry(), grey ? QRect(6, 163, 371, 1) : QRect(7, 164, 370, 2));
        }
    }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
