// The rows of the effect catalogue.

#include "effects/patterns/effect_catalogue.h"

#include "effects/engine/blur.h"
#include "effects/engine/colour_effects.h"
#include "effects/engine/colour_styles.h"
#include "effects/engine/flips.h"
#include "effects/engine/grain_filters.h"
#include "effects/engine/relief_filters.h"
#include "effects/engine/sharpen.h"
#include "effects/engine/special_filters.h"
#include "effects/patterns/blinds.h"
#include "effects/patterns/borders.h"
#include "effects/patterns/catalogue_controls.h"
#include "effects/patterns/catalogue_rows.h"
#include "effects/patterns/deformations.h"
#include "effects/patterns/fills.h"
#include "effects/patterns/gradient_edges.h"
#include "effects/patterns/line_patterns.h"
#include "effects/patterns/mood_filters.h"
#include "effects/patterns/waves.h"

#include <algorithm>

namespace effects {
namespace {

using namespace rows;

void brighten(Edit& edit, Edges edges, int percentage)
{
    AdjustColor(edit, edges, percentage, percentage, percentage);
}

void blow(Edit& edit, Edges edges, int strength)
{
    BlowPicture(edit, edges, wind.maximum + 1 - strength);
}

void befog(Edit& edit, Edges edges, int strength)
{
    AddFog(edit, edges, 15 * strength);
}

Effect flip(ControlName item, void (*procedure)(Edit&))
{
    return row({.item = item, .opening = Opening::Silent}, procedure);
}

// The six panels have the same controls, numbered on from the first panel's.
Effect waveLines(ControlName item, int EffectType, const char* caption,
                 decltype(AddHorizontalWaveLines)& procedure, int nth, Swing swing)
{
    return opening(Opening::ProgressOnly,
                   panel(item, EffectType, caption, procedure, lineAlpha(8 + nth), lineWaves(nth),
                         lineSwing(16 + nth), lineColour(8 + nth), waveGap(nth), swing));
}

Effect fade(ControlName item, const std::vector<EdgeFade>& fades)
{
    return row({.item = item}, fadeEdges, fades);
}

std::vector<Effect> allRows()
{
    return {
        flip({"mnuPic", 0}, FlipPictureX),
        flip({"mnuPic", 1}, FlipPictureY),
        flip({"mnuPic", 3}, MirrorX),
        flip({"mnuPic", 4}, MirrorXReversed),
        flip({"mnuPic", 5}, MirrorY),
        flip({"mnuPic", 6}, MirrorYReversed),

        panel({"mnuCol", 0}, 0, "Adjust Colors", AdjustColor, selection, redShare(0), greenShare(1),
              blueShare(2)),
        direct({"mnuKill", 0}, KillComponent, Component::Red),
        direct({"mnuKill", 1}, KillComponent, Component::Green),
        direct({"mnuKill", 2}, KillComponent, Component::Blue),
        direct({"mnuSwap", 0}, SwapComponent, Order::BGR),
        direct({"mnuSwap", 1}, SwapComponent, Order::BRG),
        direct({"mnuSwap", 2}, SwapComponent, Order::GBR),
        direct({"mnuSwap", 3}, SwapComponent, Order::GRB),
        direct({"mnuSwap", 4}, SwapComponent, Order::RBG),
        panel({"mnuCol", 6}, 1, "Adjust Brightness", brighten, selection, brightness(3)),
        panel({"mnuCol", 7}, 3, "Adjust Contrast", AdjustContrast, selection, contrast(4)),
        direct({"mnuCol", 9}, ApplyPhotonegative),
        direct({"mnuInv", 0}, InvertComponent, Component::Red),
        direct({"mnuInv", 1}, InvertComponent, Component::Green),
        direct({"mnuInv", 2}, InvertComponent, Component::Blue),
        direct({"mnuCol", 13}, ApplyGreyscale),

        direct({"mnuFilter", 0}, ApplyEmboss),
        direct({"mnuEmbossSpecial", 0}, HoldRed),
        direct({"mnuEmbossSpecial", 1}, HoldGreen),
        direct({"mnuEmbossSpecial", 2}, HoldBlue),
        direct({"mnuFilter", 3}, ApplyEngrave),
        direct({"mnuFilter", 5}, ApplyNeon),
        direct({"mnuFilter", 7}, BlurPicture),
        direct({"mnuFilter", 8}, BlurPictureMore),
        direct({"mnuFilter", 10}, SharpenPicture),
        panel({"mnuFilter", 12}, 4, "Adjust diffusing", DiffusePicture, selection, grain(0)),
        panel({"mnuFilter", 14}, 5, "Adjust eroding", ErodePicture, selection, grain(1)),
        panel({"mnuFilter", 15}, 6, "Adjust blowing", blow, selection, wind(2)),
        panel({"mnuFilter", 16}, 7, "Adjust fog", befog, selection, fog(3)),
        direct({"mnuFilter", 17}, AddNoise),
        direct({"mnuFilter", 19}, FreezePicture, 1.1f),
        direct({"mnuFilter", 20}, FreezePicture, 1.5f),
        direct({"mnuBW", 0}, ApplyBlackAndWhite, 200),
        direct({"mnuBW", 1}, ApplyBlackAndWhite, 150),
        direct({"mnuBW", 2}, ApplyBlackAndWhite, 100),
        // This item takes a snapshot and then hands over to mnuCol(13), which takes another.
        row({.item = {"mnuBW", 3}, .undoSteps = 2}, ApplyGreyscale, selection),
        direct({"mnuSoft", 0}, ApplyColorStyle, ColourStyle::SoftRed),
        direct({"mnuSoft", 1}, ApplyColorStyle, ColourStyle::SoftGreen),
        direct({"mnuSoft", 2}, ApplyColorStyle, ColourStyle::SoftOrange),
        direct({"mnuSoft", 3}, ApplyColorStyle, ColourStyle::SoftYellow),
        direct({"mnuSoft", 4}, ApplyColorStyle, ColourStyle::SoftPurple),
        direct({"mnuHard", 0}, ApplyColorStyle, ColourStyle::HardRed),
        direct({"mnuHard", 1}, ApplyColorStyle, ColourStyle::HardGreen),
        direct({"mnuHard", 2}, ApplyColorStyle, ColourStyle::HardBlue),
        direct({"mnuHard", 3}, ApplyColorStyle, ColourStyle::HardYellow),

        direct({"mnuSpFil", 0}, ApplyBrown, 128),
        direct({"mnuSpFil", 1}, ApplyBrown, 256),
        direct({"mnuSpFil", 2}, ApplyLiquid),
        direct({"mnuSpFil", 3}, ApplyYellow),
        direct({"mnuSpFil", 4}, ApplyCharcoal),
        direct({"mnuSpFil", 5}, ApplyDarkMoon),
        direct({"mnuSpFil", 6}, ApplyTotalEclipse),
        direct({"mnuSpFil", 7}, ApplyPurpleRain),
        direct({"mnuSpFil", 8}, ApplySpooky),
        direct({"mnuSpFil", 9}, ApplyUnreal),
        direct({"mnuSpFil", 10}, ApplyFlame),
        direct({"mnuSpFil", 11}, ApplyAquarel),
        direct({"mnuSpFil", 12}, ApplyColorStyle, ColourStyle::Spotted),
        direct({"mnuSpFil", 13}, ApplyColorStyle, ColourStyle::Retro),
        direct({"mnuSpFil", 14}, ApplyColorStyle, ColourStyle::WetPaper),

        panel({"mnuEff", 0}, 8, "Horizontal blinds", AddHorizontalBlinds, selection, slat(4),
              reverse("Check2")),
        panel({"mnuEff", 1}, 9, "Vertical blinds", AddVerticalBlinds, selection, slat(5), reverse("Check1")),
        panel({"mnuEff", 2}, 10, "Bumped horizontal blinds", AddBumpedHorizontalBlinds, selection,
              bumpedSlat(6)),
        panel({"mnuEff", 3}, 11, "Bumped vertical blinds", AddBumpedVerticalBlinds, selection, bumpedSlat(7)),
        panel({"mnuEff", 5}, 12, "Add horizontal lines", AddHorizontalLines, selection, lineGap(8),
              lineAlpha(0), lineColour(0)),
        panel({"mnuEff", 6}, 13, "Add vertical lines", AddVerticalLines, selection, lineGap(9), lineAlpha(1),
              lineColour(1)),
        panel({"mnuEff", 7}, 14, "Add squares", AddSquares, selection, patternGap(10), lineAlpha(2),
              lineColour(2)),
        panel({"mnuEff", 8}, 15, "Add boxes", AddBoxes, patternGap(11), lineAlpha(3), lineColour(3)),
        panel({"mnuEff", 9}, 16, "Add circles", AddCircles, patternGap(12), lineAlpha(4), lineColour(4)),
        panel({"mnuEff", 10}, 17, "Add diagonal right lines", AddDiagonalRightLines, patternGap(13),
              lineAlpha(5), lineColour(5)),
        panel({"mnuEff", 11}, 18, "Add diagonal left lines", AddDiagonalLeftLines, patternGap(14),
              lineAlpha(6), lineColour(6)),
        panel({"mnuEff", 12}, 19, "Add crossed lines", AddCrossedLines, patternGap(15), lineAlpha(7),
              lineColour(7)),
        waveLines({"mnuEff", 13}, 20, "Add horizontal wave lines", AddHorizontalWaveLines, 0, Swing::Plain),
        waveLines({"mnuEff", 14}, 21, "Add vertical wave lines", AddVerticalWaveLines, 1, Swing::Plain),
        waveLines({"mnuEff", 15}, 22, "Add abs horizontal wave lines", AddHorizontalWaveLines, 2,
                  Swing::Absolute),
        waveLines({"mnuEff", 16}, 23, "Add abs vertical wave lines", AddVerticalWaveLines, 3,
                  Swing::Absolute),
        waveLines({"mnuEff", 17}, 24, "Abs hor. wave lines reversed", AddHorizontalWaveLines, 4,
                  Swing::AbsoluteReversed),
        waveLines({"mnuEff", 18}, 25, "Abs vert. wave lines reversed", AddVerticalWaveLines, 5,
                  Swing::AbsoluteReversed),

        panel({"mnuBorder", 0}, 26, "Solid border", AddSolidBorder, borderWidth(0), alpha(0),
              borderColour(14), Fit::Covered),
        panel({"mnuBorder", 1}, 27, "Solid border reduced", AddSolidBorder, borderWidth(1), alpha(1),
              borderColour(15), Fit::Reduced),
        panel({"mnuBorder", 2}, 28, "Gradient border 1", AddGradientBorder1, borderWidth(2), alpha(2),
              gradient(0), Fit::Covered),
        panel({"mnuBorder", 3}, 29, "Gradient border 1 reduced", AddGradientBorder1, borderWidth(3), alpha(3),
              gradient(1), Fit::Reduced),
        panel({"mnuBorder", 4}, 30, "Gradient border 2", AddGradientBorder2, borderWidth(4), alpha(4),
              gradient(2), Fit::Covered),
        panel({"mnuBorder", 5}, 31, "Gradient border 2 reduced", AddGradientBorder2, borderWidth(5), alpha(5),
              gradient(3), Fit::Reduced),
        panel({"mnuBorder", 7}, 32, "Solid circular border", AddSolidCircularBorder, borderWidth(6), alpha(6),
              borderColour(16)),
        panel({"mnuBorder", 8}, 33, "Gradient circular border 1", AddGradientCircularBorder1, borderWidth(7),
              alpha(7), gradient(4)),
        panel({"mnuBorder", 9}, 34, "Gradient circular border 2", AddGradientCircularBorder2, borderWidth(8),
              alpha(8), gradient(5)),

        panel({"mnuMix", 0}, 35, "Solid color", MixWithSolidColor, alpha(9), mixColour(17)),
        panel({"mnuMix", 1}, 36, "Gradient color 1", MixWithGradient1, alpha(10), gradient(6), vertical(0)),
        panel({"mnuMix", 2}, 37, "Gradient color 2", MixWithGradient2, alpha(11), gradient(7), vertical(1)),
        panel({"mnuMix", 3}, 38, "Box gradient 1", MixWithBoxGradient1, alpha(12), gradient(8)),
        panel({"mnuMix", 4}, 39, "Box gradient 2", MixWithBoxGradient2, alpha(13), gradient(9)),
        panel({"mnuMix", 5}, 40, "Circular gradient 1", MixWithCircularGradient1, alpha(14), gradient(10)),
        panel({"mnuMix", 6}, 41, "Circular gradient 2", MixWithCircularGradient2, alpha(15), gradient(11)),
        row({.item = {"mnuMix", 8}, .dialog = Dialog::FPicture, .panel = 0}, MixWithPicture, pictureAlpha(0),
            sourcePicture, stretch),
        row({.item = {"mnuMix", 9}, .dialog = Dialog::FPicture, .panel = 1}, MixWithPattern, pictureAlpha(1),
            sourcePicture),

        row({.item = {"mnuDef", 0}, .dialog = Dialog::FEcho, .opening = Opening::Painting}, EchoPicture,
            echoCopies, echoReduction, echoOffsetX, echoOffsetY, phasing),
        panel({"mnuDef", 2}, 42, "Mozaic", ApplyMozaic, selection, blockSize(0)),
        panel({"mnuDef", 3}, 43, "Blurred mozaic", ApplyBlurredMozaic, selection, blockSize(1)),
        panel({"mnuDef", 5}, 44, "Wave X", ApplyWaveX, amplitude(0), waves(0), Swing::Plain),
        panel({"mnuDef", 6}, 45, "Absolute wave X", ApplyWaveX, amplitude(1), waves(1), Swing::Absolute),
        panel({"mnuDef", 7}, 46, "Wave Y", ApplyWaveY, amplitude(2), waves(2), Swing::Plain),
        panel({"mnuDef", 8}, 47, "Absolute wave Y", ApplyWaveY, amplitude(3), waves(3), Swing::Absolute),
        opening(Opening::Painting,
                panel({"mnuDef", 10}, 49, "Tile picture", TilePicture, tileColumns(6), tileRows(7))),

        fade({"mnuEdge", 0}, {IncreaseEdgeLeft1, IncreaseEdgeRight1, IncreaseEdgeTop1, IncreaseEdgeBottom1}),
        fade({"mnuEdge", 1}, {IncreaseEdgeLeft2, IncreaseEdgeRight2, IncreaseEdgeTop2, IncreaseEdgeBottom2}),
        fade({"mnuPEdge", 0}, {IncreaseEdgeLeft1}),
        fade({"mnuPEdge", 1}, {IncreaseEdgeLeft2}),
        fade({"mnuPEdge", 2}, {IncreaseEdgeLeft3}),
        fade({"mnuPEdge", 4}, {IncreaseEdgeRight1}),
        fade({"mnuPEdge", 5}, {IncreaseEdgeRight2}),
        fade({"mnuPEdge", 6}, {IncreaseEdgeRight3}),
        fade({"mnuPEdge", 8}, {IncreaseEdgeTop1}),
        fade({"mnuPEdge", 9}, {IncreaseEdgeTop2}),
        fade({"mnuPEdge", 10}, {IncreaseEdgeTop3}),
        fade({"mnuPEdge", 12}, {IncreaseEdgeBottom1}),
        fade({"mnuPEdge", 13}, {IncreaseEdgeBottom2}),
        fade({"mnuPEdge", 14}, {IncreaseEdgeBottom3}),
        fade({"mnuPEdge", 16}, {IncreaseEdgeLeft1, IncreaseEdgeRight1}),
        fade({"mnuPEdge", 17}, {IncreaseEdgeLeft2, IncreaseEdgeRight2}),
        fade({"mnuPEdge", 19}, {IncreaseEdgeTop1, IncreaseEdgeBottom1}),
        fade({"mnuPEdge", 20}, {IncreaseEdgeTop2, IncreaseEdgeBottom2}),
    };
}

template <typename Predicate>
const Effect* findEffectIf(const Predicate& predicate)
{
    const auto found = std::ranges::find_if(EffectCatalogue(), predicate);
    return found == EffectCatalogue().end() ? nullptr : &*found;
}

} // namespace

const std::vector<Effect>& EffectCatalogue()
{
    static const std::vector<Effect> catalogue = allRows();
    return catalogue;
}

const Effect* findEffect(QStringView item)
{
    return findEffectIf([item](const Effect& effect) { return effect.item.text() == item; });
}

const Effect* findEffect(Dialog dialog, int panel)
{
    return findEffectIf(
        [=](const Effect& effect) { return effect.dialog == dialog && effect.panel == panel; });
}

} // namespace effects
