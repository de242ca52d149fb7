#pragma once

#include "ui/design/Layouts.h"
#include "ui/shell/Face.h"

#include <QLabel>

namespace trivell::qt {

// A label in the design's own text colour, where that colour stands out against the window's
// background; where it would not (a dark or high-contrast palette), in the palette's text
// colour. It follows every change of the window's palette; a failure there is the window's.
class ColouredLabel : public QLabel {
    Q_OBJECT
public:
    ColouredLabel(const QString &text, design::Colour colour, shell::WindowEvents &events,
                  QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeColour();

    design::Colour m_colour;
    shell::WindowEvents &m_events;
};

} // namespace trivell::qt
