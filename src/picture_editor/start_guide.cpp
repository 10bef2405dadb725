#include "picture_editor/start_guide.h"

#include "controls/command.h"
#include "controls/image.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "formats/bounded_decoding.h"
#include "picture_editor/failure_reports.h"
#include "picture_editor/hand_over_file.h"
#include "platform/artwork.h"
#include "platform/common_dialogs.h"
#include "platform/decode_beside.h"
#include "platform/fonts.h"
#include "platform/settings.h"
#include "platform/window_manager.h"
#include "platform/windows.h"
#include "shell/editor_services.h"
#include "shell/pictures.h"
#include "shell/session.h"
#include "shell/thumbnail.h"

#include <QBitmap>
#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>

namespace picture_editor {

using controls::Command;
using controls::Image;
using controls::ImageButton;
using controls::Label;
using controls::place;
using platform::artwork;
using platform::verdana;
using shell::Text;

/// White text over a black copy of itself, one pixel further right and down.
class ShadowedLabel : public QWidget {
public:
    ShadowedLabel(const QString& name, const QString& shadowName, const QRect& area, Qt::Alignment alignment,
                  QWidget* parent)
        : QWidget(parent), shadow_(place<Label>(this, shadowName, {{1, 1}, area.size()})),
          text_(place<Label>(this, name, {{0, 0}, area.size()}))
    {
        setGeometry(area.adjusted(0, 0, 1, 1));
        shadow_->setAlignment(alignment);
        text_->setAlignment(alignment);
        controls::setTextColour(*text_, Qt::white);
    }

    void setText(const QString& text)
    {
        shadow_->setText(text);
        text_->setText(text);
    }

private:
    Label* shadow_;
    Label* text_;
};

namespace {

constexpr QSize guideSize(400, 374);
constexpr QRect skinArea(0, 24, 400, 350);
constexpr QRect titleArea(0, 0, 236, 65);
constexpr QPoint thumbnailCorner(27, 187);
constexpr QColor outlineColour(11, 60, 111);
constexpr QColor titlePlateColour(250, 240, 204);
constexpr QColor titleShadowColour(192, 192, 192);
constexpr QColor thumbnailFrameColour(224, 224, 224);
constexpr char titlePicture[] = "picture_editor/guide_title";

/// A check box that takes clicks all over its area.
class WideCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

private:
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
};

/// With the key colour made transparent, so that scaling cannot smear it into the edges.
QPixmap guideSkin()
{
    QPixmap skin = shell::programPicture("stepbg.skin");
    if (!skin.isNull())
        skin.setMask(skin.createMaskFromColor(platform::keyColour));
    return skin;
}

} // namespace

SProject::SProject(const shell::Session& session, QWidget* editor)
    : QDialog(platform::ownerWindow(editor), Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      session_(session)
{
    setObjectName("SProject");
    setFixedSize(guideSize);
    controls::setBackColour(*this, outlineColour);
    platform::centreOnScreen(*this);

    const QPixmap skin = guideSkin();
    place<Image>(this, "Image1", skinArea, skin);
    addChoice();
    addSkipBox();
    addTitle();
    cutToShape(skin);
}

void SProject::mousePressEvent(QMouseEvent* event)
{
    platform::DragForm(*this, *event);
}

void SProject::addTitle()
{
    // The picture holds the Chinese title, which the English one covers.
    auto* title = place<Image>(this, "Image2", titleArea, artwork(titlePicture));
    title->setCursor(Qt::SizeAllCursor);
    title->setFont(verdana(24, QFont::Bold));
    auto* shadow = place<Label>(title, "Label4", {88, 16, 137, 41}, " Guide");
    controls::setBackColour(*shadow, titlePlateColour);
    controls::setTextColour(*shadow, titleShadowColour);
    shadow->setHidden(session_.isChinese());
    auto* text = place<Label>(title, "Label6", {95, 15, 137, 41}, "Guide");
    controls::setTextColour(*text, outlineColour);
    text->setHidden(session_.isChinese());

    const auto addButton = [this](const QString& name, int left) {
        const QString picture = "picture_editor/guide_" + name;
        return place<ImageButton>(this, name, {left, 24, 21, 21}, artwork(picture),
                                  ImageButton::Face{name + "1", artwork(picture + "_pointed")},
                                  ImageButton::Face{});
    };
    connect(addButton("min", 344), &ImageButton::clicked, this, [this] { platform::minimiseAlone(*this); });
    connect(addButton("quit", 368), &ImageButton::clicked, this, &QDialog::reject);
}

void SProject::addChoice()
{
    const shell::TextTable& lgT = session_.lgT;
    (new ShadowedLabel("Label5(0)", "Label5(1)", {4, 160, 153, 17}, Qt::AlignHCenter, this))
        ->setText(lgT[Text::guideFileName]);
    Text1 = place<QLineEdit>(this, "Text1", {144, 157, 161, 19});
    Text1->setReadOnly(true);
    Text1->setFrame(false);

    auto* browseButton = place<Command>(this, "Command2", {312, 154, 73, 25}, lgT[Text::guideBrowse]);
    auto* finishButton = place<Command>(this, "Command1", {152, 264, 137, 25}, lgT[Text::guideFinish]);
    auto* cancelButton = place<Command>(this, "Command3", {304, 264, 73, 25}, lgT[Text::guideCancel]);
    connect(browseButton, &Command::clicked, this, &SProject::browse);
    connect(finishButton, &Command::clicked, this, &SProject::finish);
    connect(cancelButton, &Command::clicked, this, &QDialog::reject);
    browseButton->setFocus();
    finishButton_ = finishButton;
    finishButton_->setEnabled(false);

    auto* frame = place<Label>(this, "Label8", {24, 184, 106, 106});
    frame->setFrameShape(QFrame::Box);
    controls::setBackColour(*frame, thumbnailFrameColour);
    thumbnailFrame_ = frame;
    thumbnail_ = place<Image>(this, "Image3", {});
    sizeText_ = new ShadowedLabel("Label7", "Label3", {183, 215, 146, 16}, Qt::AlignHCenter, this);
    sizeText_->setFont(verdana());
    showThumbnail({});
}

void SProject::addSkipBox()
{
    auto* caption = new ShadowedLabel("Label2", "Label1", {32, 306, 260, 17}, Qt::AlignLeft, this);
    caption->setFont(verdana(9, QFont::Bold));
    caption->setText(session_.lgT[Text::guideSkipNextTime]);

    // The box reaches over its caption, so that a click on either ticks it.
    auto* Start1 = place<WideCheckBox>(this, "Start1", {14, 305, 278, 17});
    Start1->setAccessibleName(session_.lgT[Text::guideSkipNextTime]);
    Start1->setChecked(platform::preferenceFlag("Way"));
    connect(Start1, &QCheckBox::toggled, this, [](bool skip) { platform::savePreferenceFlag("Way", skip); });
}

// The controls stay in the shape even when the skin is missing.
void SProject::cutToShape(const QPixmap& skin)
{
    QImage shape(size(), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    QPainter painter(&shape);
    painter.drawPixmap(skinArea, skin);
    painter.drawPixmap(titleArea, artwork(titlePicture));
    for (const QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<const Image*>(control))
            painter.fillRect(control->geometry(), outlineColour);
    }
    painter.end();
    platform::applyColourKey(*this, shape);
}

void SProject::browse()
{
    const auto choice = platform::chooseFileToOpen(this, {.filter = shell::pictureFileFilter(session_)});
    if (!choice)
        return;
    Text1->setText(choice->path);
    finishButton_->setEnabled(true);
    finishButton_->setFocus();
    showThumbnail(platform::decodeBeside([&] { return formats::loadPictureApart(choice->path).picture; }));
}

void SProject::showThumbnail(const QImage& picture)
{
    for (QWidget* part : std::initializer_list<QWidget*>{thumbnailFrame_, thumbnail_, sizeText_})
        part->setHidden(picture.isNull());
    if (picture.isNull())
        return;

    thumbnail_->setGeometry(shell::FitThumbnail(picture.size(), thumbnailCorner));
    thumbnail_->setPicture(QPixmap::fromImage(picture.scaled(
        thumbnail_->size() * devicePixelRatio(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    sizeText_->setText(shell::pixelSizeText(session_, picture.size()));
}

void SProject::finish()
{
    if (const platform::WriteResult written = handOver(Text1->text()))
        accept();
    else
        reportFailedWrite(this, session_, handOverFile(), written.reason);
}

} // namespace picture_editor
