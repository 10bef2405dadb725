#include "shell/editor_services.h"

#include "platform/message_box.h"
#include "platform/programs.h"
#include "shell/session.h"

namespace shell {
namespace {

constexpr char toolProgram[] = "plugin.exe";

QString switchOf(Tool tool)
{
    switch (tool) {
    case Tool::Snapfern:
        return "qr";
    case Tool::Tintwick:
        return "qk";
    case Tool::Glyphswap:
        return "qm";
    case Tool::Webgrafter:
        return "qz";
    case Tool::Kitroster:
        break;
    }
    return {};
}

} // namespace

QString updateNotice(const Session& session)
{
    return session.pick("Notice: Found available updates. Click here for details...",
                        "提示：已发现可用更新，点这里查看详细信息...");
}

QString pictureFileFilter(const Session& session)
{
    return session.lgT[Text::allPictureFiles] + "|*.bmp;*.jpg;*.gif;*.wmf;*.ico";
}

bool PluginSwitch(QWidget* parent, Tool tool)
{
    if (platform::findProgram(toolProgram).isEmpty()) {
        platform::messageBox(parent, "Cannot Find Plugins Application", QMessageBox::Warning, "Error");
        return false;
    }
    platform::startProgram(toolProgram, switchOf(tool));
    return true;
}

} // namespace shell
