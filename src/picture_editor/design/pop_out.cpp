#include "picture_editor/design/pop_out.h"

#include "controls/label.h"
#include "controls/layout.h"
#include "picture_editor/design/tile.h"
#include "platform/fonts.h"

#include <QMenu>

namespace picture_editor {
namespace {

using controls::indexed;
using controls::place;

constexpr QColor face(220, 239, 255);
constexpr int margin = 6;
constexpr QRect titleArea(10, 4, 176, 22);
constexpr QRect closeArea(189, 4, 22, 22);

} // namespace

PopOut::PopOut(const PopOutEntry& entry, const QMenu& submenu, const std::function<bool()>& pictureAtHand,
               QWidget* parent)
    : Card(face, parent)
{
    setObjectName(indexed("ToolF", entry.number));
    setFont(platform::tahoma(9.75, QFont::Bold));
    controls::setTextColour(*this, cardInk);

    const QAction* heading = submenu.menuAction();
    auto* title =
        place<controls::Label>(this, indexed("ToolFTitle", entry.number), titleArea, heading->text());
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(heading, &QAction::changed, title, [title, heading] { title->setText(heading->text()); });

    auto* close = place<controls::Link>(this, indexed("CmdCloseTol", entry.number), closeArea, "X");
    close->setAlignment(Qt::AlignCenter);
    connect(close, &controls::Link::clicked, this, &QWidget::hide);

    int tint = entry.firstTint;
    for (QAction* item : submenu.actions()) {
        const int top = childrenRect().bottom() + 1;
        auto* tile = new Tile({indexed("QuickTint", tint), indexed("ImgT2", tint), indexed("Leffect", tint)},
                              TileShape::Tint, item, this);
        tile->move(margin, top);
        connect(tile, &Tile::clicked, item, [item, pictureAtHand] {
            if (pictureAtHand())
                item->trigger();
        });
        ++tint;
    }
    resize(childrenRect().size() + 2 * QSize(margin, margin));
    hide();
}

} // namespace picture_editor
