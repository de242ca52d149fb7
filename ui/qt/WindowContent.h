#pragma once

#include "ui/design/Layouts.h"
#include "ui/qt/WidgetBuilder.h"
#include "ui/shell/Face.h"

class QWidget;

namespace trivell::qt {

// Gives a window that is its client alone (no menu bar) the layout's name and traits, and fills
// it with a scrolling client of the layout's controls in the design's fonts; `built` holds them.
void buildWindowContent(QWidget *window, const design::WindowLayout &layout,
                        shell::WindowEvents &events, BuiltControls &built);

} // namespace trivell::qt
