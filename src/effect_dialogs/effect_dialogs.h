// The picture editor's way to every dialog that asks for an effect's values.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>

namespace effects {
class EditState;
struct Effect;
} // namespace effects

namespace shell {
struct Session;
}

namespace effect_dialogs {

class TextPreview;

/// Makes each dialog at its first use and keeps it, with the colours, font and folder chosen in it. As it
/// holds on to no editor between calls, one object can serve for the whole run.
///
/// Every call is modal. What a dialog does to picture, selection and history, and the progress of its
/// previews, reach the editor through the signals of the edit state.
class EffectDialogs : public QObject {
    Q_OBJECT

public:
    explicit EffectDialogs(const shell::Session& session, QObject* parent = nullptr);
    ~EffectDialogs() override;

    /// Runs the dialog that the effect's row names, under the caption of its menu. The echo dialog has a
    /// caption of its own, and the mixing dialog places itself by the editor window's place inside the shell.
    void run(effects::EditState& state, const effects::Effect& effect, const QString& caption,
             QPoint editorPosition);

    /// Runs the panel that moves and sizes the selection, under the caption that was last given.
    void adjustSelection(effects::EditState& state);

    void addText(effects::EditState& state, TextPreview& preview);

private:
    struct Windows;

    const shell::Session& session_;
    std::unique_ptr<Windows> windows_;
};

} // namespace effect_dialogs
