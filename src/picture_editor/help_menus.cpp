#include "picture_editor/help_menus.h"

#include "controls/menus.h"
#include "picture_editor/captions.h"
#include "platform/folders.h"
#include "platform/programs.h"
#include "shell/editor_services.h"
#include "shell/suite.h"

namespace picture_editor {

using controls::addItem;
using controls::addSeparator;
using shell::Text;
using shell::UpdatePage;

void fillPluginMenu(QMenu* menu, shell::Suite& suite, const Captions& captions)
{
    captions.bind(menu->menuAction(), "&Plugin", "插件(&P)");
    addItem(menu, "mnuPlugin(0)", "Tintwick", [menu] { shell::PluginSwitch(menu, shell::Tool::Tintwick); });
    addSeparator(menu, "mnuPluginsJ");
    addItem(menu, "mnuPluginsAdd", "Add more", [&suite] { showUpdateDialog(suite, UpdatePage::addPlugins); });
}

void fillHelpMenu(QMenu* menu, shell::Suite& suite, const Captions& captions)
{
    const shell::Session& session = suite.session();
    const auto openHelp = [] { platform::openAddress(platform::programFile("Help/qv.htm")); };
    const auto checkUpdates = [&suite] { showUpdateDialog(suite, UpdatePage::checkUpdate); };
    const auto openSite = [&session] { platform::openAddress(session.lgT[Text::SiteAddress]); };
    const auto box = [&session, menu](auto show) { return [&session, menu, show] { show(session, menu); }; };
    const auto credits = [&suite, menu] { shell::showCredits(suite, menu); };

    captions.bind(menu->menuAction(), Text::helpMenu);
    captions.bind(addItem(menu, "mnuAb", {}, openHelp), Text::helpDocuments)->setShortcut(Qt::Key_F1);
    captions.bind(addItem(menu, "mnuUpdate", {}, checkUpdates), "Check Updates", "检查更新");
    addSeparator(menu, "mnuJ2");
    captions.bind(addItem(menu, "munWeb1", {}, openSite), Text::webSite);
    captions.bind(addItem(menu, "mnuSup1", {}, box(shell::showSupportBox)), "Support", "服务信息");
    addItem(menu, "mnuThankto", "Thanks to", credits);
    captions.bind(addItem(menu, "mnuAb2", {}, box(shell::showAboutBox)), Text::about);
}

} // namespace picture_editor
