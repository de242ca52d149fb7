#include "ui/qt/FixedPlace.h"

#include "ui/design/Placement.h"
#include "ui/qt/ReportingFailure.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace trivell::qt {

FixedPlace::FixedPlace(QWidget *window, const design::WindowLayout &layout,
                       shell::WindowEvents &events)
    : QObject(window), m_window(window), m_layout(layout), m_events(events)
{
    // Until a window manager has framed it, its frame is the style's idea of a title bar and
    // border.
    const int border =
        window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    placeOnScreen(QMargins(border, titleBar + border, border, border));
    window->installEventFilter(this);
}

void FixedPlace::placeOnScreen(const QMargins &frame)
{
    // Where the screen is too small for the place, the window moves in; where it is too small
    // for the window, the client scrolls.
    const QRect room = m_window->screen()->availableGeometry();
    const design::ScreenRect placed = design::openingFrame(
        m_layout, design::standardDpi, {frame.left(), frame.top(), frame.right(), frame.bottom()},
        {room.left(), room.top(), room.right() + 1, room.bottom() + 1});
    const QRect client = QRect(placed.left, placed.top, placed.width(), placed.height()) - frame;
    m_placedWith = frame;
    m_placedAt = client.topLeft();
    m_window->setFixedSize(client.size());
    m_window->setGeometry(client);
}

bool FixedPlace::eventFilter(QObject *watched, QEvent *event)
{
    return reportingFailure(
        m_events,
        [&] {
            // Shown, it has a native window, whose first exposure is watched. A window manager
            // frames the window before it is first exposed: its frame is known then.
            if (!m_framed && watched == m_window && event->type() == QEvent::Show) {
                m_window->windowHandle()->installEventFilter(this);
            } else if (!m_framed && watched == m_window->windowHandle() &&
                       event->type() == QEvent::Expose && m_window->windowHandle()->isExposed()) {
                m_framed = true;
                watched->removeEventFilter(this);
                placeWithItsFrame();
            }
            return QObject::eventFilter(watched, event);
        },
        true);
}

void FixedPlace::placeWithItsFrame()
{
    // The first placement took the style's idea of a frame. It is worked out again once, with
    // the real one, unless the window manager has put the window elsewhere (a rule of its own);
    // after that the window stays wherever it is put, by the user or another program, even
    // partly off the screen.
    const QRect frame = m_window->frameGeometry(), client = m_window->geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    if (margins != m_placedWith && client.topLeft() == m_placedAt)
        placeOnScreen(margins);
}

} // namespace trivell::qt
