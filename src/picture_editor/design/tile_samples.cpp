#include "picture_editor/design/tile_samples.h"

#include "effects/engine/random_sequence.h"
#include "effects/patterns/effect_catalogue.h"
#include "platform/artwork.h"

#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace picture_editor {
namespace {

using effects::Effect;
using effects::Quantity;

/// How far across the sample its balloon floats.
constexpr double subjectPlace = 0.38;
constexpr int gapBetweenSamples = 4;

struct SampleValue {
    Quantity quantity;
    double value; ///< As the slider's readout would show it.
    /// 1 for a length and -1 for a frequency, which are to look the same on a dense screen.
    int powerOfPixels = 0;
};

/// The dialogs' first values suit a photo, and some change nothing. These show well on a picture of stamp
/// size.
constexpr SampleValue sampleValues[] = {
    {Quantity::Red, 45},         {Quantity::Blue, -35},     {Quantity::Brightness, 45},
    {Quantity::Contrast, 30},    {Quantity::Width, 8, 1},   {Quantity::Distance, 12, 1},
    {Quantity::Amplitude, 5, 1}, {Quantity::Waves, 10, -1}, {Quantity::Transparency, 0.6},
};

QImage cutSample(QSize size)
{
    QImage whole = platform::artwork("design/sample")
                       .toImage()
                       .scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    whole.setDevicePixelRatio(1);
    const int centred = int(whole.width() * subjectPlace) - size.width() / 2;
    return whole.copy({QPoint(std::clamp(centred, 0, whole.width() - size.width()), 0), size});
}

effects::Values valuesFor(const Effect& effect, qreal pixelRatio)
{
    effects::Values values = effect.defaults();
    for (size_t index = 0; const effects::Slider& slider : effect.sliders) {
        const auto* chosen = std::ranges::find(sampleValues, slider.quantity, &SampleValue::quantity);
        if (chosen != std::end(sampleValues)) {
            const int stepsPerUnit = slider.readout.unit == effects::Readout::Unit::Tenths ? 10 : 1;
            const int value =
                qRound(chosen->value * stepsPerUnit * std::pow(pixelRatio, chosen->powerOfPixels));
            values.sliders[index] = std::clamp(value, slider.minimum, slider.maximum);
        }
        ++index;
    }
    if (effect.dialog == effects::Dialog::FPicture) {
        values.source = platform::artwork("design/pattern").toImage();
        values.source.setDevicePixelRatio(1);
        values.option = true;
    }
    return values;
}

/// The item's own effect, or those of its submenu.
std::vector<const Effect*> effectsOf(const QAction& item)
{
    std::vector<const Effect*> found;
    const auto add = [&found](const QAction& candidate) {
        if (const Effect* effect = effects::findEffect(candidate.objectName()))
            found.push_back(effect);
    };
    add(item);
    if (const QMenu* submenu = QMenu::menuInAction(&item)) {
        for (const QAction* entry : submenu->actions())
            add(*entry);
    }
    return found;
}

} // namespace

QPixmap originalSample(QSize size, qreal pixelRatio)
{
    return QPixmap::fromImage(cutSample(size * pixelRatio));
}

QPixmap effectSample(const QAction& item, int count, QSize size, qreal pixelRatio)
{
    QPixmap strip(size * pixelRatio);
    strip.fill(Qt::transparent);
    const int gap = qRound(gapBetweenSamples * pixelRatio);
    const int pitch = (strip.width() + gap) / count;
    const QImage sample = cutSample({pitch - gap, strip.height()});
    const std::vector<const Effect*> choice = effectsOf(item);

    QPainter painter(&strip);
    for (int cell = 0; cell < count; ++cell) {
        // Spread evenly from the first of the choice to its last.
        const Effect& effect = *choice.at(cell * (choice.size() - 1) / std::max(count - 1, 1));
        // A sequence of its own leaves the editor's random numbers to the user's pictures.
        effects::RandomSequence random;
        painter.drawImage(cell * pitch, 0, effect.appliedTo(sample, valuesFor(effect, pixelRatio), random));
    }
    painter.end();
    return strip;
}

} // namespace picture_editor
