// The settings that a metafile's records change, save and restore, and that its drawing follows.
#pragma once

#include "formats/wmf/objects.h"

#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRegion>

#include <optional>

namespace formats::wmf {

struct State {
    QRectF window;               ///< The logical area that fills the picture. A negative size mirrors it.
    QPointF viewportOrigin;      ///< In pixels, added to where the window maps each point.
    std::optional<QRegion> clip; ///< In pixels.
    QPointF position;

    QPen pen{Qt::black, 0};
    QBrush brush{Qt::white};
    Qt::FillRule fillRule = Qt::OddEvenFill;
    /// How pens and brushes combine with what is there; none leaves it as it is.
    std::optional<QPainter::CompositionMode> mix = QPainter::CompositionMode_SourceOver;

    Font font;
    QColor textColour = Qt::black;
    quint16 textAlignment = 0;
    int characterExtra = 0; ///< Logical units added to each character's advance.
    int breakExtra = 0;     ///< Logical units shared among the breaks of the next text.
    int breakCount = 0;

    /// Shows behind text, hatching and dashes while the mode is opaque.
    QColor background = Qt::white;
    Qt::BGMode backgroundMode = Qt::OpaqueMode;
};

} // namespace formats::wmf
