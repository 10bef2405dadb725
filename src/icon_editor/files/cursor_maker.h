// The window in which cursor files are strung together into an animated cursor.
#pragma once

#include "icon_editor/files/cursor_window.h"

#include <QMessageBox>

#include <optional>

class QLineEdit;
class QListWidget;

namespace controls {
class FileList;
}

namespace shell {
struct Session;
}

namespace icon_editor {

class frmAni : public CursorWindow {
    Q_OBJECT

public:
    frmAni(const shell::Session& session, QWidget* parent);

private:
    void addBrowser();
    void addFrameList();
    void addCommands();

    void addFrame();
    void createAndTest();

    /// The animation of every listed file in turn; nothing, and the user is told, unless all are cursors or
    /// icons.
    std::optional<QByteArray> makeAnimation(quint32 rate);

    void complain(const QString& text, QMessageBox::Icon icon);

    const shell::Session& session_;
    controls::FileList* fleFile = nullptr;
    QListWidget* lstFiles = nullptr;
    QLineEdit* txtInterval = nullptr;
};

} // namespace icon_editor
