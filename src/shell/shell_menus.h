// The shell window's own menus, which the welcome screen and the editors also pop up.
#pragma once

#include "shell/suite.h"

#include <array>

class QAction;
class QMenu;

namespace shell {

class ShellMenus : public QObject {
    Q_OBJECT

public:
    ShellMenus(Suite& suite, QWidget* window);

    QList<QMenu*> menuBar() const { return {mFile, mAbout}; }
    QMenu& startMenu() const { return *ms1; }
    QMenu& toolKitMenu() const { return *mPlug; }
    QMenu& functionMenu() const { return *mAbout; }

    /// An open editor's item is ticked and disabled, so that it cannot be opened twice.
    void markOpen(Editor editor, bool open);
    bool isOpen(Editor editor) const;
    bool anEditorIsOpen() const { return isOpen(Editor::picture) || isOpen(Editor::icon); }

private:
    void buildFileMenu();
    void buildFunctionMenu();
    void switchLanguage(Language language);
    void tickLanguage();
    void LangSel();
    QAction* itemOf(Editor editor) const { return editor == Editor::picture ? mQV : mQM; }

    Suite& suite_;
    QWidget* window_;
    QMenu* mFile;
    QMenu* mAbout;
    QMenu* ms1 = nullptr;
    QMenu* mPlug = nullptr;
    QAction* mQV = nullptr;
    QAction* mQM = nullptr;
    std::array<QAction*, 2> mnuSelLang{};
};

} // namespace shell
