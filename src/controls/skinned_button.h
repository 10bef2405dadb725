// What the skinned push button and option button share: following the pointer, and telling of their input.
#pragma once

#include "controls/saved_properties.h"

#include <QAbstractButton>

class QSinglePointEvent;

namespace controls {

class SkinnedButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(QString Caption READ text WRITE setCaption)

public:
    /// Sets the text and tells the host.
    void setCaption(const QString& caption);

    void readProperties(const PropertyBag& bag) { readSaved(*this, savedProperties(), bag); }
    PropertyBag writeProperties() const { return writeSaved(*this, savedProperties()); }

Q_SIGNALS:
    void propertyChanged(const QString& name);

    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    /// Only for a key that works the button.
    void KeyPress(QChar character);
    void KeyUp(int key, Qt::KeyboardModifiers modifiers);

    /// For the left button, and for a key that works the button.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);
    /// Once when the pointer arrives, and not again before `MouseOut`.
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF position);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);
    void MouseOut();

protected:
    SkinnedButton(const QString& caption, QWidget* parent);

    virtual SavedProperties savedProperties() const = 0;

    bool isHot() const { return hot_; }
    QSize captionSize() const;

    /// Draws the caption at the area's vertical middle, greyed when the button is disabled.
    void drawCaption(QPainter& painter, const QRect& area, Qt::Alignment alignment) const;

    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    /// The second press of a double click is no new click: it raises nothing, and its release only `MouseUp`.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    /// Holds the button down as a left press does, but lets the next release of any button lift it unclicked.
    void pressWithoutClick();

private:
    void meetPointer(const QSinglePointEvent& event);

    bool hot_ = false;
    bool releaseClicks_ = true;
};

} // namespace controls
