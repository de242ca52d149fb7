#pragma once

// Header-only and plain Qt, so that the bare baseline window of the start-up bench loads its
// pictures exactly as the program does without linking any of the program's code.
#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace trivell::qt {

// A compiled-in PNG, read as PNG outright: Qt does not probe the other image formats first.
inline QPixmap pngPicture(const QString &resource)
{
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&reader);
}

} // namespace trivell::qt
