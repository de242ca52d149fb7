/*
 * Paints a plain filled rectangle and lets mouse events through to whatever lies beneath it.
 */
#include "ui/qt/LineControl.h"

#include <QPainter>

namespace trivell::ui {

LineControl::LineControl(const QColor &color, QWidget *parent) : QWidget(parent), m_color(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_color);
}

} // namespace trivell::ui
