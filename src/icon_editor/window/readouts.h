// The lines under the view: the cell and the colour under the mouse, and the icon's file.
#pragma once

#include <QWidget>

class QLabel;

namespace icon_editor {

class IconDocument;
class PixelBox;

class Readouts : public QWidget {
public:
    Readouts(const IconDocument& icon, QWidget* parent);

    /// Each of these reports where the mouse moves over the box. The readings stay when it leaves, until it
    /// moves over the window's bare background.
    void showColoursOf(PixelBox& box);
    void showCellsOf(PixelBox& view);

private:
    QLabel* lblMsePos;
    QLabel* lblRGB;
};

} // namespace icon_editor
