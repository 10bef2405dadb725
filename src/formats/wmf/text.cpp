// Sets text as outlines, which can be scaled and turned freely, and pays for each glyph by its size and by
// the others that overlap it.

#include "formats/wmf/text.h"

#include "formats/wmf/character_sets.h"
#include "formats/wmf/records.h"

#include <QFontMetricsF>

#include <algorithm>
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
constexpr double workPerByte = 20'000;  // set as an outline
constexpr double workPerGlyph = 30'000; // painted
constexpr double workPerGlyphPixel = 4; // of the box that a glyph may ink
constexpr double workPerCellPassed = 5; // by an edge that is sorted into its row past a glyph drawn before
// A glyph has cells in each row where its edges cross it, and along its flat parts, which grow with its
// width.
constexpr double cellsPerElement = 0.25;
constexpr double cellsPerPixelOfWidth = 0.1;

struct Text {
    QByteArrayView bytes;
    QPointF anchor;
    std::vector<double> advances; ///< One for each byte, in logical units, or none for the font's own.
    std::optional<QRegion> clip;
};

struct Glyph {
    QRectF box;       ///< Where it may ink.
    int elements = 0; ///< Of its outline.
};

struct Line {
    QPainterPath outline; ///< Starts at the origin, on its baseline.
    double width = 0;
    std::vector<Glyph> glyphs;
};

/// Where the elements of `outline` from `first` on may ink, with the font's own box for the character.
QRectF boxOf(const QPainterPath& outline, int first, const QRectF& box)
{
    double left = box.left();
    double right = box.right();
    double top = box.top();
    double bottom = box.bottom();
    for (int i = first; i < outline.elementCount(); ++i) {
        const QPainterPath::Element element = outline.elementAt(i);
        left = std::min(left, element.x);
        right = std::max(right, element.x);
        top = std::min(top, element.y);
        bottom = std::max(bottom, element.y);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

Line setLine(const QStringList& characters, const QFont& face, const std::vector<double>& advances,
             double unit)
{
    const QFontMetricsF metrics(face);
    Line line;
    line.outline.setFillRule(Qt::WindingFill);
    if (advances.empty()) {
        const QString whole = characters.join(QString());
        line.outline.addText(0, 0, face, whole);
        line.width = metrics.horizontalAdvance(whole);
        double start = 0;
        for (const QString& character : characters) {
            if (!character.isEmpty()) {
                // The font's box for a combining mark has no width: its own outline shows where it inks.
                QPainterPath alone;
                alone.addText(start, 0, face, character);
                line.glyphs.push_back({boxOf(alone, 0, metrics.boundingRect(character).translated(start, 0)),
                                       alone.elementCount()});
            }
            start += metrics.horizontalAdvance(character);
        }
        return line;
    }

    double start = 0;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        line.width += advances[i] * unit;
        if (!characters[i].isEmpty()) {
            const int elements = line.outline.elementCount();
            line.outline.addText(start, 0, face, characters[i]);
            line.glyphs.push_back(
                {boxOf(line.outline, elements, metrics.boundingRect(characters[i]).translated(start, 0)),
                 line.outline.elementCount() - elements});
            start = line.width;
        }
    }
    return line;
}

/// The rasteriser sorts each smooth edge into its row past the edges there that are further left, so glyphs
/// cost by their area and by the others that overlap them. `scale` gives pixels of the picture.
double workOf(const std::vector<Glyph>& glyphs, double scale, QSize picture)
{
    std::vector<double> starts;
    std::vector<double> ends;
    for (const Glyph& glyph : glyphs) {
        starts.push_back(glyph.box.left());
        ends.push_back(glyph.box.right());
    }
    std::ranges::sort(starts);
    std::ranges::sort(ends);

    double work = 0;
    for (const auto& [box, elements] : glyphs) {
        // Those that start at or before its right and do not end before its left, itself aside.
        const double overlapping =
            std::max(0.0, double(std::ranges::upper_bound(starts, box.right()) - starts.begin()) -
                              double(std::ranges::lower_bound(ends, box.left()) - ends.begin()) - 1);
        const double cells = cellsPerElement * elements + cellsPerPixelOfWidth * box.width() * scale;
        const double cellsPassed = std::min(overlapping * cells, double(picture.width()));
        const double rows = std::min((box.width() + box.height()) * scale, double(picture.height()));
        const double area =
            std::min(box.width() * box.height() * scale * scale, double(picture.width()) * picture.height());
        work += workPerGlyph + workPerGlyphPixel * area + workPerCellPassed * cellsPassed * rows;
    }
    return work;
}

/// The same outline, with its contours from right to left whatever the order of the glyphs, so that the
/// rasteriser finds the place of each edge in its row at once instead of after passing the whole line.
QPainterPath leftwards(const QPainterPath& outline)
{
    struct Contour {
        int first;
        int end;
        double left;
    };
    std::vector<Contour> contours;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element element = outline.elementAt(i);
        if (element.isMoveTo()) {
            if (!contours.empty())
                contours.back().end = i;
            contours.push_back({i, outline.elementCount(), element.x});
        }
        if (!contours.empty())
            contours.back().left = std::min(contours.back().left, element.x);
    }
    if (std::ranges::is_sorted(contours, std::ranges::greater(), &Contour::left))
        return outline;
    std::ranges::stable_sort(contours, std::ranges::greater(), &Contour::left);

    QPainterPath reversed;
    reversed.setFillRule(outline.fillRule());
    for (const auto& [first, end, left] : contours) {
        for (int i = first; i < end; ++i) {
            const QPainterPath::Element element = outline.elementAt(i);
            if (element.isMoveTo()) {
                reversed.moveTo(element);
            } else if (element.isLineTo()) {
                reversed.lineTo(element);
            } else {
                reversed.cubicTo(element, outline.elementAt(i + 1), outline.elementAt(i + 2));
                i += 2;
            }
        }
    }
    return reversed;
}

/// Pixels of the picture to one unit of the size at which text is set.
double scaleOf(const Font& font, const QFontMetricsF& metrics, const QTransform& mapping)
{
    if (font.height == 0)
        return defaultEmInPixels / settingSize;
    const double measure = font.height < 0 ? settingSize : std::max(metrics.height(), 1.0);
    return std::abs(font.height * mapping.m22()) / measure;
}

/// Gives the face the average width that a font asks for, in units of the size at which text is set.
void narrow(QFont& face, double averageWidth)
{
    const double own = QFontMetricsF(face).averageCharWidth();
    if (averageWidth > 0 && own > 0)
        face.setStretch(std::clamp(int(std::lround(100 * averageWidth / own)), 1, 4000));
}

/// The advances that the text gives, or else, where characters or breaks are spaced out, the face's own with
/// that space added, in logical units.
std::vector<double> spaced(const Text& text, const QStringList& characters, const QFontMetricsF& metrics,
                           const State& state, double unit)
{
    const bool justified = state.breakCount > 0 && state.breakExtra != 0;
    if (!text.advances.empty() || (state.characterExtra == 0 && !justified))
        return text.advances;
    std::vector<double> advances;
    qint64 breaks = 0;
    for (const QString& character : characters) {
        if (character.isEmpty()) {
            advances.push_back(0); // the rest of a character of several bytes
            continue;
        }
        double advance = metrics.horizontalAdvance(character) / unit + state.characterExtra;
        if (justified && character == QStringLiteral(" ")) {
            // The extra is shared out among the breaks as evenly as whole units allow.
            const auto upTo = [&](qint64 count) { return int(state.breakExtra * count / state.breakCount); };
            ++breaks;
            advance += upTo(breaks) - upTo(breaks - 1);
        }
        advances.push_back(advance);
    }
    return advances;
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
    QFont face = unicodeFace(state.font);
    face.setPixelSize(settingSize);
    face.setHintingPreference(QFont::PreferNoHinting);
    canvas.useFace(face);

    // A mirrored window moves text but does not mirror it.
    const QTransform mapping = canvas.mapping();
    const double scale = scaleOf(state.font, QFontMetricsF(face), mapping);
    const double unit = std::abs(mapping.m11()) / scale;
    narrow(face, state.font.width * unit);
    const QFontMetricsF metrics(face);
    canvas.spend(workPerText + workPerByte * double(text.bytes.size()));
    const QStringList characters = decodeBytes(text.bytes, state.font);
    const Line line = setLine(characters, face, spaced(text, characters, metrics, state, unit), unit);
    canvas.spend(workOf(line.glyphs, scale, canvas.size()));
    const QRectF cell(0, -metrics.ascent(), line.width, metrics.height());

    const bool followsPosition = state.textAlignment & fromPosition;
    const QPointF anchor = mapping.map(followsPosition ? state.position : text.anchor);
    const QPointF handle = handleOf(cell, state.textAlignment);
    QTransform placing = QTransform::fromTranslate(anchor.x(), anchor.y());
    placing.rotate(-state.font.degrees).scale(scale, scale).translate(-handle.x(), -handle.y());

    const QRegion clip = text.clip.value_or(canvas.clip());
    if (state.backgroundMode == Qt::OpaqueMode) {
        QPainterPath backing;
        backing.addRect(cell);
        canvas.fillOutline(placing.map(backing), state.background, clip);
    }
    canvas.fillOutline(leftwards(placing.map(line.outline)), state.textColour, clip);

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
