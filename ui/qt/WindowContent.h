#pragma once

#include "ui/design/Layouts.h"
#include "ui/qt/WidgetBuilder.h"
#include "ui/shell/Face.h"

class QWidget;

namespace trivell::qt {

// Builds any window of the program from its design, whichever of Qt's window classes it is: its
// name and traits; a scrolling client of the layout's controls in the design's fonts, under the
// design's menus where it has any (on a QMainWindow, whose menu bar holds them, the client is
// the central widget); the client's size, and the place of a window that has a fixed one; the
// keyboard's roles and what a screen reader hears.
// Returns the controls it built.
BuiltControls buildWindow(QWidget *window, const design::WindowLayout &layout,
                          shell::WindowEvents &events);

} // namespace trivell::qt
