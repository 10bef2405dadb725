#include "controls/menus.h"

namespace controls {

QMenu* makeMenu(QWidget* owner, const QString& name, const QString& caption)
{
    auto* menu = new QMenu(caption, owner);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QMenu* addSubmenu(QMenu* menu, const QString& name, const QString& caption)
{
    QMenu* submenu = makeMenu(menu, name, caption);
    menu->addMenu(submenu);
    return submenu;
}

QAction* addItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> command)
{
    QAction* item = menu->addAction(caption, menu, std::move(command));
    item->setObjectName(name);
    return item;
}

QAction* addSeparator(QMenu* menu, const QString& name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}

} // namespace controls
