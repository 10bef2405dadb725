// A suite whose editors are plain windows, so that the shell can be tested alone.
#pragma once

#include "platform/settings.h"
#include "shell/child_window.h"
#include "shell/shell_window.h"
#include "shell/suite.h"
#include "support/widgets.h"

namespace support {

class PlainEditor : public shell::ChildWindow {
public:
    PlainEditor(shell::Suite& suite, shell::Editor editor, const QString& name) : ChildWindow(name, name)
    {
        addMenu("menu", name + " menu");
        connect(this, &ChildWindow::unloaded, &suite, [&suite, editor] { suite.editorClosed(editor); });
        suite.shellWindow().addChild(this);
        bringToFront();
    }

    bool QueryUnload() override
    {
        ++asked;
        return mayClose;
    }

    bool mayClose = true;
    int asked = 0;
};

struct RunningSuite {
    explicit RunningSuite(const QString& language = "EN", const QString& modeArgument = {},
                          const shell::ServerOptions& serverOptions = {})
        : suite(modeArgument,
                {[](shell::Suite& s) { new PlainEditor(s, shell::Editor::picture, "picture"); },
                 [](shell::Suite& s) { new PlainEditor(s, shell::Editor::icon, "icon"); }},
                serverOptions)
    {
        platform::savePreference("Lang", language);
        suite.session().readSettings();
        QObject::connect(&suite, &shell::Suite::finished, [this] { finished = true; });
    }

    /// Skips the splash.
    QWidget& welcome()
    {
        suite.showWelcomeScreen();
        return awaitWindow("FWel");
    }

    bool finished = false;
    shell::Suite suite;
};

} // namespace support
