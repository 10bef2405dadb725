#include "platform/fonts.h"

#include <QStringList>

namespace platform {

void substituteMissingFonts()
{
    const QString chinese = "WenQuanYi Micro Hei";
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans", chinese});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", chinese});
    for (const char* family : {"Tahoma", "MS Sans Serif", "Gulim"})
        QFont::insertSubstitutions(family, {"Liberation Sans", chinese});
    QFont::insertSubstitution("宋体", chinese);
}

QFont font(const QString& family, double points, QFont::Weight weight)
{
    QFont result(family);
    result.setPointSizeF(points);
    result.setWeight(weight);
    return result;
}

QFont verdana(double points, QFont::Weight weight)
{
    return font("Verdana", points, weight);
}

QFont tahoma(double points, QFont::Weight weight)
{
    return font("Tahoma", points, weight);
}

QFont songTi(double points, QFont::Weight weight)
{
    return font("宋体", points, weight);
}

} // namespace platform
