// Paints the gradient strip column by column.

#include "effect_dialogs/gradient_strip.h"

#include "effect_dialogs/dialog_controls.h"

#include <QPainter>

#include <cmath>

namespace effect_dialogs {
namespace {

/// One channel on its way from one colour to the other.
class Ramp {
public:
    Ramp(int from, int to, int steps) : level_(float(from)), step_(double(to - from) / steps) {}

    int next()
    {
        const int level = int(std::lrint(level_));
        level_ = float(level_ + step_);
        return level;
    }

private:
    float level_;
    double step_;
};

} // namespace

GradientStrip::GradientStrip(const Swatch* first, const Swatch* second, QWidget* parent)
    : QFrame(parent), first_(first), second_(second)
{
    setFrameStyle(QFrame::Box);
    for (const Swatch* swatch : {first, second})
        connect(swatch, &Swatch::changed, this, [this] { update(); });
}

void GradientStrip::paintEvent(QPaintEvent* event)
{
    DrawGradientSwatch();
    QFrame::paintEvent(event);
}

void GradientStrip::DrawGradientSwatch()
{
    const QRect inner = contentsRect();
    const auto ramp = [&](int (*channel)(QRgb)) {
        return Ramp(channel(first_->colour()), channel(second_->colour()), inner.width());
    };
    Ramp red = ramp(qRed);
    Ramp green = ramp(qGreen);
    Ramp blue = ramp(qBlue);

    QPainter painter(this);
    for (int x = inner.left(); x <= inner.right(); ++x)
        painter.fillRect(x, inner.top(), 1, inner.height(), QColor(red.next(), green.next(), blue.next()));
}

} // namespace effect_dialogs
