#pragma once

#include "ui/design/Layouts.h"
#include "ui/qt/WidgetBuilder.h"

#include <QObject>
#include <QString>

class QWidget;

namespace trivell::qt {

// What a screen reader hears of a window as the design says it (ui/design/Speech.h): its name,
// what it is for as its description, which Orca says when the window opens, between the name and
// the focused control; and the description of each control that the design describes. The labels
// that the description says are tied to the window, so that a screen reader that reads a
// dialog's loose labels itself (Orca passes over those of fewer than three words) says the
// description whole instead, and once. Nothing visible changes.
void describeForScreenReaders(QWidget *window, const design::WindowLayout &layout,
                              const BuiltControls &controls);

// Tells a screen reader of a change in its window, wherever the focus is. Qt 6.4 has no
// announcement event: this is an accessible object of the notification role, which nothing
// draws, that "shows" each text; Orca says a notification that shows, after what it was saying.
class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget *window);

    void announce(const QString &text);
    QString text() const { return m_text; }

private:
    QString m_text;
};

} // namespace trivell::qt
