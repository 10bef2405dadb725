// The pages of the preferences dialog. Each shows its settings as they are and can write them back.
#pragma once

#include <QWidget>

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace shell {

struct Session;

/// "Kelvatro": the tray icon, the theme and the language.
class SuitePage : public QWidget {
public:
    SuitePage(Session& session, QWidget* parent);

    void saveTrayAndLanguage() const;
    void saveTheme() const;

private:
    Session& session_;
    QAbstractButton* trayIcon_;
    QComboBox* theme_;
    QComboBox* language_;
};

/// "Brushmere", which has nothing to set.
class PainterPage : public QWidget {
public:
    PainterPage(const Session& session, QWidget* parent);
};

/// "Vistrelle": design mode, the start guide and the editor's background.
class PictureEditorPage : public QWidget {
public:
    PictureEditorPage(const Session& session, QWidget* parent);

    /// A background of the user's own is wanted, but none is chosen.
    bool lacksPicture() const;
    void focusBrowseButton();
    void save() const;

private:
    void addBackgroundChoice(const Session& session);
    void showBackgroundSetting();
    void enableBackgroundChoice();
    /// The path box and Browse go with a click on "Custom", whether or not a background is wanted.
    void enablePathChoice(bool enabled);

    QAbstractButton* designMode_;
    QAbstractButton* startGuide_;
    QAbstractButton* background_;
    QAbstractButton* defaultPicture_ = nullptr;
    QAbstractButton* ownPicture_ = nullptr;
    QAbstractButton* browse_ = nullptr;
    QLineEdit* path_ = nullptr;
};

/// "Glyphora": whether ICO files open in the icon editor.
class IconEditorPage : public QWidget {
public:
    IconEditorPage(const Session& session, QWidget* parent);

    void save() const;

private:
    QAbstractButton* associate_;
};

} // namespace shell
