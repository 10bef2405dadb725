#include "picture_editor/tool_windows/magnifier.h"

#include "controls/layout.h"
#include "picture_editor/tool_windows/magnifier_settings.h"
#include "picture_editor/tool_windows/magnifier_view.h"
#include "picture_editor/tool_windows/zoom_box.h"
#include "platform/artwork.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include <QScrollBar>
#include <QToolButton>

namespace picture_editor {
namespace {

using controls::place;
using platform::twips;

constexpr QSize gridIcon(10, 10);
constexpr int largeZoomStep = 10;

} // namespace

ToolZoom::ToolZoom(const Captions& captions, QWidget* editor)
    : ToolWindow({"ToolZoom", shell::Text::magnifierTitle, 6105, 3045}, captions, editor),
      chkGrid(place<QToolButton>(this, "chkGrid", twips(120, 350, 240, 270))),
      hsbZoom(place<QScrollBar>(this, "hsbZoom", twips(480, 350, 2760, 270), Qt::Horizontal))
{
    auto* txtZoom = place<ZoomBox>(this, "txtZoom", twips(3300, 350, 690, 270));
    auto* picZoom = place<MagnifierView>(this, "picZoom", twips(50, 620, 3970, 2380));
    txtZoom->setFont(platform::tahoma(8.25));
    picZoom->setFocus();

    const MagnifierSettings settings = LoadMagnifierSettings();

    chkGrid->setCheckable(true);
    chkGrid->setIcon(platform::artworkIcon("design/grid"));
    chkGrid->setIconSize(gridIcon);
    connect(chkGrid, &QAbstractButton::toggled, picZoom, [picZoom](bool on) {
        picZoom->setGrid(on);
        picZoom->setFocus();
    });
    chkGrid->setChecked(settings.grid);

    const auto showZoom = [txtZoom, picZoom](int percent) {
        txtZoom->setPercent(percent);
        picZoom->setZoom(percent);
    };
    hsbZoom->setRange(MagnifierSettings::leastZoom, MagnifierSettings::greatestZoom);
    hsbZoom->setPageStep(largeZoomStep);
    hsbZoom->setValue(settings.zoom);
    showZoom(settings.zoom);
    connect(hsbZoom, &QScrollBar::valueChanged, picZoom, showZoom);
    connect(hsbZoom, &QScrollBar::actionTriggered, picZoom, qOverload<>(&QWidget::setFocus));
    connect(txtZoom, &ZoomBox::percentTyped, hsbZoom, &QScrollBar::setValue);
}

ToolZoom::~ToolZoom()
{
    SaveMagnifierSettings({.zoom = hsbZoom->value(), .grid = chkGrid->isChecked()});
}

} // namespace picture_editor
