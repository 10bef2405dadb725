#include "shell/shell_menus.h"

#include "controls/menus.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/programs.h"
#include "shell/editor_services.h"

namespace shell {

using controls::addItem;
using controls::addSeparator;
using controls::addSubmenu;

namespace {

struct Caption {
    const char* item;
    const char* text;
};

constexpr Caption chineseCaptions[] = {
    {"mFile", "Kelvashi(&S)"}, {"ms1", "启动"},      {"mExit", "退出"},       {"mAbout", "功能(&F)"},
    {"mCU", "检查更新..."},    {"mWeb", "官方网站"}, {"mSup", "服务信息..."}, {"mAbout2", "关于 Kelvatro..."},
};

} // namespace

ShellMenus::ShellMenus(Suite& suite, QWidget* window)
    : QObject(window), suite_(suite), window_(window),
      mFile(controls::makeMenu(window, "mFile", "&Kelvatro")),
      mAbout(controls::makeMenu(window, "mAbout", "&Function"))
{
    buildFileMenu();
    buildFunctionMenu();
    LangSel();
}

void ShellMenus::markOpen(Editor editor, bool open)
{
    itemOf(editor)->setEnabled(!open);
    itemOf(editor)->setCheckable(open);
    itemOf(editor)->setChecked(open);
}

bool ShellMenus::isOpen(Editor editor) const
{
    return itemOf(editor)->isChecked();
}

void ShellMenus::buildFileMenu()
{
    ms1 = addSubmenu(mFile, "ms1", "Start!");
    addItem(ms1, "mQB", "Brushmere", [this] { suite_.RunPainter(); });
    mQV = addItem(ms1, "mQV", "Vistrelle", [this] { suite_.StartPictureMode(); });
    mQM = addItem(ms1, "mQM", "Glyphora", [this] { suite_.StartIconMode(); });
    addItem(ms1, "mQR", "Snapfern", [this] { suite_.RunPlugins(); });

    mPlug = addSubmenu(ms1, "mPlug", "Tool Kit");
    addItem(mPlug, "mQK", "Tintwick", [this] { PluginSwitch(window_, Tool::Tintwick); });
    addItem(mPlug, "mQG", "Glyphswap", [this] { PluginSwitch(window_, Tool::Glyphswap); });
    addItem(mPlug, "mQZ", "Webgrafter", [this] { PluginSwitch(window_, Tool::Webgrafter); });
    addSeparator(mPlug, "mj4");
    addItem(mPlug, "mQL", "Kitroster", [this] { PluginSwitch(window_, Tool::Kitroster); });
    addItem(mPlug, "mAM", "Add More...", [this] { showUpdateDialog(suite_, UpdatePage::addPlugins); });

    addSeparator(mFile, "mj2");
    addItem(mFile, "mExit", "E&xit", [this] { window_->close(); });
}

void ShellMenus::buildFunctionMenu()
{
    const Session& session = suite_.session();

    QMenu* languages = addSubmenu(mAbout, "mLangS", "Select Language");
    mnuSelLang = {
        addItem(languages, "mnuSelLang(0)", "English", [this] { switchLanguage(Language::lge); }),
        addItem(languages, "mnuSelLang(1)", "Chinese Simplified", [this] { switchLanguage(Language::lgc); })};
    for (QAction* item : mnuSelLang)
        item->setCheckable(true);
    // The preferences and the picture editor change the language too.
    connect(languages, &QMenu::aboutToShow, this, &ShellMenus::tickLanguage);

    addSeparator(mAbout, "mj5");
    addItem(mAbout, "mHelpD", {}, [] {
        platform::openAddress(platform::programFile("Help/logo.htm"));
    })->setShortcut(Qt::Key_F1);
    addItem(mAbout, "mCU", "Check &Updates", [this] { showUpdateDialog(suite_, UpdatePage::checkUpdate); });
    addItem(mAbout, "mWeb", "Quellmoor &Website",
            [&session] { platform::openAddress(session.lgT[Text::SiteAddress]); });
    addSeparator(mAbout, "mj3");
    addItem(mAbout, "mSup", "Service &Information", [this] { showSupportBox(suite_.session(), window_); });
    addItem(mAbout, "mAbout2", "&About Kelvatro", [this] { showAboutBox(suite_.session(), window_); });
}

void ShellMenus::switchLanguage(Language language)
{
    Session& session = suite_.session();
    if (session.LangCode != language) {
        session.chooseLanguage(language);
        platform::messageBox(window_,
                             session.pick("Some language displays will be abled next time",
                                          "一些语言显示将在您下次启动时才会生效"),
                             QMessageBox::Information, "Quellmoor");
    }
    LangSel();
}

void ShellMenus::tickLanguage()
{
    mnuSelLang[0]->setChecked(suite_.session().LangCode == Language::lge);
    mnuSelLang[1]->setChecked(suite_.session().LangCode == Language::lgc);
}

// The English captions come back only with the next start, as the switch's message says.
void ShellMenus::LangSel()
{
    // The editors have items of the same names, so the search keeps to our own menus.
    const auto itemNamed = [this](const QString& name) -> QAction& {
        QAction* item = mFile->findChild<QAction*>(name);
        return item ? *item : *mAbout->findChild<QAction*>(name);
    };

    tickLanguage();
    if (suite_.session().isChinese()) {
        for (const Caption& caption : chineseCaptions)
            itemNamed(caption.item).setText(caption.text);
    }
    itemNamed("mHelpD").setText(suite_.session().lgT[Text::helpDocuments]);
}

} // namespace shell
