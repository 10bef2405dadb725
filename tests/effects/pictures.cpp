// Making and comparing the tests' pictures.

#include "effects/pictures.h"

#include "effects/engine/edit_state.h"
#include "effects/patterns/effect_catalogue.h"

#include <random>

namespace effects {

QImage drawn(QSize size, const std::function<QRgb(int, int)>& pixel)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, pixel(x, y));
    }
    return picture;
}

QImage filled(QSize size, QRgb colour)
{
    return drawn(size, [colour](int, int) { return colour; });
}

QImage noise(QSize size)
{
    std::mt19937 random;
    return drawn(size, [&](int, int) { return black | QRgb(random()); });
}

QImage after(const char* item, const QImage& picture, Values values, std::optional<Edges> selection)
{
    const Effect& effect = *findEffect(QString(item));
    if (values.sliders.empty())
        values.sliders = effect.defaults().sliders;
    if (values.colours.empty())
        values.colours = effect.defaults().colours;

    EditState state;
    state.setPicture(picture);
    if (selection)
        state.UpdateSelection(
            {selection->left, selection->top, selection->width() - 1, selection->height() - 1});
    EXPECT_TRUE(state.apply(effect, values));
    return state.picture();
}

std::vector<int> rowOf(const QImage& picture, int y)
{
    std::vector<int> reds(picture.width());
    for (int x = 0; x < picture.width(); ++x)
        reds[x] = qRed(picture.pixel(x, y));
    return reds;
}

std::vector<int> columnOf(const QImage& picture, int x)
{
    std::vector<int> reds(picture.height());
    for (int y = 0; y < picture.height(); ++y)
        reds[y] = qRed(picture.pixel(x, y));
    return reds;
}

Edges changedArea(const QImage& one, const QImage& other)
{
    QRect area;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y))
                area |= QRect(x, y, 1, 1);
        }
    }
    return {area.left(), area.top(), area.right(), area.bottom()};
}

testing::AssertionResult samePixels(const QImage& actual, const QImage& expected)
{
    if (actual == expected)
        return testing::AssertionSuccess();
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << "the sizes differ";
    return testing::AssertionFailure()
           << "the pictures differ in " << testing::PrintToString(changedArea(actual, expected));
}

void PrintTo(Edges edges, std::ostream* out)
{
    *out << '(' << edges.left << ", " << edges.top << ") to (" << edges.right << ", " << edges.bottom << ')';
}

} // namespace effects
