/*
 * Turns the design's picture values into pixmaps and assembles the application icon, reading the
 * PNG resources anew on each call.
 */
#include "ui/qt/Pictures.h"

#include "ui/qt/PngPicture.h"

namespace trivell::qt {
QPixmap designPicture(design::Asset picture)
{
    switch (picture) {
    case design::Asset::Logo:
        return pngPicture(QStringLiteral(":/trivell/logo.png"));
    case design::Asset::AboutIcon:
        return pngPicture(QStringLiteral(":/trivell/about-icon.png"));
    case design::Asset::None:
        break;
    }
    // A design without a picture gets a null pixmap.
    return {};
}

QIcon applicationIcon()
{
    QIcon icon;
    icon.addPixmap(pngPicture(QStringLiteral(":/trivell/app-icon-16.png")));
    icon.addPixmap(pngPicture(QStringLiteral(":/trivell/app-icon-32.png")));
    return icon;
}

} // namespace trivell::qt
