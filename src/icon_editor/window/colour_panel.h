// The two paint colours, and all the ways to change them.
#pragma once

#include <QWidget>

class QLabel;

namespace shell {
struct Session;
}

namespace icon_editor {

class PixelBox;
class Workbench;

class ColourPanel : public QWidget {
    Q_OBJECT

public:
    ColourPanel(const shell::Session& session, Workbench& bench, const QColor& paletteBack, QWidget* parent);

    /// Puts the transparent colour's swatch into the gap that its note leaves, wherever the language has it.
    void placeSwatch();

Q_SIGNALS:
    void pickBegun();

private:
    void addPaintColour(const QString& name, QPoint corner, Qt::MouseButton button);
    void addPalette(const QString& name, QPoint corner, const QImage& picture);
    void chooseColour(Qt::MouseButton button);
    void beginPick();

    /// While a colour is awaited in the view, the user is told so with this text.
    bool refuses(const QString& text);

    const shell::Session& session_;
    Workbench& bench_;
    QLabel* Label5 = nullptr;
    PixelBox* picTransparent = nullptr;
};

} // namespace icon_editor
