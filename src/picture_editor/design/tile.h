// One tile of the design panel: a sample picture with a caption.
#pragma once

#include "picture_editor/design/tile_table.h"

#include <QAbstractButton>

class QLabel;

namespace controls {
class Image;
}

namespace picture_editor {

/// Of the two columns of a page together.
inline constexpr int pageWidth = 242;

/// It gives itself its size, and makes its sample when it is first shown.
class Tile : public QAbstractButton {
public:
    struct Names {
        QString plate;
        QString picture;
        QString caption;
    };

    /// Shows the effect and the caption of a menu item. Without one it shows the untouched sample, and is no
    /// button.
    Tile(const Names& names, TileShape shape, const QAction* item, QWidget* parent);

    QLabel* caption() const { return caption_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    /// A picture and its caption take a double click as one click.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TileShape shape_;
    const QAction* item_;
    controls::Image* picture_;
    QLabel* caption_;
};

} // namespace picture_editor
