// Makes the dialogs as they are needed and chooses the one to run.

#include "effect_dialogs/effect_dialogs.h"

#include "effect_dialogs/echo_dialog.h"
#include "effect_dialogs/mixing_dialog.h"
#include "effect_dialogs/parameter_dialog.h"
#include "effect_dialogs/text_dialog.h"
#include "shell/session.h"

#include <optional>

namespace effect_dialogs {
namespace {

template <class Dialog>
Dialog& loaded(std::optional<Dialog>& dialog, const shell::Session& session)
{
    return dialog ? *dialog : dialog.emplace(session);
}

} // namespace

struct EffectDialogs::Windows {
    std::optional<ParameterDialog> FColor;
    std::optional<ParameterDialog> FColorEn;
    std::optional<FEcho> echo;
    std::optional<FPicture> mixing;
    std::optional<FText> text;
    /// The selection panel has no caption of its own: it takes the last one given, and this before any.
    QString parameterCaption = "颜色";

    ParameterDialog& parameters(const shell::Session& session)
    {
        ParameterDialog& dialog = loaded(session.isChinese() ? FColor : FColorEn, session);
        dialog.setWindowTitle(parameterCaption);
        return dialog;
    }
};

EffectDialogs::EffectDialogs(const shell::Session& session, QObject* parent)
    : QObject(parent), session_(session), windows_(std::make_unique<Windows>())
{
}

EffectDialogs::~EffectDialogs() = default;

void EffectDialogs::run(effects::EditState& state, const effects::Effect& effect, const QString& caption,
                        QPoint editorPosition)
{
    if (effect.dialog == effects::Dialog::FPicture) {
        FPicture& dialog = loaded(windows_->mixing, session_);
        dialog.setWindowTitle(caption);
        dialog.run(state, effect, editorPosition);
        return;
    }

    windows_->parameterCaption = caption;
    if (effect.dialog == effects::Dialog::FEcho)
        loaded(windows_->echo, session_).run(state);
    else
        windows_->parameters(session_).run(state, effect);
}

void EffectDialogs::adjustSelection(effects::EditState& state)
{
    windows_->parameters(session_).adjustSelection(state);
}

void EffectDialogs::addText(effects::EditState& state, TextPreview& preview)
{
    loaded(windows_->text, session_).run(state, preview);
}

} // namespace effect_dialogs
