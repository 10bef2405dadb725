#include "picture_editor/design/tile_table.h"

#include <initializer_list>

namespace picture_editor {
namespace {

using shell::Text;
using enum TileShape;

/// Tiles numbered on from `first`, for these items of one menu.
std::vector<TileEntry> tiles(int first, const char* menu, std::initializer_list<int> items)
{
    std::vector<TileEntry> entries;
    for (const int item : items)
        entries.push_back({first++, {menu, item}});
    return entries;
}

std::vector<TileEntry> followedBy(std::vector<TileEntry> entries, const TileEntry& last)
{
    entries.push_back(last);
    return entries;
}

std::vector<PageEntry> generalFilterPages()
{
    return {
        {0,
         3,
         {{1, {"mnuFilter", 0}},
          {2, {"mnuFilter", 3}},
          {3, {"mnuFilter", 1}, Wide, PopOutEntry{.number = 0, .firstTint = 0}},
          {4, {"mnuFilter", 5}},
          {5, {"mnuFilter", 7}},
          {6, {"mnuFilter", 10}},
          {7, {"mnuFilter", 12}}}},
        {1, 5,
         followedBy(tiles(8, "mnuFilter", {22, 14, 15, 16, 17, 19}),
                    {14, {"mnuFilter", 24}, Wide, PopOutEntry{.number = 1, .firstTint = 3}})},
    };
}

std::vector<PageEntry> specialFilterPages()
{
    return {
        {2, 7, tiles(15, "mnuSpFil", {0, 1, 2, 3, 4, 5, 6, 7})},
        {3, 9, tiles(23, "mnuSpFil", {8, 9, 10, 11, 12, 13, 14})},
    };
}

std::vector<PageEntry> effectPages()
{
    return {
        {4, 11, tiles(30, "mnuEff", {0, 1, 2, 3, 5, 6, 7, 8})},
        {5, 13, followedBy(tiles(38, "mnuEff", {9, 10, 11, 12, 13, 14}), {48, {"mnuEff", 20}, Wide})},
        {6, 15, tiles(44, "mnuEff", {15, 16, 17, 18})},
    };
}

std::vector<PageEntry> picturePages()
{
    return {{7, std::nullopt, tiles(49, "mnuPic", {0, 1, 3, 4, 5, 6})}};
}

std::vector<PageEntry> deformationPages()
{
    return {{8, std::nullopt, tiles(55, "mnuDef", {0, 2, 3, 5, 6, 7, 8, 10})}};
}

std::vector<PageEntry> mixingPages()
{
    return {
        {9, 17, tiles(63, "mnuMix", {0, 1, 2, 3, 4, 5, 6, 8})},
        {10, 19, tiles(71, "mnuMix", {9})},
    };
}

std::vector<PageEntry> colourPages()
{
    return {{11,
             std::nullopt,
             {{72, {"mnuCol", 0}, Row},
              {73, {"mnuCol", 2}, Row},
              {74, {"mnuCol", 4}, Row},
              {75, {"mnuCol", 6}},
              {76, {"mnuCol", 7}},
              {77, {"mnuCol", 9}},
              {78, {"mnuCol", 13}},
              {79, {"mnuCol", 11}, Row}}}};
}

} // namespace

const std::vector<CategoryEntry>& designCategories()
{
    static const std::vector<CategoryEntry> categories = {
        {0, 0, Text::filtersMenu, "一般滤镜", "design/category_filters", true, generalFilterPages()},
        {1, 1, Text::specialFiltersMenu, "特殊滤镜", "design/category_special", true, specialFilterPages()},
        {2, 2, Text::effectsMenu, "修饰", "design/category_effects", true, effectPages()},
        {4, 4, Text::pictureMenu, "图片", "design/category_picture", true, picturePages()},
        {3, 3, Text::deformationMenu, "变形", "design/category_deformation", true, deformationPages()},
        {5, 6, Text::colorMenu, "颜色", "design/category_colour", false, colourPages()},
        {6, 5, Text::mixingMenu, "填充", "design/category_mixing", true, mixingPages()},
    };
    return categories;
}

} // namespace picture_editor
