#pragma once

#include "ui/Layouts.h"
#include "ui/ScrollingClient.h"

#include <QFont>

class QWidget;

namespace trivell::ui {

QFont makeFont(const FontSpec &design);

// Builds every control of a layout on `client`, each named, placed and given its font, with the
// focusable ones chained in the table's order. The client takes the layout's window font.
void buildControls(QWidget *client, const WindowLayout &layout);

// A client of the layout's size that holds every control, and scrolls where the window is too
// small to show it whole.
ScrollingClient *buildScrollingClient(const WindowLayout &layout);

// The layout's client area in logical pixels.
QSize clientSize(const WindowLayout &layout);

} // namespace trivell::ui
