#pragma once

#include "ui/design/Layouts.h"

#include <QIcon>
#include <QPixmap>

namespace trivell::qt {

// The program's pictures, compiled in as PNG files (ui/assets/). They are read as PNG outright:
// a picture of unnamed format first asks every installed image plugin whether it knows the file,
// and loading them all cost the start page more than its pictures.
QPixmap designPicture(design::Asset picture);
// The program's icon, at the sizes it carries.
QIcon applicationIcon();

} // namespace trivell::qt
