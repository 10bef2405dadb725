// The basic colours, and the sunken cells in which a palette shows its own.

#include "icon_editor/window/palettes.h"

#include "formats/colour_tables.h"

#include <QPainter>

namespace icon_editor {
namespace {

// clang-format off
constexpr QRgb basicColours[] = {
    0xff8080, 0xffff80, 0x00ff80, 0x80ffff, 0x0080ff, 0xff80c0, 0xff80ff, 0x804040,
    0xff0000, 0x80ff00, 0x00ff40, 0x00ffff, 0x0080c0, 0x8080c0, 0xff00ff, 0x800000,
    0xff8040, 0x00ff00, 0x008080, 0x004080, 0x8080ff, 0x800040, 0xff0080, 0x400000,
    0xff8000, 0x008000, 0x008080, 0x0000ff, 0x0000a0, 0x800080, 0x8000ff, 0x000000,
    0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0xe89038, 0x663300,
    0x808000, 0x808040, 0x808080, 0x408080, 0x400040, 0x400080, 0xffcc99, 0x12c937,
};
// clang-format on

QImage palette(std::span<const QRgb> colours, QSize size, const QColor& background)
{
    constexpr int columns = 8;
    constexpr int pitch = 18;
    constexpr QRect firstCell(2, 2, 16, 16);

    QImage picture(size, QImage::Format_RGB32);
    picture.fill(background);
    QPainter painter(&picture);
    for (int index = 0; const QRgb colour : colours) {
        const QRect cell = firstCell.translated(QPoint(index % columns, index / columns) * pitch);
        ++index;
        painter.fillRect(cell, background.lighter());
        painter.fillRect(cell.adjusted(0, 0, -1, -1), background.darker());
        painter.fillRect(cell.adjusted(1, 1, -1, -1), QColor(colour));
    }
    painter.end();
    return picture;
}

} // namespace

QImage namedPalette(const QColor& background)
{
    return palette(formats::namedColours, {150, 43}, background);
}

QImage basicPalette(const QColor& background)
{
    return palette(basicColours, {150, 114}, background);
}

} // namespace icon_editor
