/*
 * Draws a picture as a button's whole face, with a focus frame on top, and leaves clicking to
 * QAbstractButton.
 */
#include "ui/qt/PictureButton.h"

#include "ui/qt/ReportingFailure.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace trivell::qt {

PictureButton::PictureButton(const QPixmap &picture, shell::WindowEvents &events, QWidget *parent)
    : QAbstractButton(parent), m_picture(picture), m_events(events)
{
    setFocusPolicy(Qt::TabFocus);
}

QSize PictureButton::sizeHint() const
{
    // In logical pixels: a 64 by 64 pixmap with a device pixel ratio of 2 asks for 32 by 32.
    return m_picture.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    reportingFailure(m_events, [this] {
        QPainter painter(this);
        painter.drawPixmap(rect(), m_picture);
        if (hasFocus()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        }
    });
}

} // namespace trivell::qt
