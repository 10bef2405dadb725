// The row of undo thumbnails, as the sidebar and the History window show it.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <vector>

namespace effects {
class EditState;
}

namespace picture_editor {

/// `Image1(0)` to `Image1(4)`, newest first. A click on one undoes all the steps back to it.
class HistoryStrip : public QWidget {
public:
    /// The strip gives itself its size.
    HistoryStrip(effects::EditState& state, QWidget* parent);

private:
    class Thumbnail;

    void RefreshUndoHistory();

    effects::EditState& state_;
    std::vector<Thumbnail*> Image1;
    /// By the cache key of the snapshot that each shows.
    QHash<qint64, QPixmap> miniatures_;
};

} // namespace picture_editor
