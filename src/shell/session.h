// What every window needs to know about this run of the program.
#pragma once

#include "shell/text_table.h"

namespace shell {

/// Owned by the Suite and handed to the windows.
struct Session {
    Language LangCode = Language::unchosen;
    TextTable lgT;
    /// Empty for the default look, or "Gold".
    QString ThemeName;
    QString AppVersionText;
    QString ServerAddress;
    bool ServerOnline = false;
    bool UpdateAvailable = false;

    /// Reads the language, the server address and the theme, and fills the text table.
    void readSettings();

    /// Stores the language and takes it as LangCode. The text table follows at the next readSettings().
    void chooseLanguage(Language language);

    bool isChinese() const { return LangCode == Language::lgc; }
    bool isGold() const { return ThemeName == "Gold"; }

    /// For a text that a window keeps itself instead of in the table.
    QString pick(const QString& english, const QString& chinese) const
    {
        return isChinese() ? chinese : english;
    }
};

} // namespace shell
