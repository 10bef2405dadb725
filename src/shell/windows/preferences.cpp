// The preferences dialog: one tab for each edition of the suite.

#include "controls/command.h"
#include "controls/layout.h"
#include "controls/top_level_windows.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "shell/editor_services.h"
#include "shell/session.h"
#include "shell/windows/preference_pages.h"

#include <QTabWidget>

#include <array>

namespace shell {
namespace {

using controls::place;
using platform::twips;

constexpr QRect pageArea = twips(120, 480, 5415, 2535);

class FSetting : public controls::FadingDialog {
public:
    FSetting(Session& session, QWidget* parent)
        : FadingDialog("FSetting", session.pick("Preferences", "参数设置"), twips(5655, 3840), parent),
          session_(session), tabs_(place<QTabWidget>(this, "TabStrip1", twips(0, 0, 5655, 3255))),
          suitePage_(place<SuitePage>(this, "Frame1(0)", pageArea, session)),
          painterPage_(place<PainterPage>(this, "Frame1(1)", pageArea, session)),
          picturePage_(place<PictureEditorPage>(this, "Frame1(2)", twips(120, 420, 5415, 2775), session)),
          iconPage_(place<IconEditorPage>(this, "Frame1(3)", pageArea, session))
    {
        for (const char* caption : {"Kelvatro", "Brushmere", "Vistrelle", "Glyphora"})
            tabs_->addTab(new QWidget, caption);
        connect(tabs_, &QTabWidget::currentChanged, this, &FSetting::showPage);
        connect(tabs_, &QTabWidget::tabBarClicked, this, [this] { showPage(tabs_->currentIndex()); });
        showPage(0);

        auto* ok = place<controls::Command>(this, "Command1(0)", twips(2400, 3360, 1575, 375),
                                            session.pick("&OK", "确定(&O)"));
        auto* cancel = place<controls::Command>(this, "Command1(1)", twips(4080, 3360, 1455, 375),
                                                session.pick("&Cancel", "取消(&C)"));
        connect(ok, &QAbstractButton::clicked, this, &FSetting::saveAndClose);
        connect(cancel, &QAbstractButton::clicked, this, [this] { fadeOut(); });
    }

private:
    std::array<QWidget*, 4> pages() const { return {suitePage_, painterPage_, picturePage_, iconPage_}; }

    void showPage(int shown)
    {
        for (int index = 0; QWidget * page : pages())
            page->setVisible(index++ == shown);
    }

    void saveAndClose()
    {
        if (isFadingOut())
            return;
        suitePage_->saveTrayAndLanguage();
        if (picturePage_->lacksPicture()) {
            platform::messageBox(this,
                                 session_.pick("Select the Background picture please.", "背景图片未选择"),
                                 QMessageBox::Warning, "Error");
            showPage(pictureEditorTab);
            picturePage_->focusBrowseButton();
            return;
        }
        picturePage_->save();
        iconPage_->save();
        suitePage_->saveTheme();
        fadeOut();
    }

    static constexpr int pictureEditorTab = 2;

    const Session& session_;
    QTabWidget* tabs_;
    SuitePage* suitePage_;
    PainterPage* painterPage_;
    PictureEditorPage* picturePage_;
    IconEditorPage* iconPage_;
};

} // namespace

void showPreferences(Session& session, QWidget* parent)
{
    FSetting(session, parent).exec();
}

} // namespace shell
