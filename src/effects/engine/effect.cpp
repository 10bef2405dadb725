// The names, readouts and default values of an effect's parameters.

#include "effects/engine/effect.h"

#include "effects/engine/edit.h"

#include <cstdlib>

namespace effects {

QString ControlName::text() const
{
    return index ? QStringLiteral("%1(%2)").arg(array).arg(*index) : QString(array);
}

QString Readout::text(int value) const
{
    const int size = std::abs(value);
    QString text = value < 0 ? "-" : "";
    text += QString::number(unit == Unit::Tenths ? size / 10 : size).rightJustified(digits, '0');
    if (unit == Unit::Tenths)
        text += '.' + QString::number(size % 10);
    if (unit == Unit::Percent)
        text += '%';
    return text;
}

std::vector<QRgb> Swatches::initial() const
{
    constexpr QRgb blue = qRgb(0, 0, 192);
    constexpr QRgb green = qRgb(0, 128, 0);
    constexpr QRgb yellow = qRgb(255, 255, 0);
    return kind == Kind::Gradient ? std::vector{green, yellow} : std::vector{blue};
}

Values Effect::defaults() const
{
    Values values;
    for (const Slider& slider : sliders)
        values.sliders.push_back(slider.initial);
    if (swatches)
        values.colours = swatches->initial();
    values.option = option && option->initial;
    return values;
}

QImage Effect::appliedTo(const QImage& picture, const Values& values, RandomSequence& random) const
{
    if (picture.isNull())
        return picture;
    Edit edit(picture, random);
    procedure(edit, edit.wholePicture(), values);
    return edit.result();
}

} // namespace effects
