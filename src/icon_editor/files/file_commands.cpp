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

#include <QFileInfo>

#include <utility>

namespace icon_editor {
namespace {

// A file may take long to decode, and the windows go on painting meanwhile. The user's input waits, but
// the editor may be closed in other ways before the decoding ends.

formats::LoadResult readPicture(const QString& path)
{
    return platform::decodeBeside([&path] { return formats::bounded::loadPicture(path, transparentColour); });
}

/// The picture by which the desktop shows the file. A file that is not there has none.
QImage shellIcon(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    const QImage own = platform::decodeBeside([&path] {
        const QImage picture = formats::bounded::loadIcon(path).picture;
        return picture.isNull() ? formats::bounded::loadAnimatedCursor(path).steps.value(0).picture : picture;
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
    const auto choice = SaveChangesPrompt() ? chooseFile(&editor_, FileDialog::open) : std::nullopt;
    if (!choice)
        return;
    const QPointer<FileCommands> alive(this);
    const formats::LoadResult loaded = readPicture(choice->path);
    if (!alive)
        return;
    if (loaded)
        takePicture(loaded.picture, choice->path);
    else
        platform::messageBox(&editor_, readingError(suite_.session(), loaded.error).message(),
                             QMessageBox::Information, "Error");
}

void FileCommands::extractIcon()
{
    const auto choice = SaveChangesPrompt() ? chooseFile(&editor_, FileDialog::extract) : std::nullopt;
    if (!choice)
        return;
    const QPointer<FileCommands> alive(this);
    const QImage picture = shellIcon(choice->path);
    if (alive)
        icon_.replace(picture, choice->path);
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

void FileCommands::fitPasted(const QImage& picture, PictureImport::Receiver receiver)
{
    if (fitsCanvas(picture))
        receiver(picture);
    else
        import_.start(flattened(picture), ImportSource::clipboard, std::move(receiver));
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
    const QPointer<FileCommands> alive(this);
    if (!opensAsPicture(path)) {
        const QImage picture = shellIcon(path);
        if (!alive)
            return;
        icon_.begin(picture, path);
        icon_.withholdUndo();
        return;
    }

    // A picture that cannot be read is null, and leaves an empty canvas under its name.
    const QImage picture = readPicture(path).picture;
    if (!alive)
        return;
    if (!fitsCanvas(picture))
        icon_.awaitPicture(path);
    takePicture(picture, path);
}

void FileCommands::takePicture(const QImage& picture, const QString& path)
{
    if (fitsCanvas(picture))
        return icon_.replace(picture, path);

    // The user may draw on while the import is open, and has not been asked about that work.
    import_.start(picture, ImportSource::file,
                  [this, path, givenUp = icon_.canvas()](const QImage& imported) {
                      if (icon_.canvas() == givenUp || SaveChangesPrompt())
                          icon_.replace(imported, path);
                  });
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
    import_.cancel();
    delete cursorWindow_;
    IconSaver::removeTempIcon();
}

} // namespace icon_editor
