#pragma once

// Faults put into the Qt face's own event handlers: each handler of the face calls into Qt (its
// base class's handler, a painter), and those calls are wrapped at link time (the ui_failure
// test's link options), so that the next one made for an object of a given class throws, as
// the handler's own work would if it failed. Every other call goes through.
namespace trivell::qt::testing {

enum class QtCall {
    WidgetResizeEvent, // QWidget::resizeEvent
    WidgetShowEvent,   // QWidget::showEvent
    ObjectEventFilter, // QObject::eventFilter
    FillRect,          // QPainter::fillRect(const QRect &, const QColor &), on that class's widget
    DrawPixmap,        // QPainter::drawPixmap(const QRectF &, const QPixmap &, const QRectF &)
};

// The next `call` for an object of the class of that name (its meta-object's) throws.
void failNextCall(QtCall call, const char *className);
// Whether the call that was to fail has been made, and failed.
bool callHasFailed();

} // namespace trivell::qt::testing
