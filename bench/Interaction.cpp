// Two figures of the running program, each against a baseline measured in the same run:
//   growth:    one answer pick with 10, 1,000 and 100,000 rows already in the list;
//   moving on: Next from question k to k+1 (create, show, paint, close the old one) against
//              creating and showing a bare window with the same controls.
#include "BenchSupport.h"

#include "core/Catalogue.h"
#include "core/PickOrder.h"
#include "ui/qt/QtFace.h"
#include "ui/qt/QtWindow.h"
#include "ui/shell/AppShell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

using namespace trivell;
using namespace trivell::qt;

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void waitForPaint(QWidget *widget)
{
    QEventLoop loop;
    bench::onFirstPaint(widget, [&loop] { loop.quit(); });
    loop.exec();
}

void press(QWidget *window, const char *name)
{
    window->findChild<QAbstractButton *>(QString::fromLatin1(name))->click();
}

// Question 4's expected order, by choice.
const std::vector<std::size_t> q4Order = solvingPicks(question(4));

// The program with boxes that are answered at once, so that Grade does not wait for a user.
class QuietFace : public QtFace {
public:
    void presentMessage(shell::FaceWindow *, const std::string &) override {}
};

struct QuestionFour {
    QuietFace face;
    shell::AppShell shell{face};
    QWidget *window = nullptr;

    void pick(std::size_t choice)
    {
        press(window, question(4).choices[choice].controlName.c_str());
    }
    void grade() { press(window, "Command1"); }
};

std::unique_ptr<QuestionFour> questionFourWith(int rows)
{
    auto program = std::make_unique<QuestionFour>();
    program->shell.showWindow(WindowKind::Question4);
    program->window = widgetOf(program->shell.window(WindowKind::Question4));
    waitForPaint(program->window);
    // Each successful grade keeps its rows, so the list grows four rows a round.
    for (int done = 0; done < rows;) {
        for (int i = 0; i < 4 && done < rows; ++i, ++done)
            program->pick(q4Order[std::size_t(i)]);
        program->grade();
    }
    QCoreApplication::processEvents();
    return program;
}

// One answer pick, handler and repaint, with `rows` rows already in the list. The counted part
// is the picks alone; building the list and a few picks to warm up are left out.
double pickCost(int rows, int picks)
{
    auto window = questionFourWith(rows);
    for (int warmUp = 0; warmUp < 3; ++warmUp) {
        for (std::size_t choice : q4Order)
            window->pick(choice);
        window->grade();
    }
    QCoreApplication::processEvents();
    std::vector<double> samples;
    for (int pick = 0; pick < picks; ++pick) {
        const std::size_t choice = q4Order[std::size_t(pick % 4)];
        if (pick % 4 == 0 && pick > 0) {
            window->grade(); // all four available again; the rows stay
            QCoreApplication::processEvents();
        }
        QElapsedTimer timer;
        timer.start();
        CALLGRIND_START_INSTRUMENTATION;
        window->pick(choice);
        QCoreApplication::processEvents(); // the list's own repaint
        CALLGRIND_STOP_INSTRUMENTATION;
        samples.push_back(double(timer.nsecsElapsed()));
    }
    return median(samples);
}

// A bare window with the controls of question k, written out with plain Qt: the same texts,
// fonts and sizes, with no layout tables, shell or flow behind it.
std::unique_ptr<QWidget> bareQuestion(int k)
{
    const QuestionDefinition &q = question(k);
    auto window = std::make_unique<QWidget>();
    window->setWindowFlags(k == 1 ? Qt::Window : Qt::Tool | Qt::FramelessWindowHint);
    window->setFont(QFont(QStringLiteral("Arial"), 8));
    const QFont large(QStringLiteral("Arial"), 12);
    auto button = [&](const QString &text, int x, int y) {
        auto *b = new QPushButton(text, window.get());
        b->setFont(large);
        b->setGeometry(x, y, 137, 41);
    };
    auto label = [&](const QString &text, int x, int y, int w, int h) {
        auto *l = new QLabel(text, window.get());
        l->setFont(large);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setGeometry(x, y, w, h);
    };
    label(QString::fromStdString(q.prompt), 8, 8, 681, 105);
    int y = 120;
    for (const Choice &choice : q.choices)
        button(QString::fromStdString(choice.caption), 8, y += 40);
    y = 128;
    for (const std::string &description : q.descriptions)
        label(QString::fromStdString(description), 512, y += 32, 185, 33);
    button(QStringLiteral("&Grade"), 8, 456);
    button(QStringLiteral("&Clear"), 184, 456);
    button(QStringLiteral("E&xit"), 360, 456);
    button(QStringLiteral("&Next Question"), 8, 536);
    button(QStringLiteral("&Previous Question"), 360, 536);
    auto *list = new QListView(window.get());
    list->setModel(new QStringListModel(list));
    list->setFont(large);
    list->setGeometry(184, 128, 313, 256);
    return window;
}

// Next from a solved question k: the new window shown and painted, the old one gone.
double trivellMove(int k)
{
    QtFace face;
    shell::AppShell shell(face);
    shell.showWindow(questionWindow(k));
    QWidget *window = widgetOf(shell.window(questionWindow(k)));
    waitForPaint(window);
    const QuestionDefinition &q = question(k);
    for (std::size_t choice : solvingPicks(q))
        press(window, q.choices[choice].controlName.c_str());
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    CALLGRIND_START_INSTRUMENTATION;
    press(window, "Command4");
    waitForPaint(widgetOf(shell.window(questionWindow(k + 1))));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CALLGRIND_STOP_INSTRUMENTATION;
    return double(timer.nsecsElapsed());
}

// The baseline: a bare window with the controls of question k + 1 created, shown and painted,
// and the one of question k deleted.
double bareMove(int k)
{
    auto previous = bareQuestion(k);
    previous->showMaximized();
    waitForPaint(previous.get());

    QElapsedTimer timer;
    timer.start();
    CALLGRIND_START_INSTRUMENTATION;
    auto next = bareQuestion(k + 1);
    next->showMaximized();
    waitForPaint(next.get());
    previous.reset();
    CALLGRIND_STOP_INSTRUMENTATION;
    return double(timer.nsecsElapsed());
}

double repeatedMedian(int times, const std::function<double()> &measure)
{
    std::vector<double> samples;
    for (int i = 0; i < times; ++i)
        samples.push_back(measure());
    return median(samples);
}

} // namespace

// bench_interaction pick ROWS | move K | bare-move K
// Prints the median wall time in microseconds; under callgrind only the measured part counts.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString scenario = argc > 2 ? QString::fromLatin1(argv[1]) : QString();
    const int value = argc > 2 ? std::atoi(argv[2]) : 0;
    const int times = RUNNING_ON_VALGRIND ? 4 : 40;
    int status = 0;
    QTimer::singleShot(0, [&] {
        double cost = 0;
        if (scenario == "pick" && value >= 0)
            cost = pickCost(value, times * 4);
        else if (scenario == "move" && value >= 1 && value < questionCount)
            cost = repeatedMedian(times, [&] { return trivellMove(value); });
        else if (scenario == "bare-move" && value >= 1 && value < questionCount)
            cost = repeatedMedian(times, [&] { return bareMove(value); });
        else {
            std::fprintf(stderr, "usage: %s pick ROWS | move K | bare-move K\n", argv[0]);
            status = 2;
        }
        std::printf("%s %d median_us %.1f\n", qPrintable(scenario), value, cost / 1000);
        std::fflush(stdout);
        QCoreApplication::exit(status);
    });
    return app.exec();
}
