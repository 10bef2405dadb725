// The window in which cursor files are strung together into an animated cursor.
#pragma once

#include "controls/top_level_windows.h"
#include "icon_editor/files/animated_pointer.h"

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

class frmAni : public controls::FixedDialog {
    Q_OBJECT

public:
    frmAni(const shell::Session& session, QWidget* parent);

private:
    void addBrowser();
    void addFrameList();
    void addCommands();

    void addFrame();
    void createAndTest();

    /// The bytes of every listed file; nothing, and the user is told, unless all are cursors or icons.
    std::optional<QByteArrayList> readFrames();

    void complain(const QString& text, QMessageBox::Icon icon);

    const shell::Session& session_;
    controls::FileList* fleFile = nullptr;
    QListWidget* lstFiles = nullptr;
    QLineEdit* txtInterval = nullptr;
    AnimatedPointer pointer_{*this};
};

} // namespace icon_editor
