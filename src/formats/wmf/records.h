// The outer structure of a Windows metafile: its headers, its records and the size of its picture.
#pragma once

#include "formats/byte_reader.h"

#include <QByteArrayView>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include <optional>

namespace formats::wmf {

/// The records that the player knows.
enum class Function : quint16 {
    endOfFile = 0x0000,

    saveState = 0x001E,
    restoreState = 0x0127,
    setBackgroundMode = 0x0102,
    setBackgroundColour = 0x0201,
    setFillMode = 0x0106,
    setTextAlignment = 0x012E,
    setTextColour = 0x0209,
    setTextCharacterExtra = 0x0108,
    setTextJustification = 0x020A,
    setRasterOperation = 0x0104,
    setWindowOrigin = 0x020B,
    setWindowExtent = 0x020C,
    offsetWindowOrigin = 0x020F,
    scaleWindowExtent = 0x0410,
    setViewportOrigin = 0x020D,
    offsetViewportOrigin = 0x0211,
    intersectClip = 0x0416,
    excludeClip = 0x0415,
    selectClipRegion = 0x012C,

    createPen = 0x02FA,
    createFont = 0x02FB,
    createBrush = 0x02FC,
    createDibBrush = 0x0142,
    createPatternBrush = 0x01F9,
    createPalette = 0x00F7,
    createRegion = 0x06FF,
    selectObject = 0x012D,
    deleteObject = 0x01F0,

    lineTo = 0x0213,
    moveTo = 0x0214,
    polygon = 0x0324,
    polyline = 0x0325,
    polyPolygon = 0x0538,
    ellipse = 0x0418,
    rectangle = 0x041B,
    roundRectangle = 0x061C,
    arc = 0x0817,
    pie = 0x081A,
    chord = 0x0830,
    setPixel = 0x041F,
    fillWithBrush = 0x061D,

    text = 0x0521,
    extendedText = 0x0A32,

    copyBitmap = 0x0940,
    stretchBitmap = 0x0B41,
    stretchDib = 0x0F43,
};

struct Record {
    Function function;
    ByteReader parameters;
};

struct Metafile {
    QSize size;    ///< In pixels.
    QRectF window; ///< The logical area that fills the picture, until a record sets another.
    ByteReader records;
};

bool isMetafile(QByteArrayView start);
Metafile readMetafile(QByteArrayView bytes);

/// Nothing once the file has ended.
std::optional<Record> nextRecord(ByteReader& records);

// Most records hold their numbers back to front; lists of points and some rectangles do not.
QPointF readXY(ByteReader& in);
QPointF readYX(ByteReader& in);
QSizeF readHeightWidth(ByteReader& in);

/// Bottom, right, top, left.
QRectF readEdges(ByteReader& in);

/// Height, width, top, left. A negative size mirrors.
QRectF readArea(ByteReader& in);

} // namespace formats::wmf
