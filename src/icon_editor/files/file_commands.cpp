// New, Open, Extract Icon and the command line, the questions before an icon is given up, and the clean-up.

#include "icon_editor/files/file_commands.h"

#include "formats/bounded_decoding.h"
#include "formats/icon_reader.h"
#include "icon_editor/files/association_dialog.h"
#include "icon_editor/files/command_line.h"
#include "icon_editor/files/cursor_maker.h"
#include "icon_editor/files/cursor_viewer.h"
#include "icon_editor/files/dialog_memory.h"
#include "icon_editor/model/icon_document.h"
#include "platform/decode_beside.h"
#include "platform/file_icon.h"
#include "platform/message_box.h"
#include "shell/child_window.h"
#include "shell/suite.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <utility>

namespace icon_editor {
namespace {

// A file may take long to decode, and the windows go on painting meanwhile. The user's input waits until
// the picture is in, and the editor counts as busy until then, so that a close asked for meanwhile in
// another way waits for the end of the read.

formats::LoadResult readPicture(const QString& path)
{
    return platform::decodeBeside([&path] { return formats::loadPictureApart(path, transparentColour); });
}

/// The picture by which the desktop shows the file. A file that is not there has none.
QImage shellIcon(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    // A file that is no icon may be an animated cursor; one that failed as an icon is not read again.
    const QImage own = platform::decodeBeside([&path] {
        const formats::Icon icon = formats::loadIconApart(path);
        return icon.error == formats::LoadError::unknownFormat
                   ? formats::loadAnimatedCursorApart(path).steps.value(0).picture
                   : icon.picture;
    });
    if (own.isNull())
        return platform::fileTypeIcon(path, canvasSide);
    return inProportion(flattened(own), own.rect(), ImportSource::file);
}

} // namespace

FileCommands::FileCommands(shell::Suite& suite, IconDocument& icon, shell::ChildWindow& editor)
    : suite_(suite), icon_(icon), editor_(editor), saver_(suite.session(), icon, editor),
      import_(suite, editor)
{
    connect(&icon, &IconDocument::begun, &import_, &PictureImport::cancel);
    connect(&editor, &shell::ChildWindow::unloaded, this, &FileCommands::cleanUp);
}

void FileCommands::start()
{
    if (shouldAskToAssociate())
        associate();
    if (const QString path = CommandLinePath(suite_.ModeArgument()); !path.isEmpty())
        openCommandLineFile(path);
}

void FileCommands::newIcon()
{
    if (SaveChangesPrompt())
        icon_.replace(emptyCanvas(), "Untitled");
}

void FileCommands::open()
{
    if (!SaveChangesPrompt())
        return;
    // Undo and the tools are put away before the dialog, and stay away when it is cancelled. The entries
    // stay for the Edit menu.
    icon_.withholdUndo();
    icon_.putToolsDown();
    const auto choice = chooseFile(&editor_, FileDialog::open);
    if (!choice)
        return;

    // The canvas is empty while the file is read and while its area is chosen. It comes back when the file
    // cannot be read or its import is closed.
    const QImage givenUp = icon_.canvas();
    icon_.showInstead(emptyCanvas());
    editor_.whileBusy([&] {
        const formats::LoadResult loaded = readPicture(choice->path);
        if (loaded) {
            return takePicture(loaded.picture, choice->path, [this, givenUp] {
                if (icon_.canvas() == emptyCanvas())
                    icon_.showInstead(givenUp);
            });
        }
        icon_.showInstead(givenUp);
        // The input held back meanwhile, a close among it, reaches the windows before the message box
        // could shut them off.
        QCoreApplication::processEvents();
        platform::messageBox(&editor_, readingError(suite_.session(), loaded.error).message(),
                             QMessageBox::Information, "Error");
    });
}

void FileCommands::extractIcon()
{
    if (!SaveChangesPrompt())
        return;
    // The answer to the question stands even if the dialog is then cancelled: the drawing stays, no longer
    // counted as changed. As for Open, the tools are put down before the dialog.
    icon_.markUnmodified();
    icon_.putToolsDown();
    const auto choice = chooseFile(&editor_, FileDialog::extract);
    if (!choice)
        return;
    editor_.whileBusy([&] { icon_.replace(shellIcon(choice->path), choice->path); });
}

void FileCommands::associate()
{
    askToAssociate(suite_.session(), &editor_);
}

void FileCommands::createAnimatedCursor()
{
    showInPlaceOfEditor(new frmAni(suite_.session(), &editor_));
}

void FileCommands::viewAnimatedCursor()
{
    showInPlaceOfEditor(new ViewAni(suite_.session(), &editor_));
}

void FileCommands::fitPasted(const QImage& picture, PictureImport::Receiver receiver,
                             PictureImport::Abandoned abandoned)
{
    if (fitsCanvas(picture))
        receiver(picture);
    else
        import_.start(flattened(picture), ImportSource::clipboard, std::move(receiver), std::move(abandoned));
}

bool FileCommands::mayClose()
{
    return offerToSave(suite_.session().pick("Do you wish to save current image?", "是否保存正在编辑的图片?"),
                       "File Not Saved", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

bool FileCommands::SaveChangesPrompt()
{
    return offerToSave(suite_.session().pick("Save Current Edited Icon?", "是否保存正在编辑的文件?"),
                       "Save As", QMessageBox::Yes | QMessageBox::No);
}

bool FileCommands::offerToSave(const QString& question, const QString& title,
                               QMessageBox::StandardButtons buttons)
{
    if (!icon_.isModified())
        return true;
    const auto answer = platform::messageBox(&editor_, question, QMessageBox::Information, title, buttons);
    return answer == QMessageBox::No || (answer == QMessageBox::Yes && saver_.saveAs());
}

void FileCommands::openCommandLineFile(const QString& path)
{
    // The starting icon goes, and the path shows, before the file is read.
    icon_.awaitPicture(path);
    editor_.whileBusy([&] {
        if (!opensAsPicture(path)) {
            icon_.begin(shellIcon(path), path);
            icon_.withholdUndo();
            return;
        }

        // A picture that cannot be read is null, and leaves an empty canvas under its name.
        const QImage picture = readPicture(path).picture;
        // While its area is chosen, the empty canvas is the whole history, as it stays if the import is
        // closed.
        if (!fitsCanvas(picture))
            icon_.replace(emptyCanvas(), path);
        takePicture(picture, path);
    });
}

void FileCommands::takePicture(const QImage& picture, const QString& path, PictureImport::Abandoned abandoned)
{
    if (fitsCanvas(picture))
        return icon_.replace(picture, path);

    // The user may draw on while the import is open, and has not been asked about that work.
    import_.start(
        picture, ImportSource::file,
        [this, path, givenUp = icon_.canvas()](const QImage& imported) {
            if (icon_.canvas() == givenUp || SaveChangesPrompt())
                icon_.replace(imported, path);
        },
        std::move(abandoned));
}

void FileCommands::showInPlaceOfEditor(QDialog* window)
{
    cursorWindow_ = window;
    connect(window, &QDialog::finished, window, &QObject::deleteLater);
    connect(window, &QDialog::finished, &editor_, &shell::ChildWindow::bringToFront);
    import_.cancel();
    editor_.hide();
    window->show();
}

void FileCommands::cleanUp()
{
    import_.abandon();
    // A file may be being read for it: the deletion waits for that.
    if (cursorWindow_) {
        cursorWindow_->hide();
        cursorWindow_->deleteLater();
    }
    IconSaver::removeTempIcon();
}

} // namespace icon_editor
