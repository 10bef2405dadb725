#include "shell/thumbnail.h"

#include "shell/session.h"

namespace shell {

QRect FitThumbnail(QSize picture, QPoint boxCorner)
{
    constexpr int boxSide = 100;
    constexpr double divisorStep = 0.1;

    QSize size = picture;
    for (float divisor = 1; size.width() > boxSide || size.height() > boxSide;
         divisor = float(divisor + divisorStep))
        size = {int(picture.width() / double(divisor)), int(picture.height() / double(divisor))};
    return {boxCorner + QPoint((boxSide - size.width()) / 2, (boxSide - size.height()) / 2), size};
}

QString pixelSizeText(const Session& session, QSize picture)
{
    return session.lgT[Text::pixelSize] + QString::asprintf("%03d X %03d", picture.width(), picture.height());
}

} // namespace shell
