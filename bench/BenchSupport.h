#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <functional>

#include <sys/resource.h>
#include <valgrind/callgrind.h>

namespace trivell::bench {

// Runs `then` once, as soon as `widget` has been painted for the first time. Its controls may
// cover it whole, so a paint of any of them counts; the rest of that repaint is done by the
// time `then` runs.
inline void onFirstPaint(QWidget *widget, std::function<void()> then)
{
    struct Watcher : QObject {
        std::function<void()> then;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && then) {
                QTimer::singleShot(0, then);
                then = nullptr;
            }
            return false;
        }
    };
    auto *watcher = new Watcher;
    watcher->setParent(widget);
    watcher->then = std::move(then);
    widget->installEventFilter(watcher);
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->installEventFilter(watcher);
}

// The process's peak resident set, in KiB.
inline long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Once the program's first window has been painted, whole: prints the wall clock at that moment
// (for scripts/interleaved.py, which took it just before the exec) and the peak resident set,
// and ends the event loop; under callgrind, the count stops there. Watches every widget, so it
// needs no hold on the program's windows.
inline void reportWhenFirstPainted()
{
    struct Watcher : QObject {
        bool painted = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && !painted) {
                painted = true;
                QTimer::singleShot(0, [] {
                    CALLGRIND_STOP_INSTRUMENTATION;
                    timespec now{};
                    clock_gettime(CLOCK_REALTIME, &now);
                    std::printf("painted_at_ns %lld%09ld\npeak_rss_kib %ld\n",
                                static_cast<long long>(now.tv_sec), now.tv_nsec, peakResidentKiB());
                    std::fflush(stdout);
                    QCoreApplication::quit();
                });
            }
            return false;
        }
    };
    auto *watcher = new Watcher;
    watcher->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

} // namespace trivell::bench
