#include "shell/suite.h"

#include "platform/artwork.h"
#include "platform/decoder/suite_side.h"
#include "platform/message_box.h"
#include "platform/programs.h"
#include "shell/editor_services.h"
#include "shell/online/server_probe.h"
#include "shell/shell_menus.h"
#include "shell/shell_window.h"
#include "shell/windows/language_choice.h"
#include "shell/windows/splash.h"
#include "shell/windows/tray_icon.h"
#include "shell/windows/welcome_screen.h"

#include <QApplication>

#include <exception>

namespace shell {
namespace {

constexpr char painterProgram[] = "Dravolin.exe";

} // namespace

Suite::Suite(QString modeArgument, EditorStarters starters, const ServerOptions& serverOptions)
    : modeArgument_(std::move(modeArgument)), starters_(std::move(starters)), serverOptions_(serverOptions)
{
    QApplication::setWindowIcon(platform::artworkIcon("shell/suite"));
}

Suite::~Suite()
{
    delete startWindow_;
    shell_.reset();
    // Windows that have closed but are not yet deleted still refer to the session.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Suite::Main()
{
    try {
        session_.readSettings();
        if (session_.LangCode == Language::unchosen)
            askForLanguage();
        else
            showSplash();
    } catch (const std::exception&) {
        delete startWindow_;
        platform::messageBox(nullptr, "Error!", QMessageBox::Information, "LQS");
        if (!shell_)
            Q_EMIT finished();
    }
}

void Suite::askForLanguage()
{
    auto* choice = new FLang1(session_);
    startWindow_ = choice;
    connect(choice, &QDialog::finished, choice, &QObject::deleteLater);
    connect(choice, &QDialog::accepted, this, &Suite::Main);
    connect(choice, &QDialog::rejected, this, &Suite::finished);
    choice->show();
}

void Suite::showSplash()
{
    auto* splash = new FKvLogo(session_, nullptr);
    startWindow_ = splash;
    connect(splash, &QDialog::finished, splash, &QObject::deleteLater);
    connect(splash, &FKvLogo::startUpDone, this, &Suite::log2);
    splash->runStartUp();
}

void Suite::log2()
{
    showWelcomeScreen();
    if (modeArgument_.isEmpty())
        return;

    if (startWindow_)
        startWindow_->accept();
    if (modeArgument_ == "qv")
        StartPictureMode();
    else if (modeArgument_ == "qb")
        RunPainter();
    else
        StartIconMode();
}

FWhole& Suite::shellWindow()
{
    if (!shell_) {
        shell_ = std::make_unique<FWhole>(*this);
        connect(shell_.get(), &FWhole::closed, this, [this] {
            unloadTrayIcon();
            Q_EMIT finished();
        });
        shell_->show();
        ServerProbe(session_, serverOptions_, shell_.get());
    }
    return *shell_;
}

void Suite::StartPictureMode()
{
    startEditor(Editor::picture);
}

void Suite::StartIconMode()
{
    startEditor(Editor::icon);
}

void Suite::startEditor(Editor editor)
{
    unloadWelcomeScreen();
    ShellMenus& menus = shellWindow().menus();
    if (menus.isOpen(editor))
        return;
    menus.markOpen(editor, true);
    (editor == Editor::picture ? starters_.picture : starters_.icon)(*this);
}

void Suite::RunPainter()
{
    if (platform::findProgram(painterProgram).isEmpty()) {
        platform::messageBox(&shellWindow(), "Cannot find the Painter Application!", QMessageBox::Critical,
                             "Error");
        return;
    }
    unloadWelcomeScreen();
    platform::startProgram(painterProgram, "StartQB");

    // The shell may vanish only when there really is a tray icon to bring it back.
    loadTrayIcon();
    if (frmTray::isWanted() && frmTray::isSystemTrayAvailable())
        shellWindow().hide();
    else
        shellWindow().showMinimized();
}

void Suite::RunPlugins()
{
    if (PluginSwitch(&shellWindow(), Tool::Snapfern))
        shellWindow().showMinimized();
}

void Suite::editorClosed(Editor editor)
{
    ShellMenus& menus = shellWindow().menus();
    menus.markOpen(editor, false);
    if (menus.anEditorIsOpen())
        return;
    // With no editor left there is nothing to read soon.
    platform::releaseDecoderMemory();
    // One that the tray icon brought up earlier still has this editor's button disabled.
    unloadWelcomeScreen();
    showWelcomeScreen();
}

void Suite::showWelcomeScreen()
{
    FWhole& shell = shellWindow();
    if (shell.isHidden() || shell.isMinimized()) {
        shell.setWindowState(shell.windowState() & ~Qt::WindowMinimized);
        shell.show();
        shell.activateWindow();
    }

    if (!welcome_) {
        welcome_ = new FWel(*this);
        shell.addChild(welcome_);
        connect(welcome_, &ChildWindow::unloaded, this, [this] {
            welcome_ = nullptr;
            loadTrayIcon();
        });
    }
    welcome_->bringToFront();
    unloadTrayIcon();
}

void Suite::unloadWelcomeScreen()
{
    if (welcome_)
        welcome_->unload();
}

void Suite::loadTrayIcon()
{
    if (tray_ || !frmTray::isWanted())
        return;
    tray_ = new frmTray(session_, this);
    connect(tray_, &frmTray::restoreRequested, this, &Suite::showWelcomeScreen);
}

void Suite::unloadTrayIcon()
{
    if (!tray_)
        return;
    tray_->hide();
    tray_->deleteLater();
    tray_ = nullptr;
}

} // namespace shell
