// One open category of the design panel: the untouched sample, and pages of tiles.
#pragma once

#include "picture_editor/design/card.h"

#include <functional>
#include <vector>

namespace picture_editor {

class Captions;
class Tile;
struct CategoryEntry;
struct PageEntry;
struct TileEntry;

/// Finds the editor's menu item of a name such as "mnuFilter(0)".
using MenuItems = std::function<QAction&(const QString& name)>;

/// Whether a picture is open, once the user has been asked to open one if none was.
using PictureAtHand = std::function<bool()>;

/// A tile does whatever its menu item does, on the picture at hand. The frame gives itself its size, and
/// remembers its page.
class CategoryFrame : public Card {
public:
    CategoryFrame(const CategoryEntry& category, const Captions& captions, const MenuItems& menuItem,
                  PictureAtHand pictureAtHand, QWidget* parent);

private:
    void addOriginal(int frame, const Captions& captions);
    QWidget* addPage(const PageEntry& entry, const MenuItems& menuItem);
    Tile* addTile(const TileEntry& entry, QAction& item, QWidget* page);
    void addPageButtons(size_t page, int backButton, const Captions& captions);

    PictureAtHand pictureAtHand_;
    std::vector<QWidget*> pages_;
};

} // namespace picture_editor
