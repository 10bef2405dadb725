// Asks where and how to save the icon, writes it, and shows on the canvas what the file then holds.

#include "icon_editor/files/icon_saver.h"

#include "formats/bmp_writer.h"
#include "formats/icon_writer.h"
#include "formats/picture_loader.h"
#include "icon_editor/files/dialog_memory.h"
#include "icon_editor/files/hotspot_dialog.h"
#include "icon_editor/model/icon_document.h"
#include "platform/folders.h"
#include "platform/message_box.h"

#include <QFileInfo>

namespace icon_editor {
namespace {

QString tempIconPath()
{
    return platform::keptFile("temp.ico");
}

QString proposedName(const QString& currentPath)
{
    const QFileInfo file(currentPath);
    const bool hasExtension = file.fileName().lastIndexOf('.') > 0;
    return hasExtension ? file.completeBaseName().toLower() : "Created";
}

} // namespace

IconSaver::IconSaver(const shell::Session& session, IconDocument& icon, QWidget& editor)
    : session_(session), icon_(icon), editor_(editor)
{
}

bool IconSaver::saveAs()
{
    const auto choice = chooseFile(&editor_, FileDialog::saveAs, proposedName(icon_.path()));
    if (!choice)
        return false;
    switch (SaveType(choice->filterIndex)) {
    case SaveType::icon:
        return saveIcon(choice->path);
    case SaveType::bitmap:
        return save(choice->path, formats::encodeBmp(icon_.canvas()));
    case SaveType::cursor:
        return saveCursor(choice->path);
    }
    return false;
}

void IconSaver::removeTempIcon()
{
    QFile::remove(tempIconPath());
}

bool IconSaver::saveIcon(const QString& path)
{
    const std::optional<int> depth = chooseSaveDepth(session_, &editor_, SaveDepth);
    SaveDepth = depth.value_or(trueColourDepth);
    if (!depth)
        return false;
    return save(path, SaveDepth == trueColourDepth ? formats::encodeTrueColourIcon(icon_.canvas())
                                                   : formats::encodeIcon(icon_.canvas(), SaveDepth));
}

bool IconSaver::saveCursor(const QString& path)
{
    const bool inColour = platform::confirm(
        &editor_, "Do you wish to save in Color to be used in creating an animated (.ani) cursor file later?",
        QMessageBox::Information, "Color or B-W?");
    const QByteArray icon =
        formats::encodeIcon(icon_.canvas(), inColour ? trueColourDepth : blackAndWhiteDepth);
    if (!succeeded(tryToWrite(session_, tempIconPath(), icon)))
        return false;

    // The dialog gets the bytes and not the working file, which a second copy of the program shares.
    Form3 hotspotDialog(session_, icon, path, &editor_);
    const bool accepted = hotspotDialog.exec() == QDialog::Accepted;
    if (!succeeded(hotspotDialog.error()) || !accepted)
        return false;
    markSaved(path, icon);
    return true;
}

bool IconSaver::save(const QString& path, const QByteArray& bytes)
{
    if (!succeeded(tryToWrite(session_, path, bytes)))
        return false;
    markSaved(path, bytes);
    return true;
}

void IconSaver::markSaved(const QString& path, const QByteArray& bytes)
{
    icon_.markSaved(formats::decodePicture(bytes, transparentColour).picture, path);
}

bool IconSaver::succeeded(const std::optional<FileError>& error)
{
    if (error)
        platform::messageBox(&editor_, error->message(), QMessageBox::Information);
    return !error;
}

} // namespace icon_editor
