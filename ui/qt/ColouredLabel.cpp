#include "ui/qt/ColouredLabel.h"

#include "ui/design/TextColour.h"
#include "ui/qt/ReportingFailure.h"

#include <QEvent>

namespace trivell::qt {
namespace {

design::Colour designColour(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return {std::uint8_t(rgb.red()), std::uint8_t(rgb.green()), std::uint8_t(rgb.blue())};
}

} // namespace

ColouredLabel::ColouredLabel(const QString &text, design::Colour colour,
                             shell::WindowEvents &events, QWidget *parent)
    : QLabel(text, parent), m_colour(colour), m_events(events)
{
    // The label draws on its parent: the parent's palette holds the background and the text
    // colour that goes with it, and a change of it (the system's colours) may call for the
    // other colour.
    parent->installEventFilter(this);
    takeColour();
}

bool ColouredLabel::eventFilter(QObject *watched, QEvent *event)
{
    return reportingFailure(
        m_events,
        [&] {
            if (watched == parentWidget() && event->type() == QEvent::PaletteChange)
                takeColour();
            return QLabel::eventFilter(watched, event);
        },
        true);
}

void ColouredLabel::takeColour()
{
    const QPalette around = parentWidget()->palette();
    QPalette own; // the text colour alone: the rest comes from the parent, and follows it
    bool changed = false;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const design::Colour text =
            design::textColour(m_colour, designColour(around.color(group, QPalette::Window)),
                               designColour(around.color(group, QPalette::WindowText)));
        const QColor colour(text.red, text.green, text.blue);
        own.setColor(group, QPalette::WindowText, colour);
        changed = changed || palette().color(group, QPalette::WindowText) != colour;
    }
    if (changed || !testAttribute(Qt::WA_SetPalette))
        setPalette(own);
}

} // namespace trivell::qt
