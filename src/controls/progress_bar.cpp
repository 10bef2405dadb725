#include "controls/progress_bar.h"

#include "controls/accessibility.h"
#include "controls/skin_painter.h"
#include "platform/message_box.h"

#include <QResizeEvent>

#include <algorithm>
#include <array>

namespace controls {
namespace {

constexpr std::array<QRgb, 8> looks{
    0x2fbf63, // leaf green
    0x2b8fe6, // blue
    0x46699f, // metallic blue
    0xd9a521, // metallic gold
    0x3f8f5c, // metallic green
    0x858d98, // metallic grey
    0xe8782a, // metallic orange
    0xcf3b3b, // metallic red
};

constexpr QRgb troughEdge = 0x7d93ad;
constexpr QRgb troughShadow = 0xe4ebf3;
constexpr double troughRadius = 3;
constexpr int troughMargin = 3;

constexpr int defaultMax = 100;
constexpr int firstX = 4;
constexpr int blockWidth = 8;
constexpr int blockPitch = 10;
constexpr int restartX = 2;
constexpr int sliceWidth = 4;
constexpr int slicePitch = 5;

/// The running chunk, from its pale tail to its head. A slice needs its room free to the right of the tail.
constexpr struct {
    int offset;
    int room;
    double paleness;
} slices[] = {{0, 5, 0.55}, {5, 10, 0.28}, {10, 20, 0}};

SavedProperties savedProperties()
{
    return {{"Min", 0},
            {"Max", defaultMax},
            {"Value", 0},
            {"Style", QVariant::fromValue(Xp_ProgressBar::Style::Plain)},
            {"ProgressLook", 0}};
}

} // namespace

Xp_ProgressBar::Xp_ProgressBar(QWidget* parent)
    : QWidget(parent), max_(defaultMax), colour_(looks.front()), MarqueeX(firstX)
{
    installAccessibleRoles();
}

void Xp_ProgressBar::setValue(int value)
{
    if (value > max_)
        return refuse("Value can NOT be higher than Maximum !");
    if (value < min_)
        return refuse("Value can NOT be smaller than minimum !");
    value_ = value;
    Q_EMIT propertyChanged("Value");

    if (style_ == Style::Plain)
        PaintBlocks();
    else if (value == max_)
        ResetBarState();
    else
        StepMarquee();
}

void Xp_ProgressBar::setMin(int min)
{
    if (min > max_)
        return refuse("Minimum can NOT be biger than maximum !");
    if (min < 0)
        return refuse("Minimum can NOT be smaller then 0 !");
    min_ = min;
    Q_EMIT propertyChanged("Min");
}

void Xp_ProgressBar::setMax(int max)
{
    if (max < min_)
        return refuse("Maximum can NOT be smaller than minimum !");
    max_ = max;
    Q_EMIT propertyChanged("Max");
}

void Xp_ProgressBar::setBarStyle(Style style)
{
    style_ = style;
    Q_EMIT propertyChanged("Style");
}

void Xp_ProgressBar::setProgressLook(int look)
{
    look_ = look;
    if (look >= 0 && look < std::ssize(looks))
        colour_ = looks.at(look);
    Q_EMIT propertyChanged("ProgressLook");
}

void Xp_ProgressBar::readProperties(const PropertyBag& bag)
{
    readSaved(*this, savedProperties(), bag);
}

PropertyBag Xp_ProgressBar::writeProperties() const
{
    return writeSaved(*this, savedProperties());
}

void Xp_ProgressBar::paintEvent(QPaintEvent*)
{
    SkinPainter painter(this);
    painter.fillRounded(painter.snapped(rect()), troughRadius, QColor(troughEdge));
    painter.fillRounded(painter.snapped(rect(), 1), troughRadius - 1,
                        downward({{0, troughShadow}, {0.4, Qt::white}}));
    for (const auto& [left, width, colour] : pieces_) {
        const QRectF area(left, troughMargin, width, height() - 2 * troughMargin);
        painter.fillRounded(
            painter.snapped(area), 1,
            downward({{0, mix(colour, Qt::white, 0.55)}, {0.55, colour}, {1, mix(colour, Qt::white, 0.2)}}));
    }
}

void Xp_ProgressBar::resizeEvent(QResizeEvent* event)
{
    // Qt holds back the first resize until the bar is shown, by when it may already have a value.
    if (event->oldSize().isValid())
        ResetBarState();
}

void Xp_ProgressBar::refuse(const QString& reason)
{
    platform::messageBox(this, reason, QMessageBox::Critical, "Error");
}

void Xp_ProgressBar::ResetBarState()
{
    MarqueeX = firstX;
    showPieces({});
}

void Xp_ProgressBar::PaintBlocks()
{
    const double limit = value_ > min_ ? 1.0 * width() * (value_ - min_) / (max_ - min_) : 0;
    const int end = width() - troughMargin;
    std::vector<Piece> blocks;
    for (int x = firstX; x < limit && x < end; x += blockPitch)
        blocks.push_back({x, std::min(blockWidth, end - x), colour_});
    showPieces(std::move(blocks));
}

void Xp_ProgressBar::StepMarquee()
{
    std::vector<Piece> chunk;
    for (const auto& [offset, room, paleness] : slices) {
        if (MarqueeX + room < width())
            chunk.push_back({MarqueeX + offset, sliceWidth, mix(colour_, Qt::white, paleness)});
    }
    MarqueeX = chunk.empty() ? restartX : MarqueeX + slicePitch;
    showPieces(std::move(chunk));
}

/// Repaints only the pieces that go or come.
void Xp_ProgressBar::showPieces(std::vector<Piece> pieces)
{
    const auto updateFrom = [this](auto piece, auto end) {
        for (; piece != end; ++piece)
            update(piece->left, 0, piece->width, height());
    };
    const auto [gone, come] = std::ranges::mismatch(pieces_, pieces);
    updateFrom(gone, pieces_.end());
    updateFrom(come, pieces.end());
    pieces_ = std::move(pieces);
}

} // namespace controls
