// Labels: plain text, and text that works as a link.
#pragma once

#include <QLabel>

namespace controls {

/// Shows its text as it is, never as markup, from the top left, wrapped to its width.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(const QString& text, QWidget* parent = nullptr);
    explicit Label(QWidget* parent = nullptr) : Label({}, parent) {}
};

/// A label under a hand pointer that is followed with a click, or with Space or Enter.
class Link : public Label {
    Q_OBJECT

public:
    explicit Link(const QString& text, QWidget* parent = nullptr);

    /// Gives it the look of a link: underlined in this font and colour.
    void underline(QFont font, const QColor& colour);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace controls
