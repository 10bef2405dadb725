// What each file dialog offers, and the keys under which it remembers its folder and type.

#include "icon_editor/files/dialog_memory.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace icon_editor {
namespace {

using platform::chooseFileToOpen;
using platform::chooseFileToSave;

struct Setup {
    FileDialog dialog;
    decltype(&chooseFileToOpen) run;
    const char* folderKey;
    const char* indexKey; ///< Null for a dialog that remembers its folder alone.
    const char* filter;
};

constexpr char aniFilter[] = "Animated Cursors (*.ani)|*.ani";

constexpr std::array setups{
    Setup{FileDialog::open, chooseFileToOpen, "cdOpenDirSetting", "cdOpenIndexSetting",
          "Icons (*.ico;*.cur)|*.ico;*.cur|Images (*.bmp;*.jpg;*gif;*wmf)|*.bmp;*.jpg;*.gif;*wmf"},
    Setup{FileDialog::extract, chooseFileToOpen, "cdExtractDirSetting", "cdExtractIndexSetting",
          "All Files (*.*)|*.*"},
    Setup{FileDialog::saveAs, chooseFileToSave, "cdSaveAsDirSetting", "cdSaveAsIndexSetting",
          "Icons (*.ico)|*.ico|Bitmaps (*.bmp)|*.bmp|Cursors (*.cur)|*.cur"},
    Setup{FileDialog::viewAni, chooseFileToOpen, "cdViewAniDirSetting", "cdViewAniIndexSetting", aniFilter},
    Setup{FileDialog::createAni, chooseFileToSave, "cdAniDirSetting", nullptr, aniFilter},
};

/// The store counts a dialog's types from 1.
constexpr int firstStoredIndex = 1;

void recall(const Setup& setup, platform::FileRequest& request)
{
    const QString folder = ComDiaSettings().value(setup.folderKey);
    const QString index =
        setup.indexKey ? ComDiaSettings().value(setup.indexKey) : QString::number(firstStoredIndex);
    if (folder.isEmpty() || index.isEmpty())
        return;
    request.filterIndex = index.toShort() - firstStoredIndex;
    if (QFileInfo(folder).isDir())
        request.folder = folder;
}

void remember(const Setup& setup, const platform::FileChoice& choice)
{
    ComDiaSettings().save(setup.folderKey, choice.path.left(choice.path.lastIndexOf('/') + 1));
    if (setup.indexKey)
        ComDiaSettings().save(setup.indexKey, QString::number(choice.filterIndex + firstStoredIndex));
}

} // namespace

platform::SettingsSection ComDiaSettings()
{
    return {"Icotrellis", "ComDiaSettings"};
}

std::optional<platform::FileChoice> chooseFile(QWidget* parent, FileDialog dialog,
                                               const QString& proposedName)
{
    const Setup& setup = *std::ranges::find(setups, dialog, &Setup::dialog);
    platform::FileRequest request{.filter = setup.filter, .proposedName = proposedName};
    recall(setup, request);
    auto choice = setup.run(parent, request);
    if (choice)
        remember(setup, *choice);
    return choice;
}

} // namespace icon_editor
