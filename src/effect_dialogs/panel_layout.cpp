// The places of the panels in both languages, and the columns that they share.

#include "effect_dialogs/panel_layout.h"

#include "controls/layout.h"
#include "effect_dialogs/dialog_controls.h"
#include "platform/twips.h"

#include <QGroupBox>

#include <map>

namespace effect_dialogs {
namespace {

constexpr int headingHeight = 15;
constexpr int footHeight = 4;
constexpr int lineHeight = 16;

/// In twips.
int panelHeight(int effectType, bool chinese)
{
    // Each entry holds from its effect type up to the next entry's.
    static const std::map<int, int> heights = {
        {0, 1410},  {1, 870},  {8, 1185},  {12, 1365}, {20, 1905}, {26, 1320}, {28, 1725}, {32, 1320},
        {33, 1725}, {35, 960}, {36, 1725}, {38, 1410}, {42, 735},  {44, 1095}, {48, 1995}, {49, 1005}};
    return chinese && effectType == 39 ? 1530 : std::prev(heights.upper_bound(effectType))->second;
}

/// In twips.
int panelTop(int effectType, bool chinese)
{
    static const std::map<int, int> chineseTops = {{0, 120},  {16, 240}, {17, 120}, {36, 240}, {37, 120},
                                                   {43, 240}, {44, 120}, {48, 0},   {49, 120}};
    static const std::map<int, int> englishTops = {{0, 135}, {41, 120}, {42, 450}, {48, 45}, {49, 585}};
    return std::prev((chinese ? chineseTops : englishTops).upper_bound(effectType))->second;
}

QString chineseCaption(int effectType)
{
    static const QHash<int, QString> captions = {{38, "方形渐变 1"}, {39, "方形渐变2"}, {42, "马赛克"}};
    return captions.value(effectType);
}

} // namespace

QWidget* addPanelFrame(QWidget* dialog, int effectType, const QString& englishCaption, bool chinese)
{
    const QRect area = platform::twips(chinese ? 120 : 135, panelTop(effectType, chinese), 3645,
                                       panelHeight(effectType, chinese));
    QWidget* frame = addFrame(dialog, controls::indexed("Frame1", effectType), area,
                              chinese ? chineseCaption(effectType) : englishCaption);
    frame->hide();
    return frame;
}

PanelRows::PanelRows(QWidget* panel, int count)
    : panel_(panel), pitch_((panel->height() - headingHeight - footHeight) / count)
{
}

QRect PanelRows::at(int left, QSize size) const
{
    return {QPoint(left, headingHeight + row_ * pitch_ + (pitch_ - size.height()) / 2), size};
}

QRect PanelRows::caption() const
{
    return at(captionLeft, {controlLeft - captionLeft, lineHeight});
}

QRect PanelRows::whole() const
{
    return at(captionLeft, {right - captionLeft, lineHeight});
}

ParameterSlider* PanelRows::addSlider(const effects::Slider& parameter, const QString& captionName,
                                      const QString& text)
{
    constexpr QSize bar(106, 14);
    constexpr QSize readout = platform::twips(555, 240);

    addCaption(panel_, captionName, caption(), text);
    auto* slider = new ParameterSlider(parameter, at(controlLeft, bar), atRight(readout), panel_);
    slider->setAccessibleName(text);
    next();
    return slider;
}

} // namespace effect_dialogs
