// Carries out a metafile's records one by one, skipping those it does not know.

#include "formats/wmf/player.h"

#include "formats/wmf/bitmaps.h"
#include "formats/wmf/canvas.h"
#include "formats/wmf/records.h"
#include "formats/wmf/shapes.h"
#include "formats/wmf/text.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace formats::wmf {
namespace {

constexpr quint16 transparentMode = 1;
constexpr quint16 windingMode = 2;
constexpr size_t mostSavedStates = 0x7FFF;
constexpr double workPerRecord = 100;
constexpr double workPerClipRectangle = 100; // of the clip that a record changes

// The mixes of pen and picture that a metafile may ask for, by its number for each, from 1.
constexpr std::array<std::optional<QPainter::CompositionMode>, 16> mixes{
    QPainter::RasterOp_ClearDestination,
    QPainter::RasterOp_NotSourceAndNotDestination,
    QPainter::RasterOp_NotSourceAndDestination,
    QPainter::RasterOp_NotSource,
    QPainter::RasterOp_SourceAndNotDestination,
    QPainter::RasterOp_NotDestination,
    QPainter::RasterOp_SourceXorDestination,
    QPainter::RasterOp_NotSourceOrNotDestination,
    QPainter::RasterOp_SourceAndDestination,
    QPainter::RasterOp_NotSourceXorDestination,
    std::nullopt,
    QPainter::RasterOp_NotSourceOrDestination,
    QPainter::CompositionMode_SourceOver,
    QPainter::RasterOp_SourceOrNotDestination,
    QPainter::RasterOp_SourceOrDestination,
    QPainter::RasterOp_SetDestination,
};

class Player {
public:
    Player(QImage& picture, const QRectF& window)
        : canvas_(picture, state_), pixelsPerDeviceUnit_(picture.width() / std::abs(window.width()),
                                                         picture.height() / std::abs(window.height()))
    {
        state_.window = window;
    }

    // Each of the three ignores the records of the other two.
    void play(Record record)
    {
        canvas_.spend(workPerRecord);
        changeState(record.function, record.parameters);
        manageObjects(record.function, record.parameters);
        draw(record.function, record.parameters);
    }

private:
    void changeState(Function function, ByteReader& in);
    void manageObjects(Function function, ByteReader& in);
    void draw(Function function, ByteReader& in);

    void restoreState(int which);
    void setWindowExtent(QSizeF extent);
    void scaleWindowExtent(ByteReader& in);
    void select(const Object& object);
    void lineTo(QPointF end);
    void setPixel(ByteReader& in);
    void changeClip(QRegion clip);
    QPointF inPixels(QPointF deviceUnits) const;

    State state_;
    std::vector<State> savedStates_;
    ObjectTable objects_;
    Canvas canvas_;
    /// The device that the viewport is measured in has the units of the file's first window.
    QPointF pixelsPerDeviceUnit_;
};

void Player::changeState(Function function, ByteReader& in)
{
    switch (function) {
    case Function::saveState:
        require(savedStates_.size() < mostSavedStates);
        return savedStates_.push_back(state_);
    case Function::restoreState:
        return restoreState(in.i16());
    case Function::setBackgroundMode:
        state_.backgroundMode = in.u16() == transparentMode ? Qt::TransparentMode : Qt::OpaqueMode;
        return;
    case Function::setBackgroundColour:
        state_.background = readColour(in);
        return;
    case Function::setFillMode:
        state_.fillRule = in.u16() == windingMode ? Qt::WindingFill : Qt::OddEvenFill;
        return;
    case Function::setTextAlignment:
        state_.textAlignment = in.u16();
        return;
    case Function::setTextColour:
        state_.textColour = readColour(in);
        return;
    case Function::setTextCharacterExtra:
        state_.characterExtra = in.i16();
        return;
    case Function::setTextJustification:
        state_.breakCount = in.u16();
        state_.breakExtra = in.i16();
        return;
    case Function::setRasterOperation: {
        const quint16 mix = in.u16();
        if (mix >= 1 && mix <= mixes.size())
            state_.mix = mixes[mix - 1];
        return;
    }
    case Function::moveTo:
        state_.position = readYX(in);
        return;
    case Function::setWindowOrigin:
        return state_.window.moveTo(readYX(in));
    case Function::offsetWindowOrigin:
        return state_.window.translate(readYX(in));
    case Function::setWindowExtent:
        return setWindowExtent(readHeightWidth(in));
    case Function::scaleWindowExtent:
        return scaleWindowExtent(in);
    case Function::setViewportOrigin:
        state_.viewportOrigin = inPixels(readYX(in));
        return;
    case Function::offsetViewportOrigin:
        state_.viewportOrigin += inPixels(readYX(in));
        return;
    case Function::intersectClip:
        return changeClip(canvas_.clip() & canvas_.pixelsOf(readEdges(in)));
    case Function::excludeClip:
        return changeClip(canvas_.clip() - canvas_.pixelsOf(readEdges(in)));
    case Function::selectClipRegion:
        return state_.clip.reset();
    default:
        return;
    }
}

void Player::manageObjects(Function function, ByteReader& in)
{
    switch (function) {
    case Function::createPen:
        return objects_.add(readPen(in));
    case Function::createBrush:
        return objects_.add(readBrush(in));
    case Function::createDibBrush:
        return objects_.add(readDibBrush(in, state_, canvas_));
    case Function::createFont:
        return objects_.add(readFont(in));
    case Function::createPatternBrush:
        return objects_.add(readPatternBrush(in, state_, canvas_));
    case Function::createPalette:
    case Function::createRegion:
        return objects_.add({});
    case Function::selectObject:
        return select(objects_.at(in.u16()));
    case Function::deleteObject:
        return objects_.remove(in.u16());
    default:
        return;
    }
}

void Player::draw(Function function, ByteReader& in)
{
    switch (function) {
    case Function::lineTo:
        return lineTo(readYX(in));
    case Function::polyline:
        return canvas_.drawLine(readPolyline(in));
    case Function::arc:
        return canvas_.drawLine(readArc(in));
    case Function::polygon:
        return canvas_.drawShape(readPolygon(in));
    case Function::polyPolygon:
        return canvas_.drawShape(readPolyPolygon(in));
    case Function::rectangle:
        return canvas_.drawShape(readRectangle(in));
    case Function::roundRectangle:
        return canvas_.drawShape(readRoundRectangle(in));
    case Function::ellipse:
        return canvas_.drawShape(readEllipse(in));
    case Function::chord:
        return canvas_.drawShape(readChord(in));
    case Function::pie:
        return canvas_.drawShape(readPie(in));
    case Function::setPixel:
        return setPixel(in);
    case Function::text:
        return playText(in, state_, canvas_);
    case Function::extendedText:
        return playExtendedText(in, state_, canvas_);
    case Function::fillWithBrush:
        return playBrushFill(in, state_, canvas_);
    case Function::copyBitmap:
    case Function::stretchBitmap:
    case Function::stretchDib:
        return playBitmap({function, in}, state_, canvas_);
    default:
        return;
    }
}

// Counts from 1 for the oldest, or from -1 for the newest.
void Player::restoreState(int which)
{
    const qsizetype index = which < 0 ? std::ssize(savedStates_) + which : which - 1;
    if (index >= 0 && index < std::ssize(savedStates_)) {
        state_ = savedStates_[index];
        savedStates_.resize(index);
    }
}

void Player::changeClip(QRegion clip)
{
    canvas_.spend(workPerClipRectangle * clip.rectCount());
    state_.clip = std::move(clip);
}

QPointF Player::inPixels(QPointF deviceUnits) const
{
    return {deviceUnits.x() * pixelsPerDeviceUnit_.x(), deviceUnits.y() * pixelsPerDeviceUnit_.y()};
}

void Player::setWindowExtent(QSizeF extent)
{
    const auto usable = [](double length) { return std::abs(length) >= 1 && std::abs(length) <= 0xFFFF; };
    if (usable(extent.width()) && usable(extent.height()))
        state_.window.setSize(extent);
}

void Player::scaleWindowExtent(ByteReader& in)
{
    const auto readRatio = [&] {
        const double denominator = in.i16();
        const double numerator = in.i16();
        return denominator == 0 ? 1 : numerator / denominator;
    };
    const double height = state_.window.height() * readRatio();
    setWindowExtent({state_.window.width() * readRatio(), height});
}

void Player::select(const Object& object)
{
    if (const auto* pen = std::get_if<QPen>(&object))
        state_.pen = *pen;
    else if (const auto* brush = std::get_if<QBrush>(&object))
        state_.brush = *brush;
    else if (const auto* font = std::get_if<Font>(&object))
        state_.font = *font;
}

void Player::lineTo(QPointF end)
{
    QPainterPath line(state_.position);
    line.lineTo(end);
    canvas_.drawLine(line);
    state_.position = end;
}

void Player::setPixel(ByteReader& in)
{
    const QColor colour = readColour(in);
    const QPoint pixel = canvas_.pixelsOf({readYX(in), QSizeF(0, 0)}).topLeft();
    canvas_.fill({pixel, pixel}, colour);
}

} // namespace

QImage play(QByteArrayView bytes)
{
    auto [size, window, records] = readMetafile(bytes);
    // A file whose records do not follow each other to its end is refused before anything is painted.
    for (ByteReader rest = records; nextRecord(rest);) {
    }
    QImage picture = allocated(QImage(size, QImage::Format_ARGB32_Premultiplied));
    picture.fill(Qt::transparent);
    {
        Player player(picture, window);
        while (const std::optional<Record> record = nextRecord(records))
            player.play(*record);
    }
    return picture;
}

} // namespace formats::wmf
