// Every window's fonts follow the screen it is on: moved to a screen of another density, each
// control takes the face and size that the font table chooses there, and its own again on the
// way back; what the client scrolls over still reaches as far as its texts in those fonts. Runs on
// three screens side by side, at 100, 150 and 200 % of the normal pixel density; the windows open
// on the first, the primary one (the first by name).
#include "FakePlatform.h"
#include "UiTestSupport.h"

#include "ui/design/Fonts.h"
#include "ui/design/Layouts.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

using namespace trivell;
using namespace trivell::qt;
using namespace trivell::qt::testing;

namespace {

// Where a control's font is not the one the table chooses for the design's font at `dpi`: the
// face it asks for, and its em height in device pixels.
QString wrongFont(const QString &name, QWidget *w, const design::FontSpec &design, int dpi)
{
    const design::FontChoice chosen = design::chooseFont(design, dpi);
    const double pixels = w->font().pointSizeF() * dpi / 72.0;
    if (w->font().family() == QString::fromLatin1(chosen.face) &&
        qAbs(pixels - chosen.pixelHeight) < 0.01)
        return {};
    return QStringLiteral("%1: %2, %3 px where the table chooses %4, %5 px at %6 dpi")
        .arg(name, w->font().family())
        .arg(pixels)
        .arg(QString::fromLatin1(chosen.face))
        .arg(chosen.pixelHeight)
        .arg(dpi);
}

// Every font of the window that is not as the table chooses at `dpi`.
QStringList wrongFonts(QWidget *window, WindowKind kind, int dpi)
{
    const design::WindowLayout layout = design::layoutOf(kind);
    QStringList wrong;
    for (const design::ControlLayout &control : layout.controls)
        if (QWidget *w = child(window, control.name.c_str()))
            wrong << wrongFont(w->objectName(), w, control.font, dpi);
    if (auto *main = qobject_cast<QMainWindow *>(window))
        wrong << wrongFont("the menu bar", main->menuBar(), layout.font, dpi);
    wrong.removeAll(QString());
    return wrong;
}

// How far the window's controls and texts reach in the fonts they have now, in logical pixels:
// as far as its client, and what it scrolls over, should.
QSize reach(QWidget *window, WindowKind kind)
{
    const design::PixelSize extent = design::controlsExtent(
        design::layoutOf(kind), design::standardDpi, [&](const design::ControlLayout &control) {
            const auto *label = qobject_cast<const QLabel *>(child(window, control.name.c_str()));
            if (!label || label->text().isEmpty())
                return design::PixelSize{};
            const QSize text =
                label->fontMetrics()
                    .boundingRect(QRect(0, 0, label->width(), QWIDGETSIZE_MAX),
                                  int(label->alignment()) | Qt::TextWordWrap, label->text())
                    .size();
            return design::PixelSize{text.width(), text.height()};
        });
    return {extent.width, extent.height};
}

} // namespace

class ScreenChangeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 3);
        QCOMPARE(QGuiApplication::primaryScreen(), screens[0]);
        QCOMPARE(screens[0]->devicePixelRatio(), 1.0);
        QCOMPARE(screens[1]->devicePixelRatio(), 1.5);
        QCOMPARE(screens[2]->devicePixelRatio(), 2.0);
    }
    void cleanup() { settle(); }

    void fontsFollowTheWindowsScreen_data()
    {
        QTest::addColumn<WindowKind>("kind");
        QTest::newRow("start page") << WindowKind::Start;
        QTest::newRow("question 1") << WindowKind::Question1;
        QTest::newRow("question 7") << WindowKind::Question7;
        QTest::newRow("About") << WindowKind::About;
    }
    void fontsFollowTheWindowsScreen()
    {
        QFETCH(WindowKind, kind);
        QtProgram program(std::make_unique<sysinfo::testing::FakePlatform>());
        program.showWindow(kind);
        QWidget *window = program.window(kind);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (QScreen *screen : {screens[2], screens[1], screens[0], screens[2], screens[0]}) {
            window->move(screen->geometry().topLeft() + QPoint(100, 100));
            QVERIFY(processUntil([&] { return window->screen() == screen; }));
            QCoreApplication::processEvents();
            const int dpi = qRound(96 * screen->devicePixelRatio());
            const QStringList wrong = wrongFonts(window, kind, dpi);
            QVERIFY2(wrong.isEmpty(), qPrintable(screen->name() + ": " + wrong.join("; ")));
            QCOMPARE(child(window, "client")->size(), reach(window, kind));
        }
    }

    // Its buttons' face is one of bitmaps, with no em height of 22 pixels: on the denser screen
    // its scalable successor stands in.
    void aboutTakesTheScalableFaceOnTheDenserScreen()
    {
        QtProgram program(std::make_unique<sysinfo::testing::FakePlatform>());
        program.showWindow(WindowKind::About);
        QWidget *about = program.window(WindowKind::About);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QWidget *ok = child(about, "cmdOK");
        QCOMPARE(ok->font().family(), QStringLiteral("MS Sans Serif"));
        QScreen *dense = QGuiApplication::screens()[2];
        about->move(dense->geometry().topLeft() + QPoint(100, 100));
        QVERIFY(processUntil([&] { return about->screen() == dense; }));
        QCoreApplication::processEvents();
        QCOMPARE(ok->font().family(), QStringLiteral("Microsoft Sans Serif"));
        QCOMPARE(ok->font().pointSizeF() * 192 / 72, 22.0);
    }
};

QTEST_MAIN(ScreenChangeTest)
#include "ScreenChangeTest.moc"
