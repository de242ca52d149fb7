#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>

#include <sys/resource.h>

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

inline void reportPeakAndQuit()
{
    std::printf("peak_rss_kib %ld\n", peakResidentKiB());
    std::fflush(stdout);
    QCoreApplication::quit();
}

} // namespace trivell::bench
