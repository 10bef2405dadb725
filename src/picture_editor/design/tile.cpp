#include "picture_editor/design/tile.h"

#include "controls/image.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "picture_editor/design/card.h"
#include "picture_editor/design/tile_samples.h"
#include "platform/fonts.h"

#include <QAction>
#include <QPainter>

namespace picture_editor {
namespace {

constexpr QColor plateColour(218, 184, 220);
constexpr int plateRadius = 5;

struct Layout {
    QSize size;
    QRect picture;
    QRect caption;
    Qt::Alignment alignment;
    int samples = 1;
};

Layout layoutOf(TileShape shape)
{
    constexpr Qt::Alignment below = Qt::AlignHCenter | Qt::AlignTop;
    constexpr Qt::Alignment beside = Qt::AlignLeft | Qt::AlignVCenter;
    switch (shape) {
    case TileShape::Half:
        return {{pageWidth / 2, 104}, {4, 4, 113, 70}, {3, 76, 115, 28}, below};
    case TileShape::Wide:
        return {{pageWidth, 104}, {4, 4, 234, 70}, {1, 76, 240, 28}, below, 3};
    case TileShape::Row:
        return {{pageWidth, 55}, {4, 4, 75, 47}, {90, 0, 150, 55}, beside};
    case TileShape::Tint:
        break;
    }
    return {{205, 76}, {4, 3, 113, 70}, {126, 0, 78, 76}, beside};
}

} // namespace

Tile::Tile(const Names& names, TileShape shape, const QAction* item, QWidget* parent)
    : QAbstractButton(parent), shape_(shape), item_(item),
      picture_(controls::place<controls::Image>(this, names.picture, layoutOf(shape).picture)),
      caption_(controls::place<controls::Label>(this, names.caption, layoutOf(shape).caption))
{
    setObjectName(names.plate);
    setFixedSize(layoutOf(shape).size);
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption_->setAlignment(layoutOf(shape).alignment);
    caption_->setFont(platform::tahoma());
    controls::setTextColour(*caption_, cardInk);
    setFocusPolicy(item ? Qt::TabFocus : Qt::NoFocus);
    if (!item)
        return;

    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    const auto copyCaption = [this] {
        caption_->setText(item_->text());
        setAccessibleName(item_->text());
    };
    copyCaption();
    connect(item, &QAction::changed, this, copyCaption);
}

void Tile::showEvent(QShowEvent*)
{
    if (!picture_->picture().isNull())
        return;
    picture_->setPicture(
        item_ ? effectSample(*item_, layoutOf(shape_).samples, picture_->size(), devicePixelRatio())
              : originalSample(picture_->size(), devicePixelRatio()));
}

void Tile::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void Tile::paintEvent(QPaintEvent*)
{
    if (!item_ || !isEnabled() || !(underMouse() || hasFocus()))
        return;
    QPainter painter(this);
    if (shape_ == TileShape::Tint) {
        painter.fillRect(picture_->geometry().adjusted(-2, -2, 2, 2), cardInk);
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(plateColour);
        painter.drawRoundedRect(rect(), plateRadius, plateRadius);
    }
}

} // namespace picture_editor
