// The rounded sheet that the design panel's pages and pop-outs lie on.
#pragma once

#include <QWidget>

namespace picture_editor {

/// Text and outlines on a card.
inline constexpr QColor cardInk(11, 60, 111);

class Card : public QWidget {
public:
    Card(const QColor& face, QWidget* parent) : QWidget(parent), face_(face) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_;
};

} // namespace picture_editor
