// A seeded random walk over the real windows. LUMQUIST_WALK_STEPS and LUMQUIST_WALK_SEED make it longer or
// another.

#include "icon_editor/icon_editor.h"
#include "kelvatro/random_user.h"
#include "picture_editor/picture_editor.h"
#include "platform/folders.h"
#include "shell/suite.h"
#include "support/widgets.h"

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QMdiSubWindow>

#include <gmock/gmock.h>

#include <set>

namespace {

using namespace support;

int setting(const char* variable, int otherwise)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : otherwise;
}

QStringList makeFiles()
{
    QStringList files{writeFile(homePath("damaged.bmp"), "BM and no more")};
    const std::pair<const char*, const char*> pictures[] = {{"photo.jpg", "160x120"},
                                                            {"wide.bmp", "900x3"},
                                                            {"dot.gif", "1x1"},
                                                            {"图标.ico", "32x32"},
                                                            {"small.bmp", "20x31"}};
    for (const auto& [name, size] : pictures) {
        files << homePath(name);
        runTool("convert", {"-size", size, "gradient:orange-navy", files.back()});
    }
    runTool("convert", {homePath("图标.ico"), homePath("frame.png")});
    runTool("icotool", {"--create", "--cursor", "--output", files.emplace_back(homePath("arrow.cur")),
                        homePath("frame.png")});
    return files;
}

/// Takes a step whenever the program has nothing to do, which is also the case inside its modal dialogs.
class Walk : public QObject {
public:
    Walk(unsigned seed, int steps) : user_(seed, makeFiles()), stepsLeft_(steps)
    {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (!std::exchange(stepDue_, true))
                QTimer::singleShot(isWaiting() ? waitMs : 0, this, &Walk::step);
        });
    }

    /// Starts the program again each time that it ends, until the steps are used up.
    void run()
    {
        while (stepsLeft_ > 0) {
            const QStringList arguments{
                "", "qv", "qv", "qm", "qb", "/open " + homePath("photo.jpg"), "/open 图标.ico"};
            shell::Suite suite(user_.anyOf(arguments), {picture_editor::start, icon_editor::start});
            connect(&suite, &shell::Suite::finished, &program_, &QEventLoop::quit);
            QTimer::singleShot(0, &suite, &shell::Suite::Main);
            program_.exec();
        }
    }

    const std::set<QString>& windowsMet() const { return windowsMet_; }

private:
    static constexpr int waitMs = 40;

    /// Steps are not to be used up on a splash or a fade, though some fall on them.
    static bool isWaiting()
    {
        return std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* window) {
            return window->isVisible() &&
                   (window->inherits("controls::SplashWindow") || window->windowOpacity() < 1);
        });
    }

    void step()
    {
        stepDue_ = false;
        // The last steps go on until no dialog is left in the way.
        if (--stepsLeft_ < 0 && !QApplication::activeModalWidget() && !QApplication::activePopupWidget())
            return program_.quit();

        if (stepsLeft_ % 1000 == 0)
            std::cout << stepsLeft_ << " steps to go" << std::endl;
        noteWindows();
        if (user_.oneIn(300))
            QApplication::clipboard()->setImage(QImage(homePath(user_.oneIn(2) ? "photo.jpg" : "small.bmp")));
        user_.step();
    }

    void noteWindows()
    {
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window->windowType() == Qt::Popup)
                continue;
            windowsMet_.insert(window->objectName());
            for (const auto* child : window->findChildren<QMdiSubWindow*>())
                windowsMet_.insert(child->objectName());
        }
    }

    RandomUser user_;
    int stepsLeft_;
    bool stepDue_ = false;
    QEventLoop program_;
    std::set<QString> windowsMet_;
};

TEST(RandomWalk, NeitherCrashesNorHangsNorWarns)
{
    qputenv("LUMQUIST_SITE", "http://127.0.0.1/");
    for (const char* program : {"Kelvatro", "fix", "plugin.exe", "Dravolin.exe"})
        writeStandIn(platform::programFile(program));

    Walk walk(setting("LUMQUIST_WALK_SEED", 1), setting("LUMQUIST_WALK_STEPS", 2000));
    walk.run();

    std::cout << "Windows met: "
              << testing::PrintToString(
                     QStringList(walk.windowsMet().begin(), walk.windowsMet().end()).join(' '))
              << '\n';
    EXPECT_THAT(walk.windowsMet(), testing::Contains("FWhole"));
}

} // namespace
