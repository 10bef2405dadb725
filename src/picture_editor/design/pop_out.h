// A pop-out of quick tints, which lies over the pages of a category.
#pragma once

#include "picture_editor/design/card.h"

#include <functional>

class QMenu;

namespace picture_editor {

struct PopOutEntry;

/// One quick tint for each item of a submenu, which runs it on the picture at hand (`pictureAtHand` asks for
/// one when none is open). It starts hidden, and once shown stays until its "X" is clicked.
class PopOut : public Card {
public:
    PopOut(const PopOutEntry& entry, const QMenu& submenu, const std::function<bool()>& pictureAtHand,
           QWidget* parent);
};

} // namespace picture_editor
