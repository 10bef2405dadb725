// The skinned push button.
#pragma once

#include "controls/button_looks.h"
#include "controls/skinned_button.h"

namespace controls {

/// Its click is `clicked()`. From the keyboard only Space, Enter and its access key press it.
class Command : public SkinnedButton {
    Q_OBJECT
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(int ButtonLook READ buttonLook WRITE setButtonLook)
    Q_PROPERTY(IconAlign IconAlign READ iconAlign WRITE setIconAlign)
    Q_PROPERTY(QPixmap Icon READ icon WRITE setIcon)

public:
    /// Without an icon the caption is centred; with one it starts from the left.
    enum class IconAlign { None, Left, Right };
    Q_ENUM(IconAlign)

    explicit Command(const QString& caption, QWidget* parent = nullptr);
    explicit Command(QWidget* parent = nullptr);

    QColor fontColor() const;
    void setFontColor(const QColor& colour);

    int buttonLook() const { return look_; }
    /// Throws std::out_of_range, and keeps its look, when there is no look of that number.
    void setButtonLook(int look);

    IconAlign iconAlign() const { return iconAlign_; }
    void setIconAlign(IconAlign align);

    const QPixmap& icon() const { return icon_; }
    /// Shows the icon at its own size: on the left, unless it was aligned to the right.
    void setIcon(const QPixmap& icon);

    QSize sizeHint() const override;

Q_SIGNALS:
    /// In place of a second click: the second press of a double click only holds the button down.
    void DblClick();

protected:
    SavedProperties savedProperties() const override;

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonState state() const;
    void drawContents(QPainter& painter) const;

    int look_ = 0;
    IconAlign iconAlign_ = IconAlign::None;
    QPixmap icon_;
};

} // namespace controls
