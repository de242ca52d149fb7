#pragma once

#include "ui/Layouts.h"

#include <QFont>

class QScrollArea;
class QWidget;

namespace trivell::ui {

QFont makeFont(const FontSpec &design);

// Builds every control of a layout on `client`, each named, placed and given its font, with the
// focusable ones chained in the table's order. The client takes the layout's window font.
void buildControls(QWidget *client, const WindowLayout &layout);

// A scroll area around a client of the layout's size that holds every control: the controls keep
// their fixed places, and where the screen is smaller than the design the window scrolls so that
// every control can still be reached. The client is the area's widget().
QScrollArea *buildScrollingClient(const WindowLayout &layout);

// The layout's client area in logical pixels.
QSize clientSize(const WindowLayout &layout);

} // namespace trivell::ui
