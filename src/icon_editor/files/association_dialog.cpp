// The dialog that offers to associate ICO files with the icon editor.

#include "icon_editor/files/association_dialog.h"

#include "controls/command.h"
#include "controls/image.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "controls/radio_button.h"
#include "controls/top_level_windows.h"
#include "platform/artwork.h"
#include "platform/association.h"
#include "platform/fonts.h"
#include "platform/settings.h"
#include "platform/twips.h"
#include "shell/session.h"

#include <QCheckBox>

namespace icon_editor {
namespace {

using controls::place;
using controls::XpRadioButton;

constexpr char IcoLink[] = "IcoLink";
constexpr int okButtonLook = 4;

class frmLink : public controls::FixedDialog {
public:
    frmLink(const shell::Session& session, QWidget* parent)
        : FixedDialog("frmLink", "Associate", platform::twips(4185, 2190), parent)
    {
        setFont(platform::verdana());
        place<controls::Image>(this, "Image1", {10, 12, 48, 48}, platform::artwork("icon_files/association"));
        place<controls::Label>(this, "Label1", {66, 10, 206, 36},
                               session.pick("Do you want to associate program with ico files",
                                            "是否将 ICO 文件关联至本编辑器？"))
            ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

        auto* yes = place<XpRadioButton>(this, "Option1(0)", {66, 52, 210, 20},
                                         session.pick("Yes, associate! (Recommend)", "是，关联! (推荐)"));
        place<XpRadioButton>(this, "Option1(1)", {66, 76, 210, 20},
                             session.pick("No, keep as original", "否"));
        yes->setChecked(true);

        auto* neverAgain = place<QCheckBox>(this, "Check1", {10, 113, 180, 22},
                                            session.pick("Don't ask me any more", "下次不再提示"));
        connect(neverAgain, &QCheckBox::toggled, this,
                [](bool on) { platform::savePreferenceFlag(IcoLink, on); });

        auto* ok = place<controls::Command>(this, "Command1", {195, 111, 74, 25}, "OK");
        ok->setButtonLook(okButtonLook);
        ok->setFocus();
        connect(ok, &QAbstractButton::clicked, this, [this, yes] {
            if (yes->isChecked())
                platform::IcoFileAssociation();
            accept();
        });
    }
};

} // namespace

void askToAssociate(const shell::Session& session, QWidget* parent)
{
    frmLink(session, parent).exec();
}

bool shouldAskToAssociate()
{
    return !platform::icoFilesAreAssociated() && platform::preference(IcoLink).isEmpty();
}

} // namespace icon_editor
