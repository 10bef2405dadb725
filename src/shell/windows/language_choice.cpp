#include "shell/windows/language_choice.h"

#include "controls/command.h"
#include "controls/label.h"
#include "controls/layout.h"
#include "platform/artwork.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include <QPushButton>

namespace shell {

using controls::place;
using platform::twips;

FLang1::FLang1(Session& session)
    : FixedDialog("FLang1", "Select Language", twips(4455, 2385), nullptr), session_(session)
{
    removeCloseCommand();

    const auto addLine = [this](const QString& name, int top, const QString& text) {
        auto* line = place<controls::Label>(this, name, twips(120, top, 4215, 255), text);
        line->setAlignment(Qt::AlignCenter);
        line->setFont(platform::verdana());
    };
    addLine("Label1", 120, "This is the first time you use this software.");
    addLine("Flang", 360, "Please select your language.");

    const auto addChoice = [this](const QString& name, int left, const QString& picture, const QString& title,
                                  Language language) {
        auto* button = place<QPushButton>(this, name, twips(left, 960, 1695, 375));
        button->setIcon(platform::artworkIcon(picture));
        button->setIconSize(twips(1500, 300));
        button->setAccessibleName(title);
        connect(button, &QPushButton::clicked, this, [this, language] { login1(language); });
    };
    addChoice("Command2", 360, "shell/language_english", "English", Language::lge);
    addChoice("Command3", 2280, "shell/language_chinese", "简体中文", Language::lgc);

    auto* exit = place<controls::Command>(this, "Command1", twips(2760, 1800, 1335, 375), "E&xit");
    connect(exit, &QAbstractButton::clicked, this, [this] { done(Rejected); });
}

void FLang1::login1(Language language)
{
    session_.chooseLanguage(language);
    accept();
}

} // namespace shell
