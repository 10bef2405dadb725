#include "shell/session.h"

#include "platform/application.h"
#include "platform/maker.h"
#include "platform/registry.h"
#include "platform/settings.h"

namespace shell {

void Session::readSettings()
{
    using namespace platform;

    if (const QString lang = preference("Lang"); lang == "EN")
        LangCode = Language::lge;
    else if (lang == "SC")
        LangCode = Language::lgc;

    AppVersionText = LUMQUIST_VERSION;
    lgT[Text::version] = "Version: " + AppVersionText;
    lgT[Text::SiteAddress] = SiteAddress();

    ServerAddress = GetRegString(RootKey::CurrentUser, ServerKey, ServerIP);
    if (ServerAddress.isEmpty()) {
        ServerAddress = DefaultServerAddress;
        SaveRegString(RootKey::CurrentUser, ServerKey, ServerIP, ServerAddress);
    }

    ThemeName = preference("Theme");
    lgT.FillLangText(LangCode);
    useChineseStandardTexts(isChinese());
}

void Session::chooseLanguage(Language language)
{
    LangCode = language;
    platform::savePreference("Lang", isChinese() ? "SC" : "EN");
    platform::useChineseStandardTexts(isChinese());
}

} // namespace shell
