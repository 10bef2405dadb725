// The skinned group frame.
#pragma once

#include "controls/saved_properties.h"

#include <QGroupBox>

namespace controls {

/// A thin rounded line around the controls that it holds, with its caption set into the top.
class Xp_Frame : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QString Caption READ title WRITE setCaption)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)

public:
    explicit Xp_Frame(const QString& caption, QWidget* parent = nullptr);
    explicit Xp_Frame(QWidget* parent = nullptr);

    void setCaption(const QString& caption);

    /// The caption's colour, until disabling makes it grey or enabling makes it blue.
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& colour);

    /// Until it is given a background, that of its container shows.
    QColor backColor() const;
    void setBackColor(const QColor& colour);

    void readProperties(const PropertyBag& bag) { readSaved(*this, savedProperties(), bag); }
    PropertyBag writeProperties() const { return writeSaved(*this, savedProperties()); }

Q_SIGNALS:
    void propertyChanged(const QString& name);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    SavedProperties savedProperties() const;

    QColor foreColor_ = Qt::blue;
    QColor captionColour_ = foreColor_;
};

} // namespace controls
