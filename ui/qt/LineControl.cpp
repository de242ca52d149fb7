/*
 * Fills a widget's whole area with one colour, reporting a painting failure to the window's
 * events.
 */
#include "ui/qt/LineControl.h"

#include "ui/qt/ReportingFailure.h"

#include <QPainter>

namespace trivell::qt {

LineControl::LineControl(const QColor &color, shell::WindowEvents &events, QWidget *parent)
    : QWidget(parent), m_color(color), m_events(events)
{
    // Clicks on the line go to what lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::paintEvent(QPaintEvent *)
{
    reportingFailure(m_events, [this] { QPainter(this).fillRect(rect(), m_color); });
}

} // namespace trivell::qt
