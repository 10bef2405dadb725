// What outlasts an editor window: the choices made in the dialogs, and the place in the random sequence.
#pragma once

#include "effect_dialogs/effect_dialogs.h"
#include "effects/engine/random_sequence.h"
#include "shell/suite.h"

#include <QObject>

#include <memory>

namespace picture_editor {

class LastingParts : public QObject {
    Q_OBJECT

public:
    /// The suite owns them, from the first call on.
    static LastingParts& of(shell::Suite& suite)
    {
        auto* parts = suite.findChild<LastingParts*>();
        return parts ? *parts : *new LastingParts(suite);
    }

    effect_dialogs::EffectDialogs dialogs;
    const std::shared_ptr<effects::RandomSequence> random = std::make_shared<effects::RandomSequence>();

private:
    explicit LastingParts(shell::Suite& suite) : QObject(&suite), dialogs(suite.session()) {}
};

} // namespace picture_editor
