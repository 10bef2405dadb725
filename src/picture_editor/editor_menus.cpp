// The editor window's menu bar.

#include "controls/layout.h"
#include "controls/menus.h"
#include "effect_dialogs/effect_dialogs.h"
#include "picture_editor/editor_window.h"
#include "picture_editor/effect_menus.h"
#include "picture_editor/help_menus.h"
#include "picture_editor/printing.h"
#include "picture_editor/viewport.h"
#include "shell/suite.h"

#include <QActionGroup>

namespace picture_editor {

using controls::addItem;
using controls::addSeparator;
using controls::indexed;
using effects::EditState;
using shell::Language;
using shell::Text;

void FMain::addMenus()
{
    const auto addPictureMenu = [this](const QString& name) {
        QMenu* menu = addMenu(name);
        pictureCommands_ << menu->menuAction();
        return menu;
    };

    fillFileMenu(addMenu("mnuFile"));
    fillEditMenu(addPictureMenu("mnuSelection"));
    addEffectMenus(captions_, addPictureMenu, [this](const effects::Effect& effect) { runEffect(effect); });

    QMenu* textMenu = addPictureMenu("mnuText");
    const auto addText = onPicture([this] { dialogs_.addText(state_, PicX->textPreview()); });
    captions_.bind(textMenu->menuAction(), Text::textMenu);
    pictureCommands_ << captions_.bind(addItem(textMenu, "mnuTxt(0)", {}, addText), Text::textItems);

    fillPluginMenu(addMenu("mnuPlugins"), suite_, captions_);
    fillHelpMenu(addMenu("mnuAbout"), suite_, captions_);
}

void FMain::fillFileMenu(QMenu* menu)
{
    const auto add = [&](int index, std::function<void()> command) {
        return captions_.bind(addItem(menu, indexed("mnuFiles", index), {}, std::move(command)),
                              Text::fileItems + index);
    };

    captions_.bind(menu->menuAction(), Text::fileMenu);
    add(0, [this] { OpenFile1(); })->setShortcut(Qt::CTRL | Qt::Key_O);
    QAction* saveAs = add(1, onPicture([this] { files_.saveAs(); }));
    saveAs->setShortcut(Qt::CTRL | Qt::Key_S);
    pictureCommands_ << saveAs;
    pictureCommands_ << add(2, onPicture([this] { files_.saveToPictureFolder(); }));
    addSeparator(menu, "mnuFiles(3)");
    pictureCommands_ << add(4, onPicture([this] { printPicture(state_.picture(), session_, this); }));
    add(5, [this] { restartWithGuide(); });
    addSeparator(menu, "mnuFiles(6)");
    fillLanguageMenu(controls::addSubmenu(menu, "mnuFiles(7)"));
    add(8, [this] { close(); });
}

void FMain::fillLanguageMenu(QMenu* menu)
{
    captions_.bind(menu->menuAction(), Text::fileItems + 7);
    auto* choice = new QActionGroup(menu);
    for (int index = 0; const Language language : {Language::lge, Language::lgc}) {
        QAction* item =
            addItem(menu, indexed("mnuSelLang", index), {}, [this, language] { switchLanguage(language); });
        item->setCheckable(true);
        item->setActionGroup(choice);
        captions_.follow(item, [this, item, language] { item->setChecked(language == session_.LangCode); });
        captions_.bind(item, Text::languageItems + index++);
    }
}

void FMain::fillEditMenu(QMenu* menu)
{
    const auto add = [&](int index, std::function<void()> command) {
        return captions_.bind(addItem(menu, indexed("mnuSel", index), {}, onPicture(std::move(command))),
                              Text::selectionItems + index);
    };

    captions_.bind(menu->menuAction(), Text::editMenu);
    QAction* undo = captions_.bind(
        addItem(menu, "Cancel1", {}, onPicture([this] { state_.UndoLastEffect(); })), Text::undo);
    undo->setShortcut(Qt::CTRL | Qt::Key_Z);
    connect(&state_, &EditState::historyChanged, undo,
            [this, undo] { undo->setEnabled(state_.UndoDepth() > 0); });
    menu->addSeparator();

    add(0, [this] { adjustSelection(); });
    QAction* noSelection = add(1, [this] { state_.ClearSelection(); });
    connect(&state_, &EditState::selectionChanged, noSelection,
            [this, noSelection] { noSelection->setEnabled(state_.hasSelection()); });
    QAction* selectAll = add(2, [this] { state_.UpdateSelection(state_.picture().rect()); });
    selectAll->setShortcut(Qt::CTRL | Qt::Key_A);
    pictureCommands_ << selectAll;
}

} // namespace picture_editor
