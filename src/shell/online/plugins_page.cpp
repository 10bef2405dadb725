#include "shell/online/plugins_page.h"

#include "controls/image.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "controls/radio_button.h"
#include "platform/artwork.h"
#include "platform/common_dialogs.h"
#include "platform/fonts.h"
#include "platform/maker.h"
#include "platform/message_box.h"
#include "platform/programs.h"
#include "platform/twips.h"

namespace shell {
namespace {

using controls::place;
using platform::twips;

/// One place that plug-ins come from. The tops are in twips.
struct Source {
    const char* optionName;
    const char* hintName;
    const char* pictureName;
    int top;
    int pictureTop;
    const char* artwork;
    const char* caption;
    const char* hint;
};

constexpr Source localFile{"Option1(0)",
                           "Label5(3)",
                           "Image3(1)",
                           480,
                           360,
                           "shell/plugin_file",
                           "Append from a local file",
                           "Perhaps you have already downloaded the plungin files. Select this item to "
                           "append the plungin from a local file immediately..."};

constexpr Source internet{"Option1(1)",
                          "Label5(2)",
                          "Image2(1)",
                          1680,
                          1680,
                          "shell/plugin_web",
                          "Append from the Internet",
                          "If you haven't downloaded the plungins you need. Please select this item to view "
                          "and download plungins..."};

constexpr char pluginFilter[] = "Lumquist Plugin (*.qfx;*.qtk)|*.qfx;*.qtk|"
                                "Effects Plugin (*.qfx)|*.qfx|Tools Plugin (*.qtk)|*.qtk";

QAbstractButton* addSource(QWidget* page, const Source& source)
{
    place<controls::Image>(page, source.pictureName, twips(120, source.pictureTop, 960, 960),
                           platform::artwork(source.artwork));
    auto* hint =
        place<controls::Label>(page, source.hintName, twips(1680, source.top + 360, 4815, 675), source.hint);
    hint->setFont(platform::tahoma(8.25));
    controls::setTextColour(*hint, QColor(105, 112, 122));
    return place<controls::XpRadioButton>(page, source.optionName, twips(1320, source.top, 3615, 255),
                                          source.caption);
}

} // namespace

PluginsPage::PluginsPage(QWidget* parent) : Xp_Frame({}, parent), fromFile_(addSource(this, localFile))
{
    addSource(this, internet);
    fromFile_->setChecked(true);
}

void PluginsPage::followChoice()
{
    if (fromFile_->isChecked()) {
        // The suite loads no plug-in files itself, so nothing follows from the choice.
        platform::chooseFileToOpen(this, {.filter = pluginFilter});
    } else if (platform::confirm(this, "Cannot download immediately.\nDo you want to visit the website?",
                                 QMessageBox::Information, "Update")) {
        platform::openAddress(platform::SiteAddress());
    }
}

} // namespace shell
