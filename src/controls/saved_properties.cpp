#include "controls/saved_properties.h"

#include <QApplication>
#include <QWidget>

namespace controls {

void readSaved(QObject& control, const SavedProperties& properties, const PropertyBag& bag)
{
    for (const auto& [name, defaultValue] : properties)
        control.setProperty(name, bag.value(name, defaultValue));
}

PropertyBag writeSaved(const QObject& control, const SavedProperties& properties)
{
    PropertyBag bag;
    for (const auto& [name, defaultValue] : properties) {
        if (const QVariant value = control.property(name); value != defaultValue)
            bag.insert(name, value);
    }
    return bag;
}

QFont ambientFont(const QWidget& control)
{
    return control.parentWidget() ? control.parentWidget()->font() : QApplication::font();
}

QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

} // namespace controls
