#include "ui/qt/AboutWindow.h"

#include "ui/design/KeyRoles.h"
#include "ui/design/Placement.h"
#include "ui/qt/KeyRoles.h"
#include "ui/qt/ScreenReader.h"
#include "ui/qt/WidgetBuilder.h"
#include "ui/qt/WindowContent.h"

#include <QCloseEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace trivell::qt {

AboutWindow::AboutWindow(const design::WindowLayout &layout, shell::WindowEvents &events,
                         QWidget *parent)
    : QDialog(parent), m_layout(layout), m_events(events), m_cancel(design::cancelButton(layout))
{
    BuiltControls controls;
    buildWindowContent(this, layout, events, controls);
    // Until a window manager has framed it, its frame is the style's idea of a title bar and
    // border.
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    placeOnScreen(QMargins(border, titleBar + border, border, border));
    new KeyRoles(this, layout, controls, events);
    describeForScreenReaders(this, layout, controls);
}

void AboutWindow::placeOnScreen(const QMargins &frame)
{
    // Where the screen is too small for the place, the window moves in; where it is too small
    // for the window, the client scrolls.
    const QRect room = screen()->availableGeometry();
    const design::ScreenRect placed = design::openingFrame(
        m_layout, design::standardDpi, {frame.left(), frame.top(), frame.right(), frame.bottom()},
        {room.left(), room.top(), room.right() + 1, room.bottom() + 1});
    const QRect client = QRect(placed.left, placed.top, placed.width(), placed.height()) - frame;
    m_placedWith = frame;
    m_placedAt = client.topLeft();
    setFixedSize(client.size());
    setGeometry(client);
}

void AboutWindow::showEvent(QShowEvent *event)
{
    reportingFailure(m_events, [&] {
        QDialog::showEvent(event);
        if (!m_framed)
            windowHandle()->installEventFilter(this);
    });
}

bool AboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    return reportingFailure(
        m_events,
        [&] {
            // A window manager frames the window before it is first exposed: its frame is known
            // then.
            if (!m_framed && watched == windowHandle() && event->type() == QEvent::Expose &&
                windowHandle()->isExposed()) {
                m_framed = true;
                watched->removeEventFilter(this);
                placeWithItsFrame();
            }
            return QDialog::eventFilter(watched, event);
        },
        true);
}

void AboutWindow::placeWithItsFrame()
{
    // The first placement took the style's idea of a frame. It is worked out again once, with
    // the real one, unless the window manager has put the window elsewhere (a rule of its own);
    // after that the window stays wherever it is put, by the user or another program, even
    // partly off the screen.
    const QRect frame = frameGeometry(), client = geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    if (margins != m_placedWith && client.topLeft() == m_placedAt)
        placeOnScreen(margins);
}

void AboutWindow::reject()
{
    // Esc, whichever control has the focus.
    reportingFailure(m_events, [this] {
        if (m_cancel)
            m_events.controlUsed(m_cancel->role, m_cancel->choice);
    });
}

void AboutWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    reportingFailure(m_events, [this] { m_events.closeRequested(); });
}

} // namespace trivell::qt
