// Building menus whose every entry has a name.
#pragma once

#include <QMenu>

#include <functional>

namespace controls {

/// A menu that belongs to the owner but is not yet shown anywhere.
QMenu* makeMenu(QWidget* owner, const QString& name, const QString& caption = {});

QMenu* addSubmenu(QMenu* menu, const QString& name, const QString& caption = {});
QAction* addItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> command);
QAction* addSeparator(QMenu* menu, const QString& name);

} // namespace controls
