// The icon editor's file dialogs, each of which opens where it was last used.
#pragma once

#include "platform/common_dialogs.h"
#include "platform/settings.h"

namespace icon_editor {

platform::SettingsSection ComDiaSettings();

enum class FileDialog { open, extract, saveAs, viewAni, createAni };

/// The types that Save As offers, in the order of its filter.
enum class SaveType { icon, bitmap, cursor };

/// Runs the dialog and remembers the choice. Nothing when the user cancels.
std::optional<platform::FileChoice> chooseFile(QWidget* parent, FileDialog dialog,
                                               const QString& proposedName = {});

} // namespace icon_editor
