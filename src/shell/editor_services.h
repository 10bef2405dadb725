// The shell's boxes and outside tools, for any window to call up. Each box is modal and made anew every time.
#pragma once

#include <QString>

class QWidget;

namespace shell {

struct Session;
class Suite;

void showAboutBox(const Session& session, QWidget* parent);
void showSupportBox(const Session& session, QWidget* parent);
/// The splash as a logo box. Should a splash picture be missing, the start's dispatch runs again first.
void showCredits(Suite& suite, QWidget* parent);
void showPreferences(Session& session, QWidget* parent);

enum class UpdatePage { addPlugins, checkUpdate };
void showUpdateDialog(Suite& suite, UpdatePage page);

/// The caption of the link that announces a newer version.
QString updateNotice(const Session& session);

/// The file dialogs' filter for every kind of picture that the picture editor opens.
QString pictureFileFilter(const Session& session);

/// The maker's tools, all inside the outside program "plugin.exe".
enum class Tool { Snapfern, Tintwick, Glyphswap, Webgrafter, Kitroster };

/// Starts the tool. When the program is missing the user is told, and the result is false.
bool PluginSwitch(QWidget* parent, Tool tool);

} // namespace shell
