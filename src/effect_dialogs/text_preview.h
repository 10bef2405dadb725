// The text and its shadow as they lie over the editor's picture while the text dialog is open.
#pragma once

#include <QWidget>

namespace effect_dialogs {

/// One line of text on a transparent ground.
class TextLabel : public QWidget {
public:
    TextLabel(const QString& name, QWidget* parent);

    void setText(const QString& caption, const QFont& font, const QColor& colour, QPoint position);

    /// The line's place and size. The widget is larger, since slanted letters and accents reach beyond that.
    QRect line() const { return geometry() - contentsMargins(); }

    /// Puts into the picture the very pixels that the label shows over it.
    void print(QImage& picture) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The given part of the label, at one dot to each pixel of the picture whatever the screen's scale.
    QImage letters(const QRect& part) const;

    QString caption_;
    QFont font_;
    QColor colour_;
};

/// Lays the hidden labels `Text(0)` and `Text(1)` into a widget whose coordinates are the picture's.
class TextPreview {
public:
    explicit TextPreview(QWidget* pictureBox);

    TextLabel& text() { return *text_; }
    TextLabel& shadow() { return *shadow_; }

private:
    TextLabel* shadow_;
    TextLabel* text_;
};

} // namespace effect_dialogs
