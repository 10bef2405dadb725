// The eight menus from Picture to Edges, made from the effect catalogue.
#pragma once

#include <QString>

#include <functional>

class QMenu;

namespace effects {
struct Effect;
}

namespace shell {
struct Session;
}

namespace picture_editor {

class Captions;

/// Captions and fills the menus, which it gets from `addMenu` in the order of the menu bar. A chosen item
/// hands its effect to `run`.
void addEffectMenus(const Captions& captions, const std::function<QMenu*(const QString& name)>& addMenu,
                    const std::function<void(const effects::Effect&)>& run);

/// The caption of the dialog that asks for the effect's values, which goes by the effect's menu.
QString dialogCaption(const effects::Effect& effect, const shell::Session& session);

} // namespace picture_editor
