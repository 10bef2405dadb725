// Small pictures written out as text, one letter to a pixel.
#pragma once

#include "icon_editor/model/canvas.h"

#include <QStringList>

namespace support {

/// "R" is the left button's first colour, "Y" the right one's, "K" black and "." transparent.
inline const QString legend = "RYK.";
inline const QList<QRgb> legendColours{qRgb(255, 0, 0), qRgb(255, 255, 0), qRgb(0, 0, 0),
                                       icon_editor::transparentColour};

/// The rows are separated by blanks.
inline QImage drawn(const QString& text)
{
    const QStringList rows = text.split(' ');
    QImage picture(int(rows.front().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, legendColours[legend.indexOf(rows[y][x])]);
    return picture;
}

/// The picture from its top left as far as anything is painted; any other colour is "?".
inline QString written(const QImage& picture)
{
    QSize painted(0, 0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != icon_editor::transparentColour)
                painted = painted.expandedTo({x + 1, y + 1});

    QStringList rows(painted.height());
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const qsizetype index = legendColours.indexOf(picture.pixel(x, y));
            rows[y] += index < 0 ? QChar('?') : legend[index];
        }
    }
    return rows.join(' ');
}

} // namespace support
