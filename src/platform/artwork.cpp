#include "platform/artwork.h"

#include <QGuiApplication>

namespace platform {

QPixmap artwork(const QString& name)
{
    const bool dense = qApp->devicePixelRatio() > 1;
    QPixmap picture(":/art/" + name + (dense ? "@2x.png" : ".png"));
    picture.setDevicePixelRatio(dense ? 2 : 1);
    if (picture.isNull())
        qWarning("There is no artwork called %s", qPrintable(name));
    return picture;
}

QIcon artworkIcon(const QString& name)
{
    return QIcon(":/art/" + name + ".png");
}

} // namespace platform
