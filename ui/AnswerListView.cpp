/*
 * Shows rows of text with at most one current row. The scroll bar counts rows, not pixels: its
 * value is the index of the top row, and painting, clicks and visualRect() all reckon from it.
 * Adding rows, clearing and resizing recompute its range. Clicks and the movement keys go through
 * setCurrentRow(), which ignores an index outside the list and scrolls the row into view. A
 * current row of -1 means that none is chosen.
 */
#include "ui/AnswerListView.h"

#include "ui/AnswerListAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace trivell::ui {
namespace {

constexpr int textMargin = 3;

} // namespace

AnswerListView::AnswerListView(QWidget *parent) : QAbstractScrollArea(parent)
{
    installAnswerListAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(1);
}

void AnswerListView::appendRow(const QString &text)
{
    m_rows.append(text);
    // The range is updated first but the view stays where it is; only the new row is repainted,
    // and nothing if it lies below the view.
    updateScrollRange();
    const int index = count() - 1;
    if (const QRect rect = visualRect(index); !rect.isEmpty())
        viewport()->update(rect);
}

void AnswerListView::clear()
{
    m_rows.clear();
    m_current = -1;
    updateScrollRange();
    viewport()->update();
}

int AnswerListView::rowHeight() const
{
    return fontMetrics().height();
}

int AnswerListView::rowsInView() const
{
    // Whole rows only: a viewport 100 high with rows of 16 holds 6. At least 1, so that a very low
    // viewport still scrolls by a row.
    return std::max(1, viewport()->height() / rowHeight());
}

QRect AnswerListView::visualRect(int index) const
{
    const int first = verticalScrollBar()->value();
    // One row more than fits counts as visible, because its top may show: with 6 whole rows and
    // row 2 on top, row 8 begins at 96 of the 100 pixels.
    if (index < first || index >= count() || index > first + rowsInView())
        return {};
    return QRect(0, (index - first) * rowHeight(), viewport()->width(), rowHeight());
}

void AnswerListView::updateScrollRange()
{
    QScrollBar *bar = verticalScrollBar();
    bar->setPageStep(rowsInView());
    // The last value puts the last row at the bottom: 10 rows with 6 in view give 0 to 4.
    bar->setRange(0, std::max(0, count() - rowsInView()));
}

void AnswerListView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const int height = rowHeight();
    // Only rows touching the exposed area are drawn. With row 2 on top and rows of 16, an area
    // from 20 to 40 covers rows 3 and 4. An empty list makes the last index -1, and nothing is
    // drawn.
    const int first = verticalScrollBar()->value() + event->rect().top() / height;
    const int last =
        std::min(count() - 1, verticalScrollBar()->value() + event->rect().bottom() / height);
    for (int index = first; index <= last; ++index) {
        const QRect rect = visualRect(index);
        const bool current = index == m_current;
        if (current)
            painter.fillRect(rect, palette().brush(QPalette::Highlight));
        painter.setPen(palette().color(current ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(rect.adjusted(textMargin, 0, -textMargin, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_rows[index]);
    }
}

void AnswerListView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

void AnswerListView::mousePressEvent(QMouseEvent *event)
{
    // A click below the last row gives an index past the end and leaves the current row as it was.
    const int index = verticalScrollBar()->value() + int(event->position().y()) / rowHeight();
    if (event->button() == Qt::LeftButton && index < count())
        setCurrentRow(index);
    QAbstractScrollArea::mousePressEvent(event);
}

void AnswerListView::keyPressEvent(QKeyEvent *event)
{
    // With no current row, Up and Down both choose row 0. In an empty list the keys yield 0 or -1,
    // which setCurrentRow() refuses.
    const int last = count() - 1;
    switch (event->key()) {
    case Qt::Key_Up:
        setCurrentRow(std::max(0, m_current - 1));
        break;
    case Qt::Key_Down:
        setCurrentRow(std::min(last, m_current + 1));
        break;
    case Qt::Key_Home:
        setCurrentRow(0);
        break;
    case Qt::Key_End:
        setCurrentRow(last);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
}

void AnswerListView::scrollContentsBy(int, int)
{
    // The distances come in rows, the bar's unit, so they are not used as pixels; everything is
    // repainted from the new value.
    viewport()->update();
}

void AnswerListView::setCurrentRow(int index)
{
    if (index < 0 || index >= count())
        return;
    m_current = index;
    QScrollBar *bar = verticalScrollBar();
    // Scrolls no further than needed: with 6 rows in view from row 0, choosing row 8 sets the
    // value to 3, which shows rows 3 to 8.
    if (index < bar->value())
        bar->setValue(index);
    else if (index >= bar->value() + rowsInView())
        bar->setValue(index - rowsInView() + 1);
    // Needed even without scrolling, since the old and the new current row both change colour.
    viewport()->update();
}

} // namespace trivell::ui
