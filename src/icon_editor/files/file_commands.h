// Everything that the icon editor's window does with files.
#pragma once

#include "icon_editor/files/icon_saver.h"
#include "icon_editor/files/picture_import.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>

namespace icon_editor {

/// The icon changes only once its successor has been read and, where needed, imported. When the editor is
/// unloaded, the windows that these commands opened go with it.
class FileCommands : public QObject {
    Q_OBJECT

public:
    FileCommands(shell::Suite& suite, IconDocument& icon, shell::ChildWindow& editor);

    /// The end of the editor's start: the association prompt, then the file of the command line.
    void start();

    void newIcon();
    void open();
    void extractIcon();
    void saveAs() { saver_.saveAs(); }
    void associate();

    /// Each of these hides the editor until its own window closes.
    void createAnimatedCursor();
    void viewAnimatedCursor();

    /// Hands the receiver a piece that fits the canvas: the pasted picture itself, or the area of it that
    /// the user goes on to import. `abandoned` runs if the user closes the import instead.
    void fitPasted(const QImage& picture, PictureImport::Receiver receiver,
                   PictureImport::Abandoned abandoned = {});

    /// The closing question. False after Cancel, and after Yes unless the icon was then saved.
    bool mayClose();

private:
    /// Whether the icon may be replaced.
    bool SaveChangesPrompt();
    bool offerToSave(const QString& question, const QString& title, QMessageBox::StandardButtons buttons);

    void openCommandLineFile(const QString& path);
    void takePicture(const QImage& picture, const QString& path, PictureImport::Abandoned abandoned = {});
    void showInPlaceOfEditor(QDialog* window);
    void cleanUp();

    shell::Suite& suite_;
    IconDocument& icon_;
    shell::ChildWindow& editor_;
    IconSaver saver_;
    PictureImport import_;
    QPointer<QDialog> cursorWindow_;
};

} // namespace icon_editor
