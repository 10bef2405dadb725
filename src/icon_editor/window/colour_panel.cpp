// Lays out the colour boxes and palettes, and takes colours from them.

#include "icon_editor/window/colour_panel.h"

#include "controls/command.h"
#include "controls/layout.h"
#include "icon_editor/tools/workbench.h"
#include "icon_editor/widgets/pixel_box.h"
#include "icon_editor/window/looks.h"
#include "icon_editor/window/palettes.h"
#include "platform/common_dialogs.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "shell/session.h"

#include <QLabel>

namespace icon_editor {
namespace {

using controls::place;

constexpr char clickInView[] = "Click on pixel in Expanded View";
constexpr int pickerLook = 15;

void fill(PixelBox& box, QRgb colour)
{
    QImage picture(box.size(), QImage::Format_RGB32);
    picture.fill(colour);
    box.setPicture(picture);
}

} // namespace

ColourPanel::ColourPanel(const shell::Session& session, Workbench& bench, const QColor& paletteBack,
                         QWidget* parent)
    : QWidget(parent), session_(session), bench_(bench)
{
    addLabel(this, "Label1", {10, 6, 168, 16}, "Current Paint Color", LabelKind::heading);
    addPaintColour("PicMseColor", {11, 26}, Qt::LeftButton);
    addPaintColour("PicMseColorR", {44, 26}, Qt::RightButton);
    addLabel(this, "Label8", {78, 31, 104, 16}, "(Click to change)");

    auto* cmdPicker = place<controls::Command>(this, "cmdPicker", {10, 59, 164, 24}, "Pick Color From Image");
    cmdPicker->setButtonLook(pickerLook);
    cmdPicker->setFont(platform::tahoma());
    connect(cmdPicker, &QAbstractButton::clicked, this, &ColourPanel::beginPick);

    addLabel(this, "Label4(2)", {10, 89, 168, 30}, "Click a color below to Change Current Paint Color.");
    addLabel(this, "Label4(0)", {10, 122, 168, 16}, "The 16 Named Colors.", LabelKind::heading);
    addPalette("pic16Color", {18, 138}, namedPalette(paletteBack));
    addLabel(this, "Label4(1)", {10, 181, 168, 16}, "Some Basic Colors.", LabelKind::heading);
    addPalette("picBasic", {18, 197}, basicPalette(paletteBack));

    Label5 = addLabel(this, "Label5", {10, 313, 168, 50},
                      "The Color         Will be transparent in the Saved Icon. RGB(197, 197, 197)");
    picTransparent = place<PixelBox>(this, "picTransparent", {0, 0, 18, 13}, transparentColour);
    fill(*picTransparent, transparentColour);
    picTransparent->setCursor(cursorOf(Pointer::picColorpicker));
    connect(picTransparent, &PixelBox::pressed, this,
            [this](QPoint, Qt::MouseButton button) { bench_.setColour(button, transparentColour); });
    placeSwatch();
}

void ColourPanel::placeSwatch()
{
    const QString text = Label5->text();
    const qsizetype gapStart = text.indexOf(QString(7, ' '));
    const qsizetype gapEnd = text.size() - text.mid(gapStart).trimmed().size();
    const QFontMetrics metrics = Label5->fontMetrics();
    const int middle =
        (metrics.horizontalAdvance(text.left(gapStart)) + metrics.horizontalAdvance(text.left(gapEnd))) / 2;
    picTransparent->move(Label5->pos() + QPoint(middle - picTransparent->width() / 2, 1));
}

void ColourPanel::addPaintColour(const QString& name, QPoint corner, Qt::MouseButton button)
{
    PixelBox* box = placeFramedBox(this, name, {corner, QSize(26, 26)}, bench_.colour(button));
    box->setCursor(Qt::PointingHandCursor);
    connect(box, &PixelBox::pressed, this, [this, button] { chooseColour(button); });
    connect(&bench_, &Workbench::changed, box, [this, box, button] { fill(*box, bench_.colour(button)); });
}

void ColourPanel::addPalette(const QString& name, QPoint corner, const QImage& picture)
{
    auto* box = place<PixelBox>(this, name, {corner, picture.size()}, Qt::transparent);
    box->setPicture(picture);
    box->setCursor(cursorOf(Pointer::picColorpicker));
    connect(box, &PixelBox::pressed, this, [this, picture](QPoint point, Qt::MouseButton button) {
        if (!refuses(session_.pick(clickInView, "请点击编辑区域的像素点")) && picture.valid(point))
            bench_.setColour(button, picture.pixel(point));
    });
}

void ColourPanel::chooseColour(Qt::MouseButton button)
{
    if (refuses(clickInView))
        return;
    // The spectrum sets hue and saturation only, so from black every click in it would give black again.
    if (const std::optional<QColor> chosen = platform::chooseColour(this, Qt::white))
        bench_.paintWith(button, keptOpaque(chosen->rgb()));
}

void ColourPanel::beginPick()
{
    if (bench_.tool() == ToolKind::region)
        return;
    platform::messageBox(this, session_.pick("Now left or right click on pixel in Expanded View",
                                             "现在请左键或右键编辑区域的像素点"));
    bench_.awaitColourPick();
    Q_EMIT pickBegun();
}

bool ColourPanel::refuses(const QString& text)
{
    if (bench_.awaitsTransparentPick())
        platform::messageBox(this, text, QMessageBox::Information);
    return bench_.awaitsTransparentPick();
}

} // namespace icon_editor
