#include "picture_editor/design/category_frame.h"

#include "controls/command.h"
#include "controls/layout.h"
#include "picture_editor/captions.h"
#include "picture_editor/design/pop_out.h"
#include "picture_editor/design/tile.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include <QLabel>
#include <QMenu>

#include <algorithm>

namespace picture_editor {
namespace {

using controls::indexed;

constexpr QColor face(245, 250, 255);
constexpr int margin = 6;
/// The untouched sample's caption takes one line, where a tile has room for two.
constexpr int originalHeight = 94;
constexpr QSize pageButton = platform::twips(975, 375);
constexpr int pageButtonInset = 4;

} // namespace

CategoryFrame::CategoryFrame(const CategoryEntry& category, const Captions& captions,
                             const MenuItems& menuItem, PictureAtHand pictureAtHand, QWidget* parent)
    : Card(face, parent), pictureAtHand_(std::move(pictureAtHand))
{
    setObjectName(indexed("ToolFunc", category.frame));
    if (category.showsOriginal)
        addOriginal(category.frame, captions);

    // All pages are as high as the fullest, so that the page buttons stay under the pointer.
    int pageHeight = 0;
    for (const PageEntry& entry : category.pages) {
        pages_.push_back(addPage(entry, menuItem));
        const int foot = entry.backButton ? pageButton.height() + pageButtonInset : 0;
        pageHeight = std::max(pageHeight, pages_.back()->childrenRect().height() + foot);
    }

    const QRect pageArea(margin, margin + (category.showsOriginal ? originalHeight : 0), pageWidth,
                         pageHeight);
    for (size_t page = 0; page < pages_.size(); ++page) {
        pages_[page]->setGeometry(pageArea);
        pages_[page]->setHidden(page > 0);
        if (const std::optional<int> backButton = category.pages[page].backButton)
            addPageButtons(page, *backButton, captions);
    }
    resize(pageArea.right() + 1 + margin, pageArea.bottom() + 1 + margin);
}

void CategoryFrame::addOriginal(int frame, const Captions& captions)
{
    const Tile::Names names = frame == 0
                                  ? Tile::Names{"SelectTool(0)", "ImgT1(0)", "LabT1(0)"}
                                  : Tile::Names{{}, indexed("ImgTi", frame - 1), indexed("LabTi", frame - 1)};
    auto* tile = new Tile(names, TileShape::Half, nullptr, this);
    tile->move(margin + (pageWidth - tile->width()) / 2, margin);
    tile->caption()->setFont(platform::tahoma(9, QFont::Bold));
    captions.bind(tile->caption(), "Original", "原图");
}

QWidget* CategoryFrame::addPage(const PageEntry& entry, const MenuItems& menuItem)
{
    auto* page = controls::place<QWidget>(this, indexed("Tol1", entry.number), {});
    QPoint next;
    for (const TileEntry& tileEntry : entry.tiles) {
        Tile* tile = addTile(tileEntry, menuItem(tileEntry.item.text()), page);
        tile->move(next);
        next.rx() += tile->width();
        if (next.x() == pageWidth)
            next = {0, next.y() + tile->height()};
    }
    return page;
}

Tile* CategoryFrame::addTile(const TileEntry& entry, QAction& item, QWidget* page)
{
    const int number = entry.number;
    auto* tile = new Tile({indexed("SelectTool", number), indexed("ImgT1", number), indexed("LabT1", number)},
                          entry.shape, &item, page);
    QMenu* submenu = QMenu::menuInAction(&item);
    if (entry.popOut) {
        auto* popOut = new PopOut(*entry.popOut, *submenu, pictureAtHand_, this);
        connect(tile, &Tile::clicked, this, [this, page, popOut] {
            popOut->move((width() - popOut->width()) / 2, page->y());
            popOut->raise();
            popOut->show();
        });
    } else if (submenu) {
        connect(tile, &Tile::clicked, submenu, [this, submenu] {
            if (pictureAtHand_())
                submenu->popup(QCursor::pos());
        });
    } else {
        connect(tile, &Tile::clicked, &item, [this, &item] {
            if (pictureAtHand_())
                item.trigger();
        });
    }
    return tile;
}

void CategoryFrame::addPageButtons(size_t page, int backButton, const Captions& captions)
{
    QWidget* const here = pages_[page];
    const auto addButton = [here](int number, int left, QWidget* destination) {
        auto* button =
            controls::place<controls::Command>(here, "Command" + QString::number(number),
                                               {{left, here->height() - pageButton.height()}, pageButton});
        button->setFont(platform::tahoma());
        button->setEnabled(destination);
        connect(button, &QAbstractButton::clicked, here, [here, destination] {
            destination->show();
            here->hide();
        });
        return button;
    };
    QWidget* const previous = page > 0 ? pages_[page - 1] : nullptr;
    QWidget* const next = page + 1 < pages_.size() ? pages_[page + 1] : nullptr;
    captions.bind(addButton(backButton, pageButtonInset, previous), "<< Back", "<< 上页");
    captions.bind(addButton(backButton + 1, pageWidth - pageButtonInset - pageButton.width(), next),
                  "Next >>", "下页 >>");
}

} // namespace picture_editor
