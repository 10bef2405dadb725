#include "controls/layout.h"

#include <QPushButton>

namespace controls {

QString indexed(const QString& name, int index)
{
    return QString("%1(%2)").arg(name).arg(index);
}

void setTextColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, widget.foregroundRole(), colour);
    widget.setPalette(palette);
}

void setBackColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(widget.backgroundRole(), colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

QWidget* addFocusSink(QWidget* window)
{
    auto* sink = place<QPushButton>(window, "FCS", {-100, -100, 10, 10});
    sink->setAutoDefault(false);
    sink->setFocusPolicy(Qt::ClickFocus);
    return sink;
}

} // namespace controls
