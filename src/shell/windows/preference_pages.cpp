#include "shell/windows/preference_pages.h"

#include "controls/command.h"
#include "controls/image.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "controls/radio_button.h"
#include "platform/artwork.h"
#include "platform/association.h"
#include "platform/common_dialogs.h"
#include "platform/fonts.h"
#include "platform/settings.h"
#include "platform/twips.h"
#include "shell/editor_services.h"
#include "shell/session.h"
#include "shell/windows/tray_icon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace shell {

using controls::Image;
using controls::Label;
using controls::place;
using platform::preference;
using platform::savePreference;
using platform::savePreferenceFlag;
using platform::twips;

namespace {

void addTitle(QWidget* page, const QString& iconName, const QString& labelName, int top, const QString& title)
{
    place<Image>(page, iconName, twips(840, top, 480, 480), platform::artwork("shell/" + title.toLower()));
    auto* label = place<Label>(page, labelName, twips(1440, top, 3255, 495), title);
    label->setFont(platform::verdana(18));
    controls::setTextColour(*label, QColor(0, 0, 192));
}

} // namespace

SuitePage::SuitePage(Session& session, QWidget* parent)
    : QWidget(parent), session_(session),
      trayIcon_(place<QCheckBox>(this, "Check2", twips(240, 1080, 5055, 255),
                                 session.pick("Enable the tray icon for restoreing the Editor List",
                                              "使用通知栏小图标，用于唤出编辑器列表"))),
      theme_(place<QComboBox>(this, "Combo2", twips(1680, 1680, 1335, 300))),
      language_(place<QComboBox>(this, "Combo1", twips(1680, 2115, 1335, 300)))
{
    place<Image>(this, "Image1", twips(1800, 360, 1710, 480), platform::artwork("shell/wordmark"));

    const auto addCaptions = [&](QComboBox* list, const QString& name, const QString& caption,
                                 const QString& noteName) {
        auto* label = place<Label>(this, name, {twips(600), list->y(), twips(975), list->height()}, caption);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(list);
        place<Label>(this, noteName, {twips(3120), list->y(), twips(2175), list->height()},
                     session.pick("(Need restart)", "(下次启动生效)"))
            ->setAlignment(Qt::AlignVCenter);
    };
    addCaptions(theme_, "Label7", session.pick("Theme:", "主题"), "Label8(0)");
    addCaptions(language_, "Label1", "Language:", "Label8(1)");

    trayIcon_->setChecked(frmTray::isWanted());
    theme_->addItems({session.pick("Blue", "蓝色经典"), session.pick("Gold", "金色尊贵")});
    theme_->setCurrentIndex(preference("Theme") == "Gold" ? 1 : 0);
    language_->addItems({"English", "简体中文"});
    language_->setCurrentIndex(session.isChinese() ? 1 : 0);
}

void SuitePage::saveTrayAndLanguage() const
{
    savePreferenceFlag("TrayIcon", !trayIcon_->isChecked());
    session_.chooseLanguage(language_->currentIndex() == 1 ? Language::lgc : Language::lge);
}

void SuitePage::saveTheme() const
{
    savePreference("Theme", theme_->currentIndex() == 1 ? "Gold" : "");
}

PainterPage::PainterPage(const Session& session, QWidget* parent) : QWidget(parent)
{
    addTitle(this, "Image2(3)", "Label3", 360, "Brushmere");
    place<Label>(this, "Label6", twips(1320, 1200, 2655, 255),
                 session.pick("No available selection", "无可用选项"))
        ->setAlignment(Qt::AlignCenter);
}

PictureEditorPage::PictureEditorPage(const Session& session, QWidget* parent)
    : QWidget(parent),
      designMode_(place<QCheckBox>(this, "Check5", twips(480, 840, 4815, 255),
                                   session.pick("Turn to Design Model immediately when QV startup",
                                                "当QV启动时，直接转换至Design设计模式"))),
      startGuide_(place<QCheckBox>(this, "Check4", twips(480, 1140, 4575, 255),
                                   session.pick("Enable the Start Guide", "使用“启动向导”"))),
      background_(place<QCheckBox>(
          this, "Check3", twips(480, 1440, 4815, 255),
          session.pick("Enable the background (takes up memory)", "使用背景图片 (会占用内存)")))
{
    addTitle(this, "Image2(0)", "Label2", 240, "Vistrelle");
    addBackgroundChoice(session);

    designMode_->setChecked(platform::preferenceFlag("DesignModel"));
    startGuide_->setChecked(!platform::preferenceFlag("Way"));
    showBackgroundSetting();

    for (QAbstractButton* option : {defaultPicture_, ownPicture_}) {
        connect(option, &QAbstractButton::clicked, this,
                [this, option] { enablePathChoice(option == ownPicture_); });
    }
    connect(background_, &QAbstractButton::toggled, this, [this](bool wanted) {
        if (wanted)
            defaultPicture_->setChecked(true);
        enableBackgroundChoice();
    });
}

bool PictureEditorPage::lacksPicture() const
{
    return background_->isChecked() && ownPicture_->isChecked() && path_->text().isEmpty();
}

void PictureEditorPage::focusBrowseButton()
{
    browse_->setFocus();
}

void PictureEditorPage::save() const
{
    if (!background_->isChecked()) {
        savePreference("QVbg", "0");
    } else if (ownPicture_->isChecked()) {
        savePreference("QVbg", "1");
        savePreference("QVbgadd", path_->text());
    } else {
        savePreference("QVbg", "");
    }
    savePreferenceFlag("Way", !startGuide_->isChecked());
    savePreferenceFlag("DesignModel", designMode_->isChecked());
}

void PictureEditorPage::addBackgroundChoice(const Session& session)
{
    auto* frame = place<QFrame>(this, "Frame2", twips(720, 1740, 4335, 915));
    frame->setFrameShape(QFrame::StyledPanel);
    defaultPicture_ = place<QRadioButton>(frame, "Option1(0)", twips(120, 150, 3615, 255),
                                          session.pick("Default", "默认背景"));
    ownPicture_ = place<QRadioButton>(frame, "Option1(1)", twips(120, 510, 1080, 255),
                                      session.pick("Custom", "自定义"));
    path_ = place<QLineEdit>(frame, "Text1", twips(1200, 480, 1935, 315));
    path_->setReadOnly(true);
    browse_ = place<controls::Command>(frame, "Command2", twips(3165, 480, 1095, 315),
                                       session.pick("Browse...", "浏览..."));

    connect(browse_, &QAbstractButton::clicked, this, [this, &session] {
        if (const auto choice = platform::chooseFileToOpen(this, {.filter = pictureFileFilter(session)}))
            path_->setText(choice->path);
    });
}

void PictureEditorPage::showBackgroundSetting()
{
    const QString setting = preference("QVbg");
    defaultPicture_->setChecked(setting.isEmpty());
    ownPicture_->setChecked(setting == "1");
    background_->setChecked(defaultPicture_->isChecked() || ownPicture_->isChecked());
    if (ownPicture_->isChecked())
        path_->setText(preference("QVbgadd"));
    if (background_->isChecked() || setting == "0")
        enableBackgroundChoice();
}

void PictureEditorPage::enableBackgroundChoice()
{
    const bool wanted = background_->isChecked();
    defaultPicture_->setEnabled(wanted);
    ownPicture_->setEnabled(wanted);
    enablePathChoice(wanted && ownPicture_->isChecked());
}

void PictureEditorPage::enablePathChoice(bool enabled)
{
    path_->setEnabled(enabled);
    browse_->setEnabled(enabled);
}

IconEditorPage::IconEditorPage(const Session& session, QWidget* parent)
    : QWidget(parent),
      associate_(place<controls::XpRadioButton>(this, "Option2(0)", twips(1320, 1440, 1905, 255),
                                                session.pick("Yes (Recommend)", "是 (推荐)")))
{
    addTitle(this, "Image2(2)", "Label4", 360, "Glyphora");
    place<Label>(this, "Label5", twips(720, 1080, 4095, 255),
                 session.pick("Associate program with ico files", "是否将 ICO 文件关联至 Glyphora ?"));
    QAbstractButton* leave = place<controls::XpRadioButton>(this, "Option2(1)", twips(3240, 1440, 975, 255),
                                                            session.pick("No", "否"));
    (platform::icoFilesAreAssociated() ? associate_ : leave)->setChecked(true);
}

void IconEditorPage::save() const
{
    if (associate_->isChecked())
        platform::IcoFileAssociation();
    else
        platform::removeIcoFileAssociation();
}

} // namespace shell
