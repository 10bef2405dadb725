#include "picture_editor/effect_menus.h"

#include "controls/layout.h"
#include "controls/menus.h"
#include "effects/patterns/effect_catalogue.h"
#include "picture_editor/captions.h"

#include <algorithm>
#include <optional>

namespace picture_editor {
namespace {

using shell::Text;
using Run = std::function<void(const effects::Effect&)>;

/// The numbered items of one menu. One that has neither an effect nor a submenu is a separator.
struct ItemArray {
    const char* menu;
    const char* name;
    int count;
    /// Without it the items are the channel orders, which read the same in every language.
    std::optional<Text> firstCaption;
    std::optional<Text> dialogCaption = {};
};

constexpr ItemArray itemArrays[] = {
    {"mnuPicture", "mnuPic", 7, Text::pictureItems},
    {"mnuColors", "mnuCol", 14, Text::colorItems, Text::colorTitle},
    {"mnuCol(2)", "mnuKill", 3, Text::killItems},
    {"mnuCol(4)", "mnuSwap", 5, std::nullopt},
    {"mnuCol(11)", "mnuInv", 3, Text::invertItems},
    {"mnuFilters", "mnuFilter", 27, Text::filterItems, Text::filtersTitle},
    {"mnuFilter(1)", "mnuEmbossSpecial", 3, Text::embossSpecialItems},
    {"mnuFilter(22)", "mnuBW", 4, Text::blackAndWhiteItems},
    {"mnuFilter(24)", "mnuSoft", 5, Text::softItems},
    {"mnuFilter(26)", "mnuHard", 4, Text::hardItems},
    {"mnuSpecialFilters", "mnuSpFil", 15, Text::specialFilterItems},
    {"mnuEffects", "mnuEff", 21, Text::effectItems, Text::effectsTitle},
    {"mnuEff(20)", "mnuBorder", 10, Text::borderItems},
    {"mnuMixing", "mnuMix", 10, Text::mixItems, Text::mixColorTitle},
    {"mnuDeformation", "mnuDef", 11, Text::deformationItems, Text::deformationTitle},
    {"mnuEdges", "mnuEdge", 3, Text::edgeItems},
    {"mnuEdge(2)", "mnuPEdge", 21, Text::partEdgeItems},
};

constexpr std::pair<const char*, Text> menuBar[] = {
    {"mnuPicture", Text::pictureMenu},         {"mnuColors", Text::colorMenu},
    {"mnuFilters", Text::filtersMenu},         {"mnuSpecialFilters", Text::specialFiltersMenu},
    {"mnuEffects", Text::effectsMenu},         {"mnuMixing", Text::mixingMenu},
    {"mnuDeformation", Text::deformationMenu}, {"mnuEdges", Text::edgesMenu},
};

constexpr const char* channelOrders[] = {"RGB --> BGR", "RGB --> BRG", "RGB --> GBR", "RGB --> GRB",
                                         "RGB --> RBG"};

constexpr std::pair<const char*, Qt::Key> shortcuts[] = {
    {"mnuCol(0)", Qt::Key_F2}, {"mnuCol(6)", Qt::Key_F3}, {"mnuCol(7)", Qt::Key_F4}};

/// The array whose menu, or whose name, is the given one; null when there is none.
const ItemArray* findArray(const char* ItemArray::*field, const QString& value)
{
    const auto* found =
        std::ranges::find_if(itemArrays, [&](const ItemArray& items) { return items.*field == value; });
    return found == std::end(itemArrays) ? nullptr : found;
}

void fill(QMenu* menu, const Captions& captions, const Run& run)
{
    const ItemArray& items = *findArray(&ItemArray::menu, menu->objectName());
    for (int index = 0; index < items.count; ++index) {
        const QString name = controls::indexed(items.name, index);
        QAction* item = nullptr;
        if (const effects::Effect* effect = effects::findEffect(name)) {
            item = controls::addItem(menu, name, {}, [run, effect] { run(*effect); });
        } else if (findArray(&ItemArray::menu, name)) {
            QMenu* submenu = controls::addSubmenu(menu, name);
            fill(submenu, captions, run);
            item = submenu->menuAction();
        } else {
            controls::addSeparator(menu, name);
            continue;
        }

        if (items.firstCaption)
            captions.bind(item, name == "mnuBW(3)" ? Text::greyScale : *items.firstCaption + index);
        else
            item->setText(channelOrders[index]);
        for (const auto& [owner, key] : shortcuts) {
            if (name == owner)
                item->setShortcut(key);
        }
    }
}

} // namespace

void addEffectMenus(const Captions& captions, const std::function<QMenu*(const QString& name)>& addMenu,
                    const Run& run)
{
    for (const auto& [name, caption] : menuBar) {
        QMenu* menu = addMenu(name);
        captions.bind(menu->menuAction(), caption);
        fill(menu, captions, run);
    }
}

QString dialogCaption(const effects::Effect& effect, const shell::Session& session)
{
    if (effect.dialog == effects::Dialog::FPicture)
        return session.lgT[Text::mixPictureTitle];
    // Of the menus that open dialogs, only that of the borders has no caption in the text table.
    const std::optional<Text> caption = findArray(&ItemArray::name, effect.item.array)->dialogCaption;
    return caption ? session.lgT[*caption] : "Effect - Borders";
}

} // namespace picture_editor
