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

    /// Each of these reports on the box for as long as the mouse is over it.
    void showColoursOf(PixelBox& box);
    void showCellsOf(PixelBox& view);

private:
    QLabel* lblMsePos;
    QLabel* lblRGB;
};

} // namespace icon_editor
