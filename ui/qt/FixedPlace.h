#pragma once

#include "ui/design/Layouts.h"
#include "ui/shell/Face.h"

#include <QMargins>
#include <QObject>
#include <QPoint>

class QWidget;

namespace trivell::qt {

// A window with a fixed place on the screen (ui/design/Placement.h), put there as it is made and
// once more with its real frame, which is known only once a window manager has framed it. Owned
// by the window; made once the window holds its client.
class FixedPlace : public QObject {
    Q_OBJECT
public:
    FixedPlace(QWidget *window, const design::WindowLayout &layout, shell::WindowEvents &events);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override; // its showing, its first exposure

private:
    void placeWithItsFrame();
    void placeOnScreen(const QMargins &frame);

    QWidget *m_window;
    const design::WindowLayout &m_layout;
    shell::WindowEvents &m_events;
    QMargins m_placedWith; // the frame it was placed with
    QPoint m_placedAt;     // and where its client was placed
    bool m_framed = false; // placed with its real frame: it stays where it is put from now on
};

} // namespace trivell::qt
