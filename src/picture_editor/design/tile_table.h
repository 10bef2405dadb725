// Which tiles the design panel has, and the menu item that each stands for.
#pragma once

#include "effects/engine/effect.h"
#include "shell/text_table.h"

#include <optional>
#include <vector>

namespace picture_editor {

enum class TileShape {
    Half, ///< One of two columns: a sample over its caption.
    Wide, ///< Both columns: three samples of a submenu over its caption.
    Row,  ///< Both columns: a small sample with the caption beside it.
    Tint, ///< In a pop-out: a sample with the caption beside it.
};

/// The quick tints that a tile shows in place of its submenu.
struct PopOutEntry {
    int number; ///< Of `ToolF` and `CmdCloseTol`.
    int firstTint;
};

struct TileEntry {
    int number;
    effects::ControlName item;
    TileShape shape = TileShape::Half;
    std::optional<PopOutEntry> popOut = {};
};

struct PageEntry {
    int number;                    ///< Of `Tol1`.
    std::optional<int> backButton; ///< The next button has the following number. A single page has neither.
    std::vector<TileEntry> tiles;
};

struct CategoryEntry {
    int button; ///< Of `Command2` and `Image23`.
    int frame;  ///< Of `ToolFunc`.
    shell::Text englishCaption;
    const char* chineseCaption;
    const char* icon;
    bool showsOriginal;
    std::vector<PageEntry> pages;
};

/// From the top of the list to its bottom.
const std::vector<CategoryEntry>& designCategories();

} // namespace picture_editor
