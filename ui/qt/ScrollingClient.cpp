#include "ui/qt/ScrollingClient.h"

#include "ui/qt/ReportingFailure.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <utility>

namespace trivell::qt {
namespace {

design::PixelRect pixelRect(const QRect &r)
{
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

design::Key designKey(int key)
{
    using design::Key;
    static constexpr std::pair<int, Key> keys[] = {
        {Qt::Key_Tab, Key::Tab},       {Qt::Key_Backtab, Key::Tab},
        {Qt::Key_Left, Key::Left},     {Qt::Key_Right, Key::Right},
        {Qt::Key_Up, Key::Up},         {Qt::Key_Down, Key::Down},
        {Qt::Key_Home, Key::Home},     {Qt::Key_End, Key::End},
        {Qt::Key_PageUp, Key::PageUp}, {Qt::Key_PageDown, Key::PageDown},
        {Qt::Key_Space, Key::Space},   {Qt::Key_Return, Key::Enter},
        {Qt::Key_Enter, Key::Enter},
    };
    for (const auto &[qtKey, mapped] : keys)
        if (qtKey == key)
            return mapped;
    return Key::Other;
}

} // namespace

ScrollingClient::ScrollingClient(QWidget *client, QLabel *firstText, shell::WindowEvents &events,
                                 QWidget *parent)
    : QWidget(parent), m_client(client), m_firstText(firstText), m_events(events)
{
    m_client->setParent(this);
    m_client->move(0, 0);
    // The keys and the focus on their way to the controls, for the view to follow.
    for (QWidget *control : m_client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        control->installEventFilter(this);
}

void ScrollingClient::resizeEvent(QResizeEvent *event)
{
    reportingFailure(m_events, [&] { resized(event); });
}

void ScrollingClient::resized(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool fits = width() >= m_client->width() && height() >= m_client->height();
    if (!m_area && !fits) {
        // Moving the client takes the focus from it; the control that had it keeps it.
        QWidget *focus = m_client->focusWidget();
        m_area = new QScrollArea(this);
        m_area->setObjectName(QStringLiteral("scroller"));
        m_area->setFrameShape(QFrame::NoFrame);
        m_area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_area->setFocusPolicy(Qt::NoFocus); // the controls take the focus, in their own order
        m_area->setWidget(m_client);
        m_area->show();
        if (focus)
            focus->setFocus();
    }
    if (m_area) {
        m_area->setGeometry(rect());
        placeBars();
        // Sized by a window manager after it was shown (maximized, say): as it opens while the
        // user has done nothing yet, else where the keys go.
        if (isVisible()) {
            if (m_sight.asOpened())
                openView();
            else
                showFocus();
        }
    }
}

void ScrollingClient::placeBars()
{
    // Decided here from the sizes: left to themselves, the bars show or hide only in a queued
    // call after their ranges change, and until then a bar laid out for the size before can show
    // with nothing to scroll, and the view the window opens at is worked out for a viewport about
    // to change.
    const QSize view = m_area->maximumViewportSize(); // without bars
    const QSize client = m_client->size();
    // Showing one bar narrows the view and may call for the other.
    bool across = client.width() > view.width();
    const bool down =
        client.height() >
        view.height() - (across ? m_area->horizontalScrollBar()->sizeHint().height() : 0);
    across = client.width() >
             view.width() - (down ? m_area->verticalScrollBar()->sizeHint().width() : 0);
    m_area->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_area->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void ScrollingClient::showEvent(QShowEvent *event)
{
    reportingFailure(m_events, [&] {
        QWidget::showEvent(event);
        openView();
    });
}

bool ScrollingClient::eventFilter(QObject *watched, QEvent *event)
{
    // Where following the focus fails, the event goes no further.
    return reportingFailure(
        m_events, [&] { return followed(watched, event); }, true);
}

bool ScrollingClient::followed(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        if (m_sight.keyPressed(designKey(static_cast<QKeyEvent *>(event)->key())))
            showFocus();
    } else if (event->type() == QEvent::FocusIn) {
        // Moved by the user (a click, Tab, an access key); the focus given back with the window,
        // or kept while the client moves into the scroll area, leaves the view as it is.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool byUser = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                            reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        auto *control = static_cast<QWidget *>(watched);
        if (byUser && m_sight.arrived(control))
            show(control);
    }
    return QWidget::eventFilter(watched, event);
}

void ScrollingClient::openView()
{
    QWidget *focus = m_client->focusWidget();
    if (!focus)
        return;
    const QSize view = m_area ? m_area->viewport()->size() : size();
    design::PixelRect line{};
    if (m_firstText)
        line = design::firstLine(pixelRect(m_firstText->geometry()),
                                 m_firstText->fontMetrics().height());
    const design::ViewPlace place =
        m_sight.opened(focus, pixelRect(focus->geometry()), {view.width(), view.height()},
                       {m_client->width(), m_client->height()}, line);
    if (m_area) {
        m_area->horizontalScrollBar()->setValue(place.x);
        m_area->verticalScrollBar()->setValue(place.y);
    }
}

void ScrollingClient::showFocus()
{
    if (QWidget *focus = m_client->focusWidget())
        show(focus);
}

void ScrollingClient::show(QWidget *control)
{
    if (m_area)
        m_area->ensureWidgetVisible(control, 0, 0);
}

} // namespace trivell::qt
