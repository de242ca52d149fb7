#pragma once

#include <QColor>
#include <QWidget>

namespace trivell::ui {

// A straight horizontal line that fills its box in one colour.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(const QColor &color, QWidget *parent = nullptr);
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

} // namespace trivell::ui
