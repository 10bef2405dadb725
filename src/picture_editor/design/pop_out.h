// A pop-out of quick tints, which lies over the pages of a category.
#pragma once

#include "picture_editor/design/card.h"

class QMenu;

namespace picture_editor {

struct PopOutEntry;

/// One quick tint for each item of a submenu. It starts hidden, and once shown stays until its "X" is
/// clicked.
class PopOut : public Card {
public:
    PopOut(const PopOutEntry& entry, const QMenu& submenu, QWidget* parent);
};

} // namespace picture_editor
