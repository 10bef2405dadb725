// The dialog that adds plug-ins or checks for an update, and the way from it to the address tool.

#include "controls/command.h"
#include "controls/image.h"
#include "controls/layout.h"
#include "controls/top_level_windows.h"
#include "platform/artwork.h"
#include "platform/fonts.h"
#include "platform/programs.h"
#include "platform/twips.h"
#include "shell/editor_services.h"
#include "shell/online/plugins_page.h"
#include "shell/online/version_page.h"
#include "shell/shell_window.h"
#include "shell/suite.h"

#include <QTimer>

namespace shell {
namespace {

using controls::Command;
using controls::place;
using platform::twips;

/// The suite closes in the ordinary way, so that an editor can ask about unsaved work, and refuse.
void FixToolStart(Suite& suite)
{
    if (suite.shellWindow().close())
        platform::startProgram("fix.exe");
}

class FAddPT : public controls::FixedDialog {
public:
    FAddPT(Suite& suite, UpdatePage page)
        : FixedDialog("FAddPT", page == UpdatePage::addPlugins ? "Add Plugins" : "Check Update",
                      twips(6975, 4920), &suite.shellWindow())
    {
        setFont(platform::verdana());
        controls::setBackColour(*this, Qt::white);
        place<controls::Image>(this, "Image1", twips(120, 120, 6750, 1005),
                               platform::artwork("shell/banner"));
        if (page == UpdatePage::addPlugins)
            addPluginsPage();
        else
            addVersionPage(suite);
    }

private:
    void addPluginsPage()
    {
        auto* page = place<PluginsPage>(this, "Frame1(0)", twips(120, 1200, 6735, 2895));
        auto* ok = place<Command>(this, "Command1(0)", twips(3360, 4320, 1575, 375), "OK");
        auto* cancel = place<Command>(this, "Command1(1)", twips(5280, 4320, 1575, 375), "Cancel");
        connect(ok, &Command::clicked, page, &PluginsPage::followChoice);
        connect(cancel, &Command::clicked, this, &QDialog::reject);
    }

    void addVersionPage(Suite& suite)
    {
        auto* page = place<VersionPage>(this, "Frame1(1)", twips(120, 1200, 6735, 3615), suite.session(),
                                        suite.serverOptions());
        connect(page, &VersionPage::finished, this, &QDialog::reject);
        connect(page, &VersionPage::fixRequested, this, &QDialog::accept);
    }
};

} // namespace

void showUpdateDialog(Suite& suite, UpdatePage page)
{
    const bool fixRequested = FAddPT(suite, page).exec() == QDialog::Accepted;
    // Queued, because closing the suite takes away the window whose handler called us.
    if (fixRequested)
        QTimer::singleShot(0, &suite, [&suite] { FixToolStart(suite); });
}

} // namespace shell
