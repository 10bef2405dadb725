#include "controls/button_looks.h"

#include "controls/skin_painter.h"

#include <array>

namespace controls {
namespace {

struct Look {
    QRgb face;
    QRgb edge;
};

constexpr std::array<Look, buttonLookCount> looks{{
    {qRgb(243, 243, 239), qRgb(0, 60, 116)},    // 0 ivory
    {qRgb(203, 203, 203), qRgb(0, 0, 0)},       // 1 steel
    {qRgb(235, 21, 23), qRgb(0, 0, 0)},         // 2 red
    {qRgb(233, 240, 248), qRgb(210, 225, 242)}, // 3 mist
    {qRgb(210, 225, 242), qRgb(46, 101, 161)},  // 4 sky
    {qRgb(185, 188, 213), qRgb(0, 1, 15)},      // 5 slate
    {qRgb(0, 95, 95), qRgb(71, 228, 229)},      // 6 teal
    {qRgb(252, 245, 193), qRgb(36, 91, 109)},   // 7 cream
    {qRgb(0, 196, 84), qRgb(0, 50, 44)},        // 8 green
    {qRgb(255, 194, 0), qRgb(255, 4, 0)},       // 9 amber
    {qRgb(242, 148, 248), qRgb(182, 22, 190)},  // 10 orchid
    {qRgb(203, 231, 210), qRgb(0, 100, 101)},   // 11 mint
    {qRgb(254, 179, 254), qRgb(140, 0, 140)},   // 12 pink
    {qRgb(191, 255, 45), qRgb(0, 255, 0)},      // 13 lime
    {qRgb(73, 198, 253), qRgb(0, 3, 235)},      // 14 azure
    {qRgb(180, 215, 250), qRgb(81, 94, 255)},   // 15 cornflower
    {qRgb(236, 227, 206), qRgb(55, 98, 6)},     // 16 parchment
    {qRgb(227, 181, 48), qRgb(227, 133, 38)},   // 17 gold
    {qRgb(232, 233, 242), qRgb(0, 60, 116)},    // 18 silver
    {qRgb(205, 205, 205), qRgb(111, 111, 111)}, // 19 grey
    {qRgb(231, 232, 241), qRgb(208, 219, 229)}, // 20 pearl
    {qRgb(182, 182, 226), qRgb(33, 33, 41)},    // 21 lavender
    {qRgb(250, 155, 190), qRgb(239, 20, 38)},   // 22 rose
    {qRgb(207, 208, 212), qRgb(12, 12, 14)},    // 23 chrome
    {qRgb(137, 52, 30), qRgb(56, 8, 6)},        // 24 mahogany
    {qRgb(251, 222, 48), qRgb(0, 57, 23)},      // 25 yellow
}};

constexpr Look disabledLook{qRgb(241, 242, 244), qRgb(196, 201, 208)};
constexpr double cornerRadius = 4;

/// Lit from above, or sunk into shadow while pressed.
QBrush faceBrush(const Look& look, ButtonState state)
{
    const QColor face = look.face;
    const QColor shade = mix(face.darker(125), look.edge, 0.1);
    switch (state) {
    case ButtonState::Pressed:
        return downward({{0, shade}, {0.3, mix(face, shade, 0.6)}, {1, mix(face, shade, 0.3)}});
    case ButtonState::Disabled:
        return face;
    case ButtonState::Hot:
        return downward({{0, mix(face, Qt::white, 0.7)}, {0.55, mix(face, Qt::white, 0.3)}, {1, face}});
    case ButtonState::Normal:
    case ButtonState::Focused:
        break;
    }
    return downward({{0, mix(face, Qt::white, 0.5)}, {0.45, face}, {1, mix(face, shade, 0.4)}});
}

/// The ring inside the edge: warm under the pointer, blue with the focus.
QBrush glowBrush(ButtonState state)
{
    if (state == ButtonState::Hot)
        return downward({{0, QColor(255, 228, 160)}, {1, QColor(250, 175, 45)}});
    return downward({{0, QColor(190, 222, 252)}, {1, QColor(90, 160, 235)}});
}

} // namespace

void DrawButton(SkinPainter& painter, const QRect& area, int look, ButtonState state)
{
    Look colours = looks.at(look);
    if (state == ButtonState::Disabled)
        colours = {mix(disabledLook.face, colours.face, 0.12).rgb(), disabledLook.edge};

    const auto fillLayer = [&](int inset, const QBrush& brush) {
        painter.fillRounded(painter.snapped(area, inset), cornerRadius - inset * painter.hairline(), brush);
    };
    fillLayer(0, QColor(colours.edge));
    if (state == ButtonState::Hot || state == ButtonState::Focused) {
        fillLayer(1, glowBrush(state));
        fillLayer(3, faceBrush(colours, state));
    } else {
        fillLayer(1, faceBrush(colours, state));
    }
}

void DrawFocus(SkinPainter& painter, const QRect& area, int look)
{
    const QRgb face = looks.at(look).face;
    const bool isDark = qGray(face) < 128;
    painter.outline(painter.snapped(area, 2), cornerRadius / 2,
                    mix(face, isDark ? Qt::white : Qt::black, 0.7), Qt::DotLine);
}

} // namespace controls
