// Saving and loading the settings of a skinned control.
#pragma once

#include <QFont>
#include <QVariantMap>

class QWidget;

namespace controls {

/// A control's settings by name. It holds only those that differ from their defaults.
using PropertyBag = QVariantMap;

/// One of a control's Qt properties, and the value it has when the bag does not name it.
/// Pictures never compare equal, so they are always written.
struct SavedProperty {
    const char* name;
    QVariant defaultValue;
};

using SavedProperties = QList<SavedProperty>;

/// Applies the properties in the order of the list.
void readSaved(QObject& control, const SavedProperties& properties, const PropertyBag& bag);
PropertyBag writeSaved(const QObject& control, const SavedProperties& properties);

/// The font that the control has from its container.
QFont ambientFont(const QWidget& control);

/// The background of a control that was given no other.
QColor buttonFace();

} // namespace controls
