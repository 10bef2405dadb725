#include "picture_editor/design/design_panel.h"

#include "controls/command.h"
#include "controls/image.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "picture_editor/design/category_frame.h"
#include "picture_editor/design/tile_table.h"
#include "picture_editor/editor_window.h"
#include "platform/artwork.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include <QScrollBar>

#include <algorithm>

namespace picture_editor {
namespace {

using controls::Command;
using controls::Image;
using controls::indexed;
using controls::place;
using platform::twips;

constexpr int categoryLook = 4;
constexpr int backLook = 25;
constexpr int categoryPitch = twips(1320);
constexpr QRect firstCategoryIcon(20, 36, 40, 40);
constexpr QRect firstCategoryButton({72, 40}, twips(2655, 495));
constexpr QRect backButton(9, 7, 254, 36);
constexpr QRect openCategoryIcon(12, 49, 32, 32);
constexpr QRect openCategoryName(54, 48, 200, 32);
constexpr QPoint nameShadow(twips(30), twips(30));
constexpr QPoint frameCorner(9, twips(1320));
constexpr int bottomMargin = 4;

/// Narrow enough to leave the tiles in full view. A scroll area makes room by the hint, not by the width.
class SlimScrollBar : public QScrollBar {
public:
    QSize sizeHint() const override
    {
        constexpr int slimWidth = 9;
        return {slimWidth, QScrollBar::sizeHint().height()};
    }
};

} // namespace

DesignPanel::DesignPanel(FMain& editor, const Captions& captions, QWidget* focusSink, QWidget* parent)
    : QScrollArea(parent), editor_(editor), captions_(captions), focusSink_(focusSink)
{
    setObjectName("FrDS");
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBar(new SlimScrollBar);
    setWidgetResizable(true);
    setWidget(place<Image>(this, "Image4", {}, platform::artwork("design/panel")));

    list_ = new QWidget(widget());
    addHeader();
    for (int row = 0; const CategoryEntry& category : designCategories())
        addCategory(category, row++);
    list_->resize(list_->childrenRect().right() + 1, list_->childrenRect().bottom() + 1);
    captions_.follow(this, [this] { showCategoryName(); });
    ToolHide();
}

void DesignPanel::addHeader()
{
    header_ = place<QWidget>(widget(), {}, {0, 0, backButton.right() + 1, frameCorner.y()});

    auto* back =
        captions_.bind(place<Command>(header_, "CmdBack", backButton), "    << Back", "  << 返回列表");
    back->setButtonLook(backLook);
    back->setFont(platform::tahoma(10.5, QFont::Bold));
    back->setFontColor(Qt::blue);
    back->setIcon(platform::artwork("design/back"));
    connect(back, &Command::clicked, this, &DesignPanel::ToolHide);

    ToolUseImg = place<Image>(header_, "ToolUseImg", openCategoryIcon);
    const auto addName = [this](const QString& name, const QRect& area, const QColor& colour) {
        auto* label = place<controls::Label>(header_, name, area);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setFont(platform::verdana(14.25, QFont::Bold));
        controls::setTextColour(*label, colour);
        return label;
    };
    ToolName2 = addName("ToolName2", openCategoryName.translated(nameShadow), {0, 0, 128});
    ToolName = addName("ToolName", openCategoryName, {192, 255, 255});
}

void DesignPanel::addCategory(const CategoryEntry& category, int row)
{
    const QPoint offset(0, row * categoryPitch);
    place<Image>(list_, indexed("Image23", category.button), firstCategoryIcon.translated(offset),
                 platform::artwork(category.icon));
    auto* button =
        place<Command>(list_, indexed("Command2", category.button), firstCategoryButton.translated(offset));
    button->setButtonLook(categoryLook);
    button->setFont(platform::verdana(10.5));
    button->setFontColor(Qt::blue);
    captions_.follow(button, [this, button, &category] { button->setText(captionOf(category)); });

    auto* frame = new CategoryFrame(
        category, captions_, [this](const QString& name) -> QAction& { return editor_.menuItem(name); },
        [this] { return pictureAtHand(); }, widget());
    frame->move(frameCorner);

    connect(button, &Command::MouseMove, focusSink_, qOverload<>(&QWidget::setFocus));
    connect(button, &Command::clicked, this, [this, &category, frame] { ToolShow(category, frame); });
}

// The access key is left to the menu of the same name, which would otherwise stop answering to it.
QString DesignPanel::captionOf(const CategoryEntry& category) const
{
    const shell::Session& session = captions_.session();
    return session.pick(session.lgT[category.englishCaption], category.chineseCaption).remove('&');
}

void DesignPanel::showCategoryName()
{
    if (!lastOpened_)
        return;
    ToolName->setText(captionOf(*lastOpened_));
    ToolName2->setText(ToolName->text());
}

/// Whether a picture is open, once the user has been offered to open one if none was.
bool DesignPanel::pictureAtHand()
{
    if (!editor_.hasPicture())
        editor_.OpenFile1();
    return editor_.hasPicture();
}

void DesignPanel::ToolShow(const CategoryEntry& category, QWidget* frame)
{
    focusSink_->setFocus();
    if (!pictureAtHand())
        return;

    lastOpened_ = &category;
    ToolUseImg->setPicture(platform::artwork(category.icon));
    showCategoryName();
    showOnly({header_, frame});
}

void DesignPanel::ToolHide()
{
    showOnly({list_});
}

void DesignPanel::showOnly(std::initializer_list<QWidget*> parts)
{
    for (QWidget* part : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        part->setVisible(std::ranges::find(parts, part) != parts.end());
    widget()->setMinimumHeight(widget()->childrenRect().bottom() + bottomMargin);
    verticalScrollBar()->setValue(0);
}

} // namespace picture_editor
