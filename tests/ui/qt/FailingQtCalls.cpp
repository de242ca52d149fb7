/*
 * Makes one chosen call into Qt throw in place of doing its work. failNextCall notes a kind of
 * call and a class; each __wrap_ function, which the linker calls for Qt's own entry, asks
 * failIfDue first and then hands its arguments on to the __real_ entry. The state is one set of
 * plain globals, so one fault can wait at a time, and arming another replaces it.
 */
#include "FailingQtCalls.h"

#include <QAbstractButton>
#include <QPainter>

#include <cstring>
#include <stdexcept>

namespace trivell::qt::testing {
namespace {

bool armed = false;
bool failed = false;
QtCall failing{};
const char *failingClass = "";

void failIfDue(QtCall call, const QObject *object)
{
    // The name must match the object's own class exactly: an object of a derived class does not
    // count. A null object lets the call through.
    if (!armed || call != failing || !object ||
        std::strcmp(object->metaObject()->className(), failingClass) != 0)
        return;
    // Disarmed before the throw, so that the same call made again while the failure is dealt with
    // goes through.
    armed = false;
    failed = true;
    throw std::runtime_error("the handler failed");
}

const QObject *paintedOn(const QPainter *painter)
{
    // A painter on a pixmap or an image has no widget behind it; the cast then gives null and the
    // call goes through.
    return dynamic_cast<const QWidget *>(painter->device());
}

} // namespace

void failNextCall(QtCall call, const char *className)
{
    armed = true;
    failed = false;
    failing = call;
    // Only the pointer is kept: the name must live until the call is made, as a string literal
    // does.
    failingClass = className;
}

bool callHasFailed()
{
    return failed;
}

} // namespace trivell::qt::testing

using trivell::qt::testing::failIfDue;
using trivell::qt::testing::paintedOn;
using trivell::qt::testing::QtCall;

// Qt's own entries, which the wrapped ones below stand in front of (members called as functions
// of their object).
// NOLINTBEGIN(bugprone-reserved-identifier): the names the linker's --wrap looks for
extern "C" {
void __real__ZN7QWidget11resizeEventEP12QResizeEvent(QWidget *, QResizeEvent *);
void __real__ZN7QWidget9showEventEP10QShowEvent(QWidget *, QShowEvent *);
bool __real__ZN7QObject11eventFilterEPS_P6QEvent(QObject *, QObject *, QEvent *);
void __real__ZN8QPainter8fillRectERK5QRectRK6QColor(QPainter *, const QRect &, const QColor &);
void __real__ZN8QPainter10drawPixmapERK6QRectFRK7QPixmapS2_(QPainter *, const QRectF &,
                                                            const QPixmap &, const QRectF &);

void __wrap__ZN7QWidget11resizeEventEP12QResizeEvent(QWidget *self, QResizeEvent *event)
{
    failIfDue(QtCall::WidgetResizeEvent, self);
    __real__ZN7QWidget11resizeEventEP12QResizeEvent(self, event);
}
void __wrap__ZN7QWidget9showEventEP10QShowEvent(QWidget *self, QShowEvent *event)
{
    failIfDue(QtCall::WidgetShowEvent, self);
    __real__ZN7QWidget9showEventEP10QShowEvent(self, event);
}
bool __wrap__ZN7QObject11eventFilterEPS_P6QEvent(QObject *self, QObject *watched, QEvent *event)
{
    failIfDue(QtCall::ObjectEventFilter, self);
    return __real__ZN7QObject11eventFilterEPS_P6QEvent(self, watched, event);
}
void __wrap__ZN8QPainter8fillRectERK5QRectRK6QColor(QPainter *self, const QRect &rect,
                                                    const QColor &colour)
{
    failIfDue(QtCall::FillRect, paintedOn(self));
    __real__ZN8QPainter8fillRectERK5QRectRK6QColor(self, rect, colour);
}
void __wrap__ZN8QPainter10drawPixmapERK6QRectFRK7QPixmapS2_(QPainter *self, const QRectF &target,
                                                            const QPixmap &pixmap,
                                                            const QRectF &source)
{
    failIfDue(QtCall::DrawPixmap, paintedOn(self));
    __real__ZN8QPainter10drawPixmapERK6QRectFRK7QPixmapS2_(self, target, pixmap, source);
}
}
// NOLINTEND(bugprone-reserved-identifier)
