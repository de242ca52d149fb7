/*
 * Filters the events of a window's focusable controls so that the design decides about Enter and
 * the default frame. Construction installs the filter and sets the opening focus. From then on a
 * FocusIn on one of those controls moves the frame, and a plain Enter becomes a click on the
 * button the design picks.
 */
#include "ui/qt/KeyRoles.h"

#include "ui/design/KeyRoles.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>

namespace trivell::qt {
namespace {

bool isEnter(const QKeyEvent &key)
{
    // The keypad's Enter carries KeypadModifier and must still count; Shift+Enter keeps its
    // modifier and does not.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           modifiers == Qt::NoModifier;
}

} // namespace

KeyRoles::KeyRoles(QWidget *window, const design::WindowLayout &layout,
                   const BuiltControls &controls, shell::WindowEvents &events)
    : QObject(window), m_layout(layout), m_controls(controls.byDesign), m_events(events)
{
    for (const auto &[design, widget] : m_controls) {
        if (!design::takesFocus(design->kind))
            continue;
        // The frame is the design's alone: Qt's auto-default buttons would take it themselves.
        if (auto *button = qobject_cast<QPushButton *>(widget))
            button->setAutoDefault(false);
        widget->installEventFilter(this);
    }
    const design::ControlLayout *first = design::initialFocus(layout);
    if (first)
        m_controls.at(first)->setFocus();
    // setFocus() sends no FocusIn while the window is hidden, so the first frame is set by hand.
    frameDefault(first);
}

const design::ControlLayout *KeyRoles::designOf(const QObject *widget) const
{
    for (const auto &[design, built] : m_controls)
        if (built == widget)
            return design;
    return nullptr;
}

void KeyRoles::frameDefault(const design::ControlLayout *focused)
{
    const design::ControlLayout *framed = design::defaultFrame(m_layout, focused);
    for (const auto &[design, widget] : m_controls)
        if (auto *button = qobject_cast<QPushButton *>(widget))
            button->setDefault(design == framed);
}

bool KeyRoles::eventFilter(QObject *watched, QEvent *event)
{
    return reportingFailure(
        m_events,
        [&] {
            if (event->type() == QEvent::FocusIn) {
                frameDefault(designOf(watched));
            } else if (event->type() == QEvent::KeyPress &&
                       isEnter(*static_cast<QKeyEvent *>(event))) {
                const design::ControlLayout *pressed =
                    design::enterPresses(m_layout, designOf(watched));
                // The design names nothing to press, so the key takes its usual course.
                if (!pressed)
                    return QObject::eventFilter(watched, event);
                if (auto *button = qobject_cast<QAbstractButton *>(m_controls.at(pressed)))
                    button->click();
                // Consumed even if click() did nothing on a disabled button, so the focused widget
                // does not act on this Enter too.
                return true;
            }
            return QObject::eventFilter(watched, event);
        },
        true);
}

} // namespace trivell::qt
