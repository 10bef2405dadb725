// The outlines that a metafile's line and shape records describe, in logical units.
#pragma once

#include "formats/wmf/records.h"

#include <QPainterPath>

namespace formats::wmf {

QPainterPath readPolyline(ByteReader& in);
QPainterPath readPolygon(ByteReader& in);
QPainterPath readPolyPolygon(ByteReader& in);
QPainterPath readRectangle(ByteReader& in);
QPainterPath readRoundRectangle(ByteReader& in);
QPainterPath readEllipse(ByteReader& in);

QPainterPath readArc(ByteReader& in);
QPainterPath readChord(ByteReader& in);
QPainterPath readPie(ByteReader& in);

} // namespace formats::wmf
