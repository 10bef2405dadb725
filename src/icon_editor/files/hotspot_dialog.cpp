// Lets the user click a cursor's hotspot and try the cursor out.

#include "icon_editor/files/hotspot_dialog.h"

#include "controls/label.h"
#include "controls/layout.h"
#include "formats/icon_reader.h"
#include "icon_editor/model/canvas.h"
#include "icon_editor/widgets/pixel_box.h"
#include "icon_editor/widgets/push_button.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/pointers.h"

#include <QLineEdit>

#include <utility>

namespace icon_editor {
namespace {

using controls::Label;
using controls::place;

constexpr QRgb testInk = qRgb(0, 0, 255);
constexpr QColor headingColour(11, 60, 111);

void addHeading(QWidget* dialog, const QString& name, const QRect& area, const QString& text)
{
    auto* heading = place<Label>(dialog, name, area, text);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(platform::tahoma(9, QFont::Bold));
    controls::setTextColour(*heading, headingColour);
}

/// Adds `lblX` and `txtX`, or the same for Y.
QLineEdit* addReadout(QWidget* dialog, const QString& axis, int left)
{
    addHeading(dialog, "lbl" + axis, {left, 45, 16, 22}, axis);
    auto* readout = place<QLineEdit>(dialog, "txt" + axis, {left + 18, 45, 36, 22});
    readout->setAlignment(Qt::AlignCenter);
    readout->setEnabled(false);
    QPalette readable = readout->palette();
    readable.setColor(QPalette::Text, Qt::black);
    readout->setPalette(readable);
    return readout;
}

} // namespace

Form3::Form3(const shell::Session& session, QByteArray icon, QString cursorPath, QWidget* parent)
    : FixedDialog("Form3", "Set Cursor Hotspots", {300, 336}, parent), session_(session),
      TempIconImage(std::move(icon)), cursorPath_(std::move(cursorPath))
{
    setMouseTracking(true);
    addHotspotPart();
    place<QFrame>(this, "Line1", {12, 86, 276, 2})->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    addTestPart();
    addButtons();
}

void Form3::addHotspotPart()
{
    addHeading(this, "Label2", {12, 10, 276, 20}, "Click On Image To Set X,Y Hotspots");
    picIco = placeFramedBox(this, "picIco", canvasArea.translated(58, 40), transparentColour);
    picIco->setPicture(formats::decodeIcon(TempIconImage).picture);
    picIco->setCursor(Qt::CrossCursor);
    txtX = addReadout(this, "X", 122);
    txtY = addReadout(this, "Y", 188);

    connect(picIco, &PixelBox::moved, this, [this](QPoint pixel) {
        showPixel(canvasArea.contains(pixel) ? std::optional(pixel) : std::nullopt);
    });
    connect(picIco, &PixelBox::released, this, [this](QPoint pixel) {
        if (canvasArea.contains(pixel))
            WriteCursorFile(pixel);
    });
}

void Form3::addTestPart()
{
    addHeading(this, "Label3", {12, 96, 276, 20}, "Hotspot Test Area - Click & Drag");
    picTestArea = placeFramedBox(this, "picTestArea", {13, 121, 274, 126}, Qt::white);
    testDrawing_ = QImage(picTestArea->size(), QImage::Format_RGB32);
    testDrawing_.fill(Qt::white);
    connect(picTestArea, &PixelBox::moved, this, [this](QPoint point, Qt::MouseButtons buttons) {
        if (buttons != Qt::NoButton)
            drawTestPoint(point);
    });

    place<Label>(this, "Label1", {12, 256, 276, 34},
                 "Note: some programs seem to display cursor files only in black and white. The file keeps "
                 "its colors.");
}

void Form3::addButtons()
{
    addButton(this, "cmdOK", {120, 300, 80, 26}, "OK", [this] {
        if (HotspotSet)
            accept();
        else
            platform::messageBox(this, "Hotspots not set.");
    });
    addButton(this, "cmdCancel", {208, 300, 80, 26}, "Cancel", &QDialog::reject);
}

void Form3::closeEvent(QCloseEvent*)
{
    done(HotspotSet ? Accepted : Rejected);
}

void Form3::mouseMoveEvent(QMouseEvent*)
{
    showPixel(std::nullopt);
}

void Form3::showPixel(std::optional<QPoint> pixel)
{
    txtX->setText(pixel ? QString::number(pixel->x()) : QString());
    txtY->setText(pixel ? QString::number(pixel->y()) : QString());
}

void Form3::drawTestPoint(QPoint point)
{
    if (!testDrawing_.valid(point))
        return;
    testDrawing_.setPixel(point, testInk);
    picTestArea->setPicture(testDrawing_);
}

void Form3::WriteCursorFile(QPoint hotspot)
{
    error_ = tryToWrite(session_, cursorPath_, formats::cursorFromIcon(TempIconImage, hotspot));
    if (error_) {
        reject();
        return;
    }
    HotspotSet = true;
    const QImage& cursor = picIco->picture();
    if (platform::displayTakesPointer(cursor.size()))
        picTestArea->setCursor(QCursor(QPixmap::fromImage(cursor), hotspot.x(), hotspot.y()));
}

} // namespace icon_editor
