// The dialog of the text tool, and the other words that tools have with the user.
#pragma once

#include "icon_editor/tools/tool.h"

class QWidget;

namespace shell {
struct Session;
}

namespace icon_editor {

class WindowPrompts final : public Prompts {
public:
    WindowPrompts(const shell::Session& session, QWidget& window) : session_(session), window_(window) {}

    /// Runs `Form4`, which opens as it was last left unless its close box ended it.
    std::optional<Lettering> askForText(QRgb colour) override;

    void explainSelecting() override;

private:
    const shell::Session& session_;
    QWidget& window_;
    std::optional<Lettering> last_;
};

} // namespace icon_editor
