// The dialog that offers an icon's four colour depths.

#include "icon_editor/files/depth_dialog.h"

#include "controls/frame.h"
#include "controls/layout.h"
#include "controls/top_level_windows.h"
#include "icon_editor/widgets/push_button.h"
#include "platform/artwork.h"
#include "shell/session.h"

#include <QButtonGroup>
#include <QRadioButton>

#include <array>

namespace icon_editor {
namespace {

using controls::place;

struct Option {
    int depth;
    const char* name;
    const char* english;
    const char* chinese;
    const char* artwork;
};

constexpr std::array options{
    Option{blackAndWhiteDepth, "opt1Bit", "1 Bit - B/W", "1 位 - 黑白", "icon_files/depth_1"},
    Option{4, "opt4Bit", "4 Bit - 16 Colors", "4 位 - 16 色", "icon_files/depth_4"},
    Option{8, "opt8Bit", "8 Bit - 256 Colors", "8 位 - 256 色", "icon_files/depth_8"},
    Option{trueColourDepth, "opt24Bit", "24 Bit - True Color", "24 位 - 真彩色", "icon_files/depth_24"},
};

class Form2 : public controls::FixedDialog {
public:
    Form2(const shell::Session& session, QWidget* parent, int proposedDepth)
        : FixedDialog("Form2", "Save As Options", {240, 200}, parent)
    {
        setWindowFlag(Qt::WindowStaysOnTopHint);

        auto* frame = place<controls::Xp_Frame>(this, "Frame1", {12, 8, 216, 146}, "Options");
        QRect row(16, 22, 190, 28);
        for (const Option& option : options) {
            auto* button =
                place<QRadioButton>(frame, option.name, row, session.pick(option.english, option.chinese));
            button->setIcon(platform::artworkIcon(option.artwork));
            button->setIconSize({28, 20});
            depths_.addButton(button, option.depth);
            row.translate(0, row.height());
        }
        depths_.button(proposedDepth)->setChecked(true);
        depths_.checkedButton()->setFocus();

        addButton(this, "cmdOK", {60, 164, 80, 26}, session.pick("OK", "确定"), &QDialog::accept)
            ->setDefault(true);
        addButton(this, "cmdCancel", {148, 164, 80, 26}, session.pick("Cancel", "取消"), &QDialog::reject);
    }

    int depth() const { return depths_.checkedId(); }

private:
    // The close box declines the options, not the save, which goes on at the depth that loses nothing.
    void closeEvent(QCloseEvent*) override
    {
        depths_.button(trueColourDepth)->setChecked(true);
        accept();
    }

    QButtonGroup depths_;
};

} // namespace

std::optional<int> chooseSaveDepth(const shell::Session& session, QWidget* parent, int proposedDepth)
{
    Form2 dialog(session, parent, proposedDepth);
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.depth()) : std::nullopt;
}

} // namespace icon_editor
