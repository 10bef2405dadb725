// Lets the user pick an ANI file and shows it as the mouse pointer.

#include "icon_editor/files/cursor_viewer.h"

#include "controls/image.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "icon_editor/files/dialog_memory.h"
#include "icon_editor/widgets/push_button.h"
#include "platform/artwork.h"
#include "shell/session.h"

namespace icon_editor {

using controls::place;

ViewAni::ViewAni(const shell::Session& session, QWidget* parent)
    : CursorWindow("ViewAni", "View .ani Files", {340, 124}, parent)
{
    place<controls::Image>(this, "Image1", {14, 14, 56, 56}, platform::artwork("icon_files/animated_cursor"));
    place<controls::Label>(
        this, "Label1", {82, 12, 246, 60},
        session.pick(
            "Attention: Please use the [Open] button in the Open Dialog (Do not double click on the file)",
            "注意：在“打开”对话框中请点击“打开”按钮（不要双击文件）"))
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    addButton(this, "cmdOpen", {82, 86, 158, 26}, session.pick("Open .ani file", "打开一个 .ani 文件"),
              [this] {
                  if (const auto choice = chooseFile(this, FileDialog::viewAni))
                      startTest(choice->path);
              });
    addButton(this, "cmdExit", {248, 86, 80, 26}, "Exit", &QDialog::reject);
}

} // namespace icon_editor
