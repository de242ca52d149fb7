#pragma once

#include "ui/design/Layouts.h"
#include "ui/qt/WidgetBuilder.h"
#include "ui/shell/Face.h"

#include <QObject>

#include <map>

class QWidget;

namespace trivell::qt {

// The keyboard's roles as the design gives them (ui/design/KeyRoles.h), on one window: the
// control that has the focus when the window opens, what Enter presses (the focused button or
// picture, else the window's default button) and which button shows the default frame as the
// focus moves. Made once the window holds its controls; owned by the window.
class KeyRoles : public QObject {
    Q_OBJECT
public:
    KeyRoles(QWidget *window, const design::WindowLayout &layout, const BuiltControls &controls,
             shell::WindowEvents &events);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override; // Enter, and a focus that moves

private:
    const design::ControlLayout *designOf(const QObject *widget) const;
    void frameDefault(const design::ControlLayout *focused);

    const design::WindowLayout &m_layout;
    std::map<const design::ControlLayout *, QWidget *> m_controls;
    shell::WindowEvents &m_events;
};

} // namespace trivell::qt
