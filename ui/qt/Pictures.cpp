/*
 * Loads the compiled-in pictures through one PNG-only reader and hands them out as single pixmaps
 * or as an icon.
 */
#include "ui/qt/Pictures.h"

#include <QImageReader>

namespace trivell::ui {
namespace {

QPixmap png(const QString &resource)
{
    QImageReader reader(resource, "png");
    // With detection off, data that is not PNG fails to load instead of being tried as another
    // format.
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&reader);
}

} // namespace

QPixmap designPicture(design::Asset picture)
{
    switch (picture) {
    case design::Asset::Logo:
        return png(QStringLiteral(":/trivell/logo.png"));
    case design::Asset::AboutIcon:
        return png(QStringLiteral(":/trivell/about-icon.png"));
    case design::Asset::None:
        break;
    }
    // None, or a value outside the cases, gives a null pixmap.
    return {};
}

QIcon applicationIcon()
{
    QIcon icon;
    icon.addPixmap(png(QStringLiteral(":/trivell/app-icon-16.png")));
    icon.addPixmap(png(QStringLiteral(":/trivell/app-icon-32.png")));
    return icon;
}

} // namespace trivell::ui
