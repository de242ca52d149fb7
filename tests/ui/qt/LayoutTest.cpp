// Every window's controls against the design tables: name, place, size, font and text.
#include "UiTestSupport.h"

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

struct Expected {
    QString name;
    QString text;
    int left, top, width, height; // twips
    double points;
    QString family = "Arial";
};

int px(int twips)
{
    return int(std::lround(twips / 15.0));
}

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
    const int dpi = qRound(w->logicalDpiY() * w->devicePixelRatioF());
    const QByteArray name = family.toLatin1();
    const design::FontChoice chosen = design::chooseFont({name.constData(), points}, dpi);
    return w->font().family() == QString::fromLatin1(chosen.face) &&
           qFuzzyCompare(w->font().pointSizeF() * dpi / 72.0, double(chosen.pixelHeight));
}

void compareControls(QWidget *window, const std::vector<Expected> &expected)
{
    for (const Expected &e : expected) {
        const QList<QWidget *> found = window->findChildren<QWidget *>(e.name);
        QVERIFY2(found.size() == 1, qPrintable(window->objectName() + "/" + e.name));
        QWidget *w = found.first();
        const QString where = window->objectName() + "/" + e.name;
        QCOMPARE_EQ(w->geometry(), QRect(px(e.left), px(e.top), px(e.width), px(e.height)));
        QVERIFY2(drawnAsChosen(w, e.family, e.points),
                 qPrintable(where + ": " + w->font().family() + " " +
                            QString::number(w->font().pointSizeF()) + " pt"));
        if (!e.text.isNull())
            QVERIFY2(textOf(w) == e.text, qPrintable(where + ": " + textOf(w)));
    }
}

struct AnswerColumn {
    int firstTop, step, height;
    std::map<QString, double> points; // exceptions to 12 pt
};

struct DescriptionColumn {
    int width, height, step;
    double points;
};

const AnswerColumn answerColumns[] = {
    {1920, 720, 615, {}},
    {1800, 600, 495, {}},
    {1920, 840, 735, {}},
    {1920, 840, 735, {}},
    {1800, 720, 615, {}},
    {1800, 600, 495, {{"Command11", 9.75}}},
    {1800, 600, 495, {{"Command8", 9.75}, {"Command10", 8.25}}},
};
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
        const QFontMetrics metrics(w->font(), w);
        if (auto *button = qobject_cast<QPushButton *>(w)) {
            const QString text = QString(button->text()).remove('&');
            if (metrics.horizontalAdvance(text) > button->width())
                clipped << w->objectName();
        } else if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty()) {
            const QRect room(0, 0, label->width(), label->height());
            if (metrics.boundingRect(room, Qt::TextWordWrap, label->text()).height() >
                room.height())
                clipped << w->objectName();
        }
    }
    return clipped;
}

std::vector<WindowKind> everyKind()
{
    std::vector<WindowKind> kinds = {WindowKind::Start, WindowKind::About};
    for (int k = 1; k <= questionCount; ++k)
        kinds.push_back(questionWindow(k));
    return kinds;
}

QScrollArea *scrollerOf(QWidget *window)
{
    return window->findChild<QScrollArea *>("scroller");
}

// The part of the window's client that can be seen, in the window's coordinates.
QRect seenPart(QWidget *window)
{
    QScrollArea *scroller = scrollerOf(window);
    QWidget *viewport = scroller ? scroller->viewport() : child(window, "client")->parentWidget();
    return viewport->rect().translated(viewport->mapTo(window, QPoint(0, 0)));
}

QRect placeOf(QWidget *window, QWidget *control)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// What the user can see or use of a control, in the window's coordinates: of a label, its text
// as it wraps in its box; of any other control, all of it.
QRect seenOf(QWidget *window, QWidget *control)
{
    const QRect place = placeOf(window, control);
    auto *label = qobject_cast<QLabel *>(control);
    if (!label || !label->pixmap().isNull())
        return place;
    const QRect text = label->fontMetrics().boundingRect(
        QRect(0, 0, label->width(), QWIDGETSIZE_MAX), int(label->alignment()) | Qt::TextWordWrap,
        label->text());
    return QRect(place.topLeft(), text.size().boundedTo(place.size()));
}

// A notch of the mouse wheel over the control, as the system hands it in: it goes on to the
// parents for as long as none takes it.
void turnWheel(QWidget *over, int delta)
{
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(over, &wheel);
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Controls keep their fixed places whatever the screen; where the screen is smaller than a
    // window's design, the window scrolls so that every control can still be reached.
    void everyControlCanBeReachedOnThisScreen()
    {
        QtProgram shell;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        std::vector<WindowKind> kinds = {WindowKind::Start, WindowKind::About};
        for (int k = 1; k <= questionCount; ++k)
            kinds.push_back(questionWindow(k));
        for (WindowKind kind : kinds) {
            shell.showWindow(kind);
            QWidget *window = shell.window(kind);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const QString name = window->objectName();
            QVERIFY2(screen.contains(window->frameGeometry()),
                     qPrintable(name + " does not lie on the screen"));
            // Where the window shows the client whole, there is nothing to scroll.
            auto *scroller = window->findChild<QScrollArea *>("scroller");
            QWidget *client = child(window, "client");
            QWidget *viewport = scroller ? scroller->viewport() : client->parentWidget();
            for (QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (scroller) {
                    // A label's text its corner at the view's, as far as the bars go: as much
                    // of it as fits.
                    const QRect part = seenOf(client, control);
                    if (auto *label = qobject_cast<QLabel *>(control);
                        label && label->pixmap().isNull()) {
                        scroller->horizontalScrollBar()->setValue(part.left());
                        scroller->verticalScrollBar()->setValue(part.top());
                    } else {
                        scroller->ensureWidgetVisible(control, 0, 0);
                    }
                }
                const QRect place = seenOf(window, control);
                const QRect seen =
                    viewport->rect().translated(viewport->mapTo(window, QPoint(0, 0)));
                // As much of it as the screen can hold: wholly, unless it is wider or taller.
                const QSize shown = seen.intersected(place).size();
                QVERIFY2(shown == place.size().boundedTo(seen.size()),
                         qPrintable(name + "/" + control->objectName() + " cannot be reached"));
            }
            shell.closeWindow(kind);
            settle();
        }
    }

    // The question comes before its answers: every window opens at its top with the first line
    // of its first text in sight, and scrolled towards its focus no further. A focus still out
    // of sight comes into view with the first key that reaches it, and not with any other.
    void everyWindowOpensWithItsFirstTextInSight()
    {
        QtProgram shell;
        for (WindowKind kind : everyKind()) {
            shell.showWindow(kind);
            QWidget *window = shell.window(kind);
            QVERIFY(QTest::qWaitForWindowActive(window));
            const QString name = window->objectName();
            const design::WindowLayout layout = design::layoutOf(kind);
            const design::ControlLayout *first = design::firstText(layout);
            auto *text = child<QLabel>(window, first->name.c_str());
            // Its start: a line wider than the view shows from its beginning.
            const QRect line(placeOf(window, text).topLeft(),
                             QSize(1, text->fontMetrics().height()));
            QVERIFY2(seenPart(window).contains(line),
                     qPrintable(name + ": the first line of " + text->objectName() +
                                " is out of sight"));
            QWidget *focus = window->focusWidget();
            QVERIFY2(focus, qPrintable(name));
            if (!seenPart(window).contains(placeOf(window, focus))) {
                QScrollArea *scroller = scrollerOf(window);
                QVERIFY2(scroller, qPrintable(name));
                const int before = scroller->verticalScrollBar()->value();
                QTest::keyClick(focus, Qt::Key_F5);
                QCOMPARE(scroller->verticalScrollBar()->value(), before);
                QTest::keyClick(focus, Qt::Key_Home);
                QVERIFY2(seenPart(window).contains(placeOf(window, focus)),
                         qPrintable(name + "/" + focus->objectName() +
                                    " stays out of sight after a key"));
            }
            shell.closeWindow(kind);
            settle();
        }
    }

    // Space on the focus out of sight presses it and shows it: Grade is in sight when its box
    // is up.
    void aKeyThatUsesTheFocusBringsItIntoSight()
    {
        QtProgram shell;
        MessageBoxes boxes;
        shell.showWindow(WindowKind::Question1);
        QWidget *window = shell.window(WindowKind::Question1);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget *grade = child(window, "Command1");
        QCOMPARE(QApplication::focusWidget(), grade);
        bool inSight = false;
        boxes.whileShown = [&](const QString &) {
            inSight = seenPart(window).contains(placeOf(window, grade));
        };
        QTest::keyClick(grade, Qt::Key_Space);
        QTRY_COMPARE(boxes.shown.size(), std::size_t(1));
        QVERIFY(inSight);
    }

    // The window scrolls only where a control lies out of view, and as far as the farthest
    // control: scrolled to the end, its edge is the visible part's.
    void scrollBarsShowOnlyWhereAControlIsOutOfView()
    {
        QtProgram shell;
        for (WindowKind kind : everyKind()) {
            shell.showWindow(kind);
            QWidget *window = shell.window(kind);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const QString name = window->objectName();
            QWidget *client = child(window, "client");
            QRect edges;
            for (QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                edges |= seenOf(client, control);
            const design::PixelSize extent{edges.right() + 1, edges.bottom() + 1};
            QCOMPARE(client->size(), QSize(extent.width, extent.height));
            if (QScrollArea *scroller = scrollerOf(window)) {
                const QSize view = scroller->viewport()->size();
                QCOMPARE(scroller->verticalScrollBar()->maximum(),
                         std::max(0, extent.height - view.height()));
                QCOMPARE(scroller->horizontalScrollBar()->maximum(),
                         std::max(0, extent.width - view.width()));
                // A bar shows exactly where it has something to scroll: none for nothing, and
                // none hidden that the mouse would need.
                for (QScrollBar *bar :
                     {scroller->horizontalScrollBar(), scroller->verticalScrollBar()}) {
                    const QString which =
                        bar->orientation() == Qt::Horizontal ? "horizontal" : "vertical";
                    QVERIFY2(bar->isVisible() == (bar->maximum() > 0),
                             qPrintable(name + ": a " + which + " scroll bar " +
                                        (bar->isVisible() ? "shows with nothing to scroll"
                                                          : "is hidden with something to scroll")));
                }
            } else {
                QVERIFY2(seenPart(window).size().expandedTo(QSize(extent.width, extent.height)) ==
                             seenPart(window).size(),
                         qPrintable(name + " shows no scroll bar, yet a control is out of view"));
            }
            shell.closeWindow(kind);
            settle();
        }
    }

    // Over a button or over a list with nothing to scroll, the wheel scrolls the window.
    void theWheelScrollsTheWindowFromAnywhereInIt()
    {
        QtProgram shell;
        shell.showWindow(WindowKind::Question1);
        QWidget *window = shell.window(WindowKind::Question1);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QScrollArea *scroller = scrollerOf(window);
        if (!scroller || scroller->verticalScrollBar()->maximum() == 0)
            QSKIP("the window fits this screen");
        QScrollBar *bar = scroller->verticalScrollBar();
        for (const char *over : {"List1", "Command2"}) {
            auto *control = child(window, over);
            QWidget *target = control;
            if (auto *list = qobject_cast<QListView *>(control))
                target = list->viewport();
            bar->setValue(0);
            turnWheel(target, -120);
            QVERIFY2(bar->value() > 0, over);
            bar->setValue(bar->maximum());
            turnWheel(target, 120);
            QVERIFY2(bar->value() < bar->maximum(), over);
        }
    }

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

            std::vector<Expected> expected = {
                {"Label1", QString::fromStdString(q.prompt), 120, 120, 10215, 1575, 12},
                {"List1", {}, 2760, 1920, 4695, 3840, 12},
                {"Command1", "&Grade", 120, 6840, 2055, 735, 12},
                {"Command2", "&Clear", 2760, 6840, 2055, 735, 12},
                {"Command3", "E&xit", 5400, 6840, 2055, 735, 12},
                {"Command4", k == 7 ? "&Restart " : "&Next Question", 120, 8040, 2055, 735, 12},
                {"Command5", "&Previous Question", 5400, 8040, 2055, 735, 12},
            };
            const AnswerColumn &answers = answerColumns[k - 1];
            for (std::size_t r = 0; r < q.choices.size(); ++r) {
                const QString name = QString::fromStdString(q.choices[r].controlName);
                const double points = answers.points.count(name) ? answers.points.at(name) : 12;
                expected.push_back({name, QString::fromStdString(q.choices[r].caption), 120,
                                    answers.firstTop + int(r) * answers.step, 2055, answers.height,
                                    points});
            }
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
            QCOMPARE(window->findChildren<QPushButton *>().size(), qsizetype(5 + q.choices.size()));
        }
    }

    // Each window takes its frame, taskbar entry and background from its design, whatever the
    // kind of window: every kind is built here with every frame and both backgrounds.
    void windowTraitsComeFromTheDesign()
    {
        shell::testing::NoEvents events;
        // A menu bar's colour of its own, so that the two backgrounds differ.
        const QPalette menuBar = QApplication::palette("QMenuBar");
        QApplication::setPalette(QPalette(QColor(10, 120, 30)), "QMenuBar");
        const QColor menuColour = QApplication::palette("QMenuBar").color(QPalette::Button);
        const QColor dialogColour = QApplication::palette().color(QPalette::Window);
        QtFace face;
        for (WindowKind kind :
             {WindowKind::Start, questionWindow(1), questionWindow(2), WindowKind::About}) {
            for (design::Frame frame :
                 {design::Frame::Sizable, design::Frame::Borderless, design::Frame::FixedDialog}) {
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
        const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                : 1.0;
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
        QCOMPARE(about->geometry(), QRect(px(2340), px(1935), px(5730), px(3555)));
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(about->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(about->windowFlags() &
                  (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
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
            QCOMPARE(line->geometry(), grey ? QRect(6, 163, 371, 1) : QRect(7, 164, 370, 2));
        }
    }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
