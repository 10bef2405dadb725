// Sets text as outlines, which can be scaled and turned freely and are paid for like any other shape.

#include "formats/wmf/text.h"

#include "formats/wmf/character_sets.h"
#include "formats/wmf/records.h"

#include <QFontMetricsF>

#include <cmath>
#include <optional>
#include <vector>

namespace formats::wmf {
namespace {

enum Alignment { fromPosition = 1, right = 2, centre = 6, bottom = 8, baseline = 24 };
enum Option { fillBox = 2, clipToBox = 4 };

// Text is set at one size and scaled from there, which spares the font cache.
constexpr int settingSize = 128;
constexpr double defaultEmInPixels = 13;
constexpr double workPerText = 100'000;
constexpr double workPerByte = 10'000;

struct Text {
    QByteArrayView bytes;
    QPointF anchor;
    std::vector<int> advances; ///< One for each byte, in logical units, or none for the font's own.
    std::optional<QRect> clip;
};

struct Line {
    QPainterPath outline; ///< Starts at the origin, on its baseline.
    double width = 0;
};

Line setLine(const QStringList& characters, const QFont& face, const std::vector<int>& advances, double unit)
{
    Line line;
    line.outline.setFillRule(Qt::WindingFill);
    if (advances.empty()) {
        const QString whole = characters.join(QString());
        line.outline.addText(0, 0, face, whole);
        line.width = QFontMetricsF(face).horizontalAdvance(whole);
        return line;
    }

    double start = 0;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        line.width += advances[i] * unit;
        if (!characters[i].isEmpty()) {
            line.outline.addText(start, 0, face, characters[i]);
            start = line.width;
        }
    }
    return line;
}

/// Pixels of the picture to one unit of the size at which text is set.
double scaleOf(const Font& font, const QFontMetricsF& metrics, const QTransform& mapping)
{
    if (font.height == 0)
        return defaultEmInPixels / settingSize;
    const double measure = font.height < 0 ? settingSize : std::max(metrics.height(), 1.0);
    return std::abs(font.height * mapping.m22()) / measure;
}

/// The point of a line's cell that is put on the anchor.
QPointF handleOf(const QRectF& cell, int alignment)
{
    const int across = alignment & centre;
    const int down = alignment & baseline;
    const double x = across == centre ? cell.center().x() : across == right ? cell.right() : 0;
    const double y = down == baseline ? 0 : down == bottom ? cell.bottom() : cell.top();
    return {x, y};
}

void draw(const Text& text, State& state, Canvas& canvas)
{
    canvas.spend(workPerText + workPerByte * double(text.bytes.size()));
    QFont face = unicodeFace(state.font);
    face.setPixelSize(settingSize);
    face.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(face);

    // A mirrored window moves text but does not mirror it.
    const QTransform mapping = canvas.mapping();
    const double scale = scaleOf(state.font, metrics, mapping);
    const double unit = std::abs(mapping.m11()) / scale;
    const Line line = setLine(decodeBytes(text.bytes, state.font), face, text.advances, unit);
    const QRectF cell(0, -metrics.ascent(), line.width, metrics.height());

    const bool followsPosition = state.textAlignment & fromPosition;
    const QPointF anchor = mapping.map(followsPosition ? state.position : text.anchor);
    const QPointF handle = handleOf(cell, state.textAlignment);
    QTransform placing = QTransform::fromTranslate(anchor.x(), anchor.y());
    placing.rotate(-state.font.degrees).scale(scale, scale).translate(-handle.x(), -handle.y());

    const QRect clip = text.clip.value_or(canvas.clip());
    if (state.backgroundMode == Qt::OpaqueMode) {
        QPainterPath backing;
        backing.addRect(cell);
        canvas.fillOutline(placing.map(backing), state.background, clip);
    }
    canvas.fillOutline(placing.map(line.outline), state.textColour, clip);

    // On to the other end of the line; centred text stays where it is.
    if (followsPosition)
        state.position = mapping.inverted().map(placing.map(QPointF(line.width - handle.x(), handle.y())));
}

QByteArrayView takeWordAligned(ByteReader& in, int length)
{
    const QByteArrayView bytes = in.take(length);
    in.skip(length % 2);
    return bytes;
}

} // namespace

void playText(ByteReader& in, State& state, Canvas& canvas)
{
    Text text;
    text.bytes = takeWordAligned(in, in.u16());
    text.anchor = readYX(in);
    draw(text, state, canvas);
}

void playExtendedText(ByteReader& in, State& state, Canvas& canvas)
{
    Text text;
    text.anchor = readYX(in);
    const int length = in.u16();
    const int options = in.u16();
    if (options & (fillBox | clipToBox)) {
        const QRect box = canvas.pixelsOf(QRectF{readXY(in), readXY(in)});
        if (options & fillBox)
            canvas.fill(box, state.background);
        if (options & clipToBox)
            text.clip = box;
    }

    text.bytes = takeWordAligned(in, length);
    if (in.remaining() >= 2 * length)
        for (int i = 0; i < length; ++i)
            text.advances.push_back(in.i16());
    if (length > 0)
        draw(text, state, canvas);
}

} // namespace formats::wmf
