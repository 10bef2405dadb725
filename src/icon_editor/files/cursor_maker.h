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

class PixelBox;

class frmAni : public CursorWindow {
    Q_OBJECT

public:
    frmAni(const shell::Session& session, QWidget* parent);

private:
    void addBrowser();
    void addFrameList();
    void addCommands();

    /// Reads the preview of the file selected last, unless a read is under way: one that a newer selection
    /// has made stale is dropped when it ends, and the file selected by then is read instead.
    void readPreview();

    void addFrame();
    void createAndTest();

    /// The animation of every listed file in turn; nothing, and the user is told, unless all are cursors or
    /// icons.
    std::optional<QByteArray> makeAnimation(quint32 rate);

    void complain(const QString& text, QMessageBox::Icon icon);

    const shell::Session& session_;
    controls::FileList* fleFile = nullptr;
    PixelBox* picPrev = nullptr;
    QString previewWanted_;
    bool previewReading_ = false;
    QListWidget* lstFiles = nullptr;
    QLineEdit* txtInterval = nullptr;
};

} // namespace icon_editor
