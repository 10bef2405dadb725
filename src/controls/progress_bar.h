// The skinned progress bar.
#pragma once

#include "controls/saved_properties.h"

#include <QWidget>

#include <vector>

namespace controls {

/// A value or limit that does not fit the others is refused with a message box. Only a new value or a new
/// size changes what is shown.
class Xp_ProgressBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Min MEMBER min_)
    Q_PROPERTY(int Max MEMBER max_)
    Q_PROPERTY(int Value MEMBER value_)
    Q_PROPERTY(Style Style MEMBER style_)
    Q_PROPERTY(int ProgressLook READ progressLook WRITE setProgressLook)

public:
    /// Blocks that grow with the value, or a chunk that runs one step on with each new value.
    enum class Style { Plain, Running };
    Q_ENUM(Style)

    explicit Xp_ProgressBar(QWidget* parent = nullptr);

    int value() const { return value_; }
    void setValue(int value);

    int min() const { return min_; }
    void setMin(int min);

    int max() const { return max_; }
    void setMax(int max);

    Style barStyle() const { return style_; }
    void setBarStyle(Style style);

    /// 0 to 7. Any other number keeps the colour that the bar has.
    int progressLook() const { return look_; }
    void setProgressLook(int look);

    /// Takes the saved limits and value unchecked, and paints nothing.
    void readProperties(const PropertyBag& bag);
    PropertyBag writeProperties() const;

Q_SIGNALS:
    void propertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// A block, or a slice of the running chunk.
    struct Piece {
        int left;
        int width;
        QColor colour;

        bool operator==(const Piece&) const = default;
    };

    void refuse(const QString& reason);
    void ResetBarState();
    void PaintBlocks();
    void StepMarquee();
    void showPieces(std::vector<Piece> pieces);

    int min_ = 0;
    int max_;
    int value_ = 0;
    Style style_ = Style::Plain;
    int look_ = 0;
    QColor colour_;
    int MarqueeX;
    std::vector<Piece> pieces_;
};

} // namespace controls
