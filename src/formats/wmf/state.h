// The settings that a metafile's records change, save and restore, and that its drawing follows.
#pragma once

#include "formats/wmf/objects.h"

#include <QPointF>
#include <QRect>
#include <QRectF>

#include <optional>

namespace formats::wmf {

struct State {
    QRectF window;             ///< The logical area that fills the picture. A negative size mirrors it.
    std::optional<QRect> clip; ///< In pixels.
    QPointF position;

    QPen pen{Qt::black, 0};
    QBrush brush{Qt::white};
    Qt::FillRule fillRule = Qt::OddEvenFill;

    Font font;
    QColor textColour = Qt::black;
    quint16 textAlignment = 0;

    /// Shows behind text, hatching and dashes while the mode is opaque.
    QColor background = Qt::white;
    Qt::BGMode backgroundMode = Qt::OpaqueMode;
};

} // namespace formats::wmf
