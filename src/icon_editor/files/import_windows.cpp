// Lays out the import windows and follows the drag over the picture.

#include "icon_editor/files/import_windows.h"

#include "controls/frame.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "icon_editor/model/canvas.h"
#include "icon_editor/widgets/pixel_box.h"
#include "icon_editor/widgets/push_button.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "shell/session.h"

#include <QRadioButton>
#include <QRubberBand>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace icon_editor {
namespace {

using controls::Label;
using controls::place;

constexpr int smallestAreaSide = 2;
constexpr int scrollStepsPerPage = 5;

/// Points name the corners of pixels, so the area ends before the farther one.
QRect areaBetween(QPoint a, QPoint b)
{
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()), std::abs(a.y() - b.y())};
}

} // namespace

frmScroll::frmScroll(const shell::Session& session, const QImage& picture)
    : ChildWindow("frmScroll",
                  session.pick("Click and Drag to Select area to import.", "请圈选要导入的区域")),
      picOuter(place<QScrollArea>(widget(), "picOuter", {})),
      picInner(place<PixelBox>(picOuter, "picInner", picture.rect(), Qt::white)),
      shRect(place<QRubberBand>(picInner, "shRect", {}, QRubberBand::Rectangle))
{
    auto* layout = new QVBoxLayout(widget());
    layout->setContentsMargins({});
    layout->addWidget(picOuter);
    picOuter->setWidget(picInner);
    picOuter->horizontalScrollBar()->setObjectName("hbarScroller");
    picOuter->verticalScrollBar()->setObjectName("vbarScroller");
    controls::setBackColour(*picOuter->viewport(), QColor(128, 128, 128));

    picInner->setPicture(picture);
    picInner->setCursor(Qt::CrossCursor);
    connect(picInner, &PixelBox::pressed, this, &frmScroll::beginArea);
    connect(picInner, &PixelBox::moved, this, &frmScroll::dragArea);
    connect(picInner, &PixelBox::released, this, &frmScroll::endArea);
}

void frmScroll::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    const QSize room = widget()->size().shrunkBy(picOuter->contentsMargins());
    const bool hasRoomAllRound = picInner->width() < room.width() && picInner->height() < room.height();
    picOuter->setAlignment(hasRoomAllRound ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    picOuter->horizontalScrollBar()->setSingleStep(room.width() / scrollStepsPerPage);
    picOuter->verticalScrollBar()->setSingleStep(room.height() / scrollStepsPerPage);
}

void frmScroll::beginArea(QPoint pixel)
{
    areaPress_ = pixel;
    shRect->hide();
}

void frmScroll::dragArea(QPoint pixel)
{
    if (!areaPress_)
        return;
    const QRect area = areaBetween(*areaPress_, pixel) & picInner->rect();
    shRect->setGeometry(area);
    shRect->show();
    // An area may be larger than the viewport.
    picOuter->ensureVisible(pixel.x(), pixel.y(), 0, 0);
}

void frmScroll::endArea(QPoint pixel)
{
    dragArea(pixel);
    areaPress_.reset();
    if (shRect->width() >= smallestAreaSide && shRect->height() >= smallestAreaSide)
        Q_EMIT areaChosen(shRect->geometry());
}

frmSelect::frmSelect(const shell::Session& session) : ChildWindow("frmSelect", "Import")
{
    // It stays in sight when the picture's window is made large.
    setFixedClientSize(platform::twips(6855, 1125), Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    widget()->setFont(platform::tahoma(8.25));

    auto* frame = place<controls::Xp_Frame>(widget(), "Frame1", {5, 2, 232, 55},
                                            session.pick("Check Image to Import", "选择要导入的图像"));
    OptRatio =
        place<QRadioButton>(frame, "OptRatio", {8, 22, 90, 20}, session.pick("Aspect Ratio", "原比例"));
    picRatio = placeFramedBox(frame, "picRatio", canvasArea.translated(100, 17), transparentColour);
    place<QRadioButton>(frame, "OptFill", {142, 22, 48, 20}, session.pick("Fill", "伸拉"));
    picFill = placeFramedBox(frame, "picFill", canvasArea.translated(192, 17), transparentColour);
    OptRatio->setChecked(true);

    place<Label>(widget(), "Label1", {246, 6, 206, 32},
                 session.pick("Image is larger than 32X32 pixels. Click and Drag to Select area to import.",
                              "图像大小大于 32*32 像素，请圈选要导入的区域"));
    place<Label>(widget(), "Label2", {8, 59, 340, 16},
                 session.pick("Color RGB(197,197,197) will be imported as transparent.",
                              "颜色RGB(197,197,197)导入时将会被当作透明色"));

    addButton(widget(), "Command1", {362, 43, 88, 26}, session.pick("Import", "导入"),
              [this, &session] { importPreview(session); });
}

void frmSelect::showPreviews(const QImage& inProportion, const QImage& filling)
{
    picRatio->setPicture(inProportion);
    picFill->setPicture(filling);
}

void frmSelect::importPreview(const shell::Session& session)
{
    const QImage preview = (OptRatio->isChecked() ? picRatio : picFill)->picture();
    const bool ImportAreaChosen = !preview.isNull();
    if (ImportAreaChosen)
        Q_EMIT imported(preview);
    else
        platform::messageBox(this, session.pick("Select an Area to Import.", "请选择要导入的区域"));
}

} // namespace icon_editor
