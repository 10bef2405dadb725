// Keeps the real-size preview up to date, and takes the small one's still picture.

#include "icon_editor/window/previews.h"

#include "controls/label.h"
#include "controls/layout.h"
#include "icon_editor/model/icon_document.h"
#include "icon_editor/tools/workbench.h"
#include "icon_editor/widgets/pixel_box.h"
#include "icon_editor/window/looks.h"
#include "platform/fonts.h"

namespace icon_editor {

void addPreviews(QWidget* form, Workbench& bench)
{
    const IconDocument& icon = bench.icon();

    PixelBox* picReal = placeFramedBox(form, "picReal", canvasArea.translated(20, 49), transparentColour);
    controls::setBackColour(*picReal->parentWidget(), Qt::black);
    picReal->setToolTip("Clik for 16x16 view");
    QObject::connect(&icon, &IconDocument::changed, picReal,
                     [picReal, &icon] { picReal->setPicture(icon.canvas()); });

    PixelBox* picReal16 = placeFramedBox(form, "picReal16", {58, 65, 16, 16}, transparentColour);
    QObject::connect(&bench, &Workbench::toolsReset, picReal16, [picReal16] { picReal16->setPicture({}); });

    addLabel(form, "Label2", {80, 48, 148, 16}, "Edit View of Image", LabelKind::heading);
    auto* Label6 = controls::place<controls::Link>(form, "Label6", {80, 66, 150, 17}, "Click for 16x16 view");
    Label6->underline(platform::tahoma(), Qt::white);

    const auto showSmall = [picReal16, &icon] {
        picReal16->setPicture(icon.canvas().scaled(picReal16->size()));
    };
    QObject::connect(Label6, &controls::Link::clicked, picReal16, showSmall);
    for (const PixelBox* box : {picReal, picReal16})
        QObject::connect(box, &PixelBox::released, picReal16, showSmall);
}

} // namespace icon_editor
