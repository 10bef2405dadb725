#include "picture_editor/opening_page.h"

#include "controls/command.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "picture_editor/captions.h"
#include "picture_editor/colours.h"
#include "platform/artwork.h"
#include "platform/fonts.h"

#include <QToolButton>

namespace picture_editor {
namespace {

using controls::place;
using shell::Text;

constexpr QRect pageArea(312, 152, 489, 217);
constexpr QRect openButtonArea(0, 16, 153, 153);
constexpr QRect preferencesArea(0, 177, 153, 26);
constexpr QRect introductionArea(160, 0, 329, 217);
constexpr int introductionMargin = 16;
constexpr QColor introductionColour(11, 60, 111);

} // namespace

OpeningPage::OpeningPage(const Captions& captions, QWidget* parent)
    : QWidget(parent),
      Run1(captions.bind(addOpenButton("Run1", "picture_editor/open_guided"), Text::openGuidedPicture)),
      Run2(captions.bind(addOpenButton("Run2", "picture_editor/open"), Text::openPicture)),
      Command1(captions.bind(place<controls::Command>(this, "Command1", preferencesArea), "&Preferences...",
                             "参数设置(&S)..."))
{
    setGeometry(pageArea);
    connect(Command1, &QAbstractButton::clicked, this, &OpeningPage::preferencesClicked);

    auto* Inject1 =
        captions.bind(place<controls::Label>(this, "Inject1", introductionArea), Text::introduction);
    Inject1->setFont(platform::verdana());
    Inject1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Inject1->setMargin(introductionMargin);
    controls::setTextColour(*Inject1, introductionColour);
    controls::setBackColour(*Inject1, veilColour);

    offerGuidedPicture(false);
}

void OpeningPage::offerGuidedPicture(bool guided)
{
    Run1->setVisible(guided);
    Run2->setVisible(!guided);
}

void OpeningPage::giveWayToPicture()
{
    hide();
    Command1->hide();
}

QAbstractButton* OpeningPage::addOpenButton(const QString& name, const QString& picture)
{
    auto* button = place<QToolButton>(this, name, openButtonArea);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(platform::artworkIcon(picture));
    button->setIconSize({120, 116});
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QAbstractButton::clicked, this, &OpeningPage::openClicked);
    return button;
}

} // namespace picture_editor
