#include "picture_editor/picture_editor.h"

#include "controls/image.h"
#include "controls/layout.h"
#include "controls/top_level_windows.h"
#include "picture_editor/editor_window.h"
#include "platform/artwork.h"
#include "platform/decoder/suite_side.h"
#include "platform/twips.h"
#include "platform/windows.h"
#include "shell/shell_window.h"
#include "shell/suite.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace picture_editor {
namespace {

using namespace std::chrono_literals;

constexpr auto splashTime = 1200ms;
constexpr QColor splashEdge(11, 60, 111);

class FAbout : public controls::SplashWindow {
public:
    explicit FAbout(QWidget* parent) : SplashWindow("FAbout", platform::twips(6870, 3825), parent)
    {
        const QPixmap picture = platform::artwork("picture_editor/splash");
        controls::setBackColour(*this, splashEdge);
        controls::place<controls::Image>(this, "Image1", rect(), picture);
        platform::applyColourKey(*this, picture.toImage());
    }
};

} // namespace

void start(shell::Suite& suite)
{
    // The editor's first read, its background's or the user's, then need not wait for the decoder to start.
    platform::startDecoder();
    auto* splash = new FAbout(&suite.shellWindow());
    splash->show();
    QTimer::singleShot(splashTime, &suite, [&suite, splash] {
        const QPointer<FMain> editor = new FMain(suite);
        delete splash;
        // The shell may have been closed while the editor read the user's background. That close, held back
        // with the rest of the input meanwhile, goes to the shell before the start guide would shut it off.
        QCoreApplication::processEvents();
        if (editor && !editor->isUnloaded() && suite.shellWindow().isVisible())
            editor->finishLoading();
    });
}

} // namespace picture_editor
