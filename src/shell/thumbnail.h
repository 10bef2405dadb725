// The small preview of a picture file that the start guide and the mixing dialog show.
#pragma once

#include <QRect>
#include <QString>

namespace shell {

struct Session;

/// Where a picture of that size goes in the box of 100 x 100 pixels with that corner: centred, and shrunk by
/// the first of the divisors 1.1, 1.2, 1.3 ... that makes it fit.
QRect FitThumbnail(QSize picture, QPoint boxCorner);

/// "Pixel: 640 X 480".
QString pixelSizeText(const Session& session, QSize picture);

} // namespace shell
