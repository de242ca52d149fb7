#include "ui/qt/ScrollingClient.h"

#include "ui/qt/ReportingFailure.h"

#include <QScrollArea>

namespace trivell::ui {

ScrollingClient::ScrollingClient(QWidget *client, shell::WindowEvents &events, QWidget *parent)
    : QWidget(parent), m_client(client), m_events(events)
{
    m_client->setParent(this);
    m_client->move(0, 0);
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
        // Sized by a window manager after it was shown (maximized, say), the window still
        // shows where the keys go.
        if (isVisible())
            showFocus();
    }
}

void ScrollingClient::showEvent(QShowEvent *event)
{
    reportingFailure(m_events, [&] {
        QWidget::showEvent(event);
        // The window opens scrolled so that its focused control is in sight; Tab keeps it there.
        showFocus();
    });
}

void ScrollingClient::showFocus()
{
    if (QWidget *focus = m_client->focusWidget(); focus && m_area)
        m_area->ensureWidgetVisible(focus, 0, 0);
}

} // namespace trivell::ui
