#pragma once

#include "ui/shell/Face.h"

#include <QColor>
#include <QWidget>

namespace trivell::qt {

// A straight horizontal line that fills its box in one colour.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(const QColor &color, shell::WindowEvents &events, QWidget *parent = nullptr);
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    shell::WindowEvents &m_events;
};

} // namespace trivell::qt
