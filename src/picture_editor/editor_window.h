// The picture editor's window, which puts the editor's parts together.
#pragma once

#include "effects/engine/edit_state.h"
#include "picture_editor/captions.h"
#include "picture_editor/file_commands.h"
#include "shell/child_window.h"

#include <functional>

namespace effect_dialogs {
class EffectDialogs;
}

namespace shell {
class Suite;
}

namespace picture_editor {

class DesignMode;
class OpeningPage;
class Sidebar;
class StatusBar;
class TopBar;
class Viewport;

class FMain : public shell::ChildWindow {
    Q_OBJECT

public:
    /// Appears, maximised, in the shell window, which owns it.
    explicit FMain(shell::Suite& suite);
    ~FMain() override;

    /// The rest of the load, which waits for the user: the start guide, unless it is switched off.
    void finishLoading();

    effects::EditState& state() { return state_; }
    bool hasPicture() const { return !state_.picture().isNull(); }

    /// The menu item, or the item that stands for the menu, of a name such as "mnuFilter(0)".
    QAction& menuItem(const QString& name) const;

    /// Opens a picture as the File menu does.
    void OpenFile1();

    bool QueryUnload() override { return files_.mayClose(); }

    /// Also while a picture is read. The mixing dialog reads a picture before it shows.
    bool isBusy() const override { return ChildWindow::isBusy() || files_.isLoading(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addMenus();
    void fillFileMenu(QMenu* menu);
    void fillLanguageMenu(QMenu* menu);
    void fillEditMenu(QMenu* menu);
    void addControls();
    void layOut();

    void LoadLang1();
    void switchLanguage(shell::Language language);
    void Reload1();
    void restartWithGuide();
    void showPictureOrOpeningPage();
    void UpdatePictureInfo();

    /// Whether a dialog of the editor's runs, the start guide or an effect's, or the editor is about to show
    /// one. Input that reaches the editor meanwhile would have found it shut off.
    bool isInDialog() const { return ChildWindow::isBusy(); }
    /// A command on the open picture, which does nothing when there is none.
    std::function<void()> onPicture(std::function<void()> command);

    void runEffect(const effects::Effect& effect);
    void adjustSelection();
    void runOperation(const QString& name, QPoint place);

    shell::Suite& suite_;
    shell::Session& session_;
    effects::EditState state_;
    Captions captions_;
    FileCommands files_;
    effect_dialogs::EffectDialogs& dialogs_;

    /// That of the captions. The preferences may change the session's without recaptioning the editor.
    shell::Language shownLanguage_ = shell::Language::unchosen;
    /// The menus and items that are enabled exactly while a picture is open.
    QList<QAction*> pictureCommands_;
    TopBar* topBar_ = nullptr;
    Sidebar* sidebar_ = nullptr;
    QWidget* SideBg = nullptr;
    OpeningPage* openingPage_ = nullptr;
    Viewport* PicX = nullptr;
    StatusBar* SBar1 = nullptr;
    DesignMode* designMode_ = nullptr;
    QWidget* FCS = nullptr;
};

} // namespace picture_editor
