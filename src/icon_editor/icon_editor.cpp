// The splash of the icon-making mode, and the checks that come before the editor's window.

#include "icon_editor/icon_editor.h"

#include "controls/image.h"
#include "controls/layout.h"
#include "controls/top_level_windows.h"
#include "icon_editor/model/icon_document.h"
#include "icon_editor/window/editor_window.h"
#include "platform/decoder/suite_side.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "shell/pictures.h"
#include "shell/shell_window.h"
#include "shell/suite.h"

#include <QScreen>

namespace icon_editor {
namespace {

using namespace std::chrono_literals;

bool require(QWidget& shell, bool met, const QString& need, const QString& setting)
{
    if (!met) {
        const QString text = "Icotrellis requires %1.\n\nPlease adjust your %2 and try again.";
        platform::messageBox(&shell, text.arg(need, setting), QMessageBox::Critical, "Icotrellis - Error");
    }
    return met;
}

bool CheckScreenSize(QWidget& shell)
{
    const QSize pixels = shell.screen()->size() * shell.screen()->devicePixelRatio();
    return require(shell, pixels.width() >= 640 && pixels.height() >= 480,
                   "a screen resolution of at least 640 x 480 pixels", "screen resolution");
}

bool CheckColorDepth(QWidget& shell)
{
    return require(shell, shell.screen()->depth() > 8, "at least high color mode", "color mode");
}

bool RunStartChecks(QWidget& shell)
{
    return CheckScreenSize(shell) && CheckColorDepth(shell);
}

void StartForm1(shell::Suite& suite)
{
    if (!RunStartChecks(suite.shellWindow())) {
        suite.editorClosed(shell::Editor::icon);
        suite.shellWindow().close();
        return;
    }
    // The suite keeps the document, and with it the history, from one opening of the window to the next.
    auto* icon = suite.findChild<IconDocument*>();
    (new Form1(suite, icon ? *icon : *new IconDocument(&suite)))->Load();
}

/// Deletes itself when its time is up.
class FGLLogo : public controls::SplashWindow {
public:
    explicit FGLLogo(shell::Suite& suite)
        : SplashWindow("FGLLogo", platform::twips(5745, 6615), &suite.shellWindow())
    {
        constexpr char logoFile[] = "GLlogo.skin";
        constexpr auto stay = 1s;

        if (!shell::requireLogoFile(parentWidget(), logoFile)) {
            setWindowFlag(Qt::WindowStaysOnTopHint, false);
            StartForm1(suite);
            QTimer::singleShot(stay, this, &QObject::deleteLater);
            return;
        }
        controls::setBackColour(*this, {156, 169, 116});
        controls::place<controls::Image>(this, "Image1", rect(), shell::programPicture(logoFile));
        connect(&fade_, &platform::SplashFade::finished, this, &QObject::deleteLater);
        // The editor's start may wait in a dialog for longer than the splash lives, so the suite runs it.
        QTimer::singleShot(stay, this, [this, &suite] {
            fade_.start();
            QTimer::singleShot(0, &suite, [&suite] { StartForm1(suite); });
        });
    }

private:
    platform::SplashFade fade_{*this};
};

} // namespace

void start(shell::Suite& suite)
{
    // So that the editor's first read need not wait for the decoder to start.
    platform::startDecoder();
    (new FGLLogo(suite))->show();
}

} // namespace icon_editor
