#pragma once

#include <QAbstractScrollArea>
#include <QStringList>

namespace trivell::ui {

// A single-column list of text rows that are only appended or all removed. It draws just the
// rows in view, so appending a row costs the same however long the list is (Qt's item views
// lay out every row again on each insertion).
class AnswerListView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit AnswerListView(QWidget *parent = nullptr);

    void appendRow(const QString &text);
    void clear();
    int count() const { return int(m_rows.size()); }
    QString row(int index) const { return m_rows.value(index); }

    // The row the user last clicked or moved to, or -1; selecting a row changes nothing else.
    int currentRow() const { return m_current; }
    // Where a row stands in the viewport (empty when scrolled out of view).
    QRect visualRect(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int rowHeight() const;
    int rowsInView() const;
    void updateScrollRange();
    void setCurrentRow(int index);

    QStringList m_rows;
    int m_current = -1;
};

} // namespace trivell::ui
