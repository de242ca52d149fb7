/*
 * Draws a picture as a button, scaled to the widget's current size, and clicks it on Enter as
 * well.
 */
#include "ui/qt/PictureButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace trivell::ui {

PictureButton::PictureButton(const QPixmap &picture, QWidget *parent)
    : QAbstractButton(parent), m_picture(picture)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

QSize PictureButton::sizeHint() const
{
    // A picture 200 pixels wide with a device pixel ratio of 2 asks for 100 logical pixels.
    return m_picture.deviceIndependentSize().toSize();
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    // Holding Enter down repeats the key press; the repeats go to the base class and do not click
    // again.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat())
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_picture);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace trivell::ui
