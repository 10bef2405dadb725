// The running suite: its start, its modes, and the windows that come and go between them.
#pragma once

#include "shell/online/server_options.h"
#include "shell/session.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QDialog;

namespace shell {

class FWel;
class FWhole;
class frmTray;
class Suite;

enum class Editor { picture, icon };

/// All that the shell knows of the editors: how each one's start begins. Its windows become children of
/// Suite::shellWindow(), and it reports its end to Suite::editorClosed().
struct EditorStarters {
    std::function<void(Suite&)> picture;
    std::function<void(Suite&)> icon;
};

class Suite : public QObject {
    Q_OBJECT

public:
    /// The mode argument is the command line's arguments joined by blanks.
    Suite(QString modeArgument, EditorStarters starters, const ServerOptions& serverOptions = {});
    ~Suite() override;

    /// Reads the settings, then asks for the language or shows the splash, which leads on to the chosen mode.
    void Main();

    Session& session() { return session_; }
    const QString& ModeArgument() const { return modeArgument_; }
    const ServerOptions& serverOptions() const { return serverOptions_; }

    /// Made and shown when it is first asked for.
    FWhole& shellWindow();

    void StartPictureMode();
    void StartIconMode();
    void RunPainter();
    void RunPlugins();

    /// Frees the editor's menu item and, unless the other editor is open, brings the welcome screen back.
    void editorClosed(Editor editor);

    void showWelcomeScreen();
    void unloadWelcomeScreen();

    /// Shows the welcome screen and starts the mode that the command line names.
    void log2();

Q_SIGNALS:
    /// The program is to end.
    void finished();

private:
    void askForLanguage();
    void showSplash();
    void startEditor(Editor editor);
    void loadTrayIcon();
    void unloadTrayIcon();

    QString modeArgument_;
    EditorStarters starters_;
    ServerOptions serverOptions_;
    Session session_;
    std::unique_ptr<FWhole> shell_;
    QPointer<QDialog> startWindow_;
    QPointer<FWel> welcome_;
    QPointer<frmTray> tray_;
};

} // namespace shell
