// Controls made of pictures.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace controls {

class Label;

/// Shows a picture stretched smoothly over its whole area.
class Image : public QWidget {
    Q_OBJECT

public:
    explicit Image(QPixmap picture, QWidget* parent = nullptr);
    explicit Image(QWidget* parent = nullptr) : Image({}, parent) {}

    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

Q_SIGNALS:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
};

/// A button made of one picture for each state. From the keyboard, Space and Enter press it.
class ImageButton : public QAbstractButton {
    Q_OBJECT

public:
    /// Each picture becomes an Image of that name. Without a pressed picture the hover picture stays.
    struct Face {
        QString name;
        QPixmap picture;
    };

    ImageButton(QPixmap normal, const Face& hover, const Face& pressed, QWidget* parent = nullptr);

    /// Lays a centred label of that name over the button.
    Label* addCaption(const QString& name, const QString& text);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Image* addFace(const Face& face);
    void showState();

    QPixmap normal_;
    Image* hover_;
    Image* pressed_;
};

} // namespace controls
