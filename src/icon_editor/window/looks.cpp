// Sets the labels' type and colour, and knows where each pointer's tip is.

#include "icon_editor/window/looks.h"

#include "controls/label.h"
#include "controls/layout.h"
#include "platform/artwork.h"
#include "platform/fonts.h"

namespace icon_editor {

QLabel* addLabel(QWidget* parent, const QString& name, const QRect& area, const QString& text, LabelKind kind,
                 Qt::Alignment alignment)
{
    const bool heading = kind == LabelKind::heading;
    auto* label = controls::place<controls::Label>(parent, name, area, text);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setFont(platform::tahoma(9, heading ? QFont::Bold : QFont::Normal));
    controls::setTextColour(*label, heading ? QColor(headingColour) : QColor(Qt::white));
    return label;
}

QCursor cursorOf(Pointer pointer)
{
    struct Drawing {
        const char* name;
        QPoint tip;
    };
    static constexpr Drawing drawings[] = {{"pencil", {2, 20}}, {"eraser", {5, 16}}, {"flood", {3, 19}},
                                           {"text", {4, 2}},    {"picker", {2, 20}}, {"hand", {12, 12}}};
    const auto& [name, tip] = drawings[static_cast<int>(pointer)];
    return QCursor(platform::artwork(QString("icon_editor/pointer_") + name), tip.x(), tip.y());
}

} // namespace icon_editor
