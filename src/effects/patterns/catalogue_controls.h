// The kinds of control that the catalogue's rows ask for, each by its index in its array.

#pragma once

#include "effects/engine/effect.h"
#include "effects/patterns/catalogue_rows.h"

namespace effects::rows {

constexpr Readout twoDigits{2};
constexpr Readout threeDigits{3};
constexpr Readout percent{3, Readout::Unit::Percent};
constexpr Readout tenths{1, Readout::Unit::Tenths};

/// The sliders of one kind. Calling it with an index gives that member of the array.
struct Sliders {
    Quantity quantity;
    const char* array;
    int minimum;
    int maximum;
    int smallStep;
    int largeStep;
    int initial;
    const char* readoutArray;
    Readout readout;
    int readoutOffset = 0; ///< How far the index of a readout lies above that of its slider.

    constexpr Slider operator()(int index) const
    {
        return {quantity,  {array, index}, minimum, maximum,
                smallStep, largeStep,      initial, {readoutArray, index + readoutOffset},
                readout};
    }
};

// clang-format off
//                               quantity                slider       min  max steps  initial  readout
constexpr Sliders redShare      {Quantity::Red,          "HScroll1", -100, 100, 1, 10,  0, "Label1",  percent};
constexpr Sliders greenShare    {Quantity::Green,        "HScroll1", -100, 100, 1, 10,  0, "Label1",  percent};
constexpr Sliders blueShare     {Quantity::Blue,         "HScroll1", -100, 100, 1, 10,  0, "Label1",  percent};
constexpr Sliders brightness    {Quantity::Brightness,   "HScroll1", -100, 100, 1, 10,  0, "Label1",  percent};
constexpr Sliders contrast      {Quantity::Contrast,     "HScroll1",    1,  50, 1, 10,  1, "Label1",  percent};
constexpr Sliders grain         {Quantity::Amount,       "HScroll4",    1,  16, 1,  2,  5, "Label1",  twoDigits, 5};
constexpr Sliders wind          {Quantity::Amount,       "HScroll4",    1,  10, 1,  2,  5, "Label1",  twoDigits, 5};
constexpr Sliders fog           {Quantity::Amount,       "HScroll4",    1,  25, 1,  2,  5, "Label1",  twoDigits, 5};
constexpr Sliders slat          {Quantity::Width,        "HScroll4",    1, 249, 1, 10, 10, "Label1",  twoDigits, 5};
constexpr Sliders bumpedSlat    {Quantity::Width,        "HScroll4",    2, 248, 2, 10, 20, "Label1",  twoDigits, 5};
constexpr Sliders lineGap       {Quantity::Distance,     "HScroll4",    2, 248, 2, 10, 10, "Label1",  twoDigits, 5};
constexpr Sliders patternGap    {Quantity::Distance,     "HScroll4",    1, 248, 1, 10, 10, "Label1",  twoDigits, 5};
constexpr Sliders lineSwing     {Quantity::Amplitude,    "HScroll4",    1, 248, 1, 10, 30, "Label1",  twoDigits, 5};
constexpr Sliders lineAlpha     {Quantity::Transparency, "HScroll5",    1,  10, 1,  1,  5, "Label11", tenths};
constexpr Sliders lineWaves     {Quantity::Waves,        "HScroll6",    1,  25, 1,  1,  5, "Label13", twoDigits};
constexpr Sliders waveGap       {Quantity::Distance,     "HScroll7",    1, 248, 1, 10, 20, "Label15", threeDigits};
constexpr Sliders borderWidth   {Quantity::Width,        "HScroll8",    1, 400, 1, 10, 20, "Label16", threeDigits};
constexpr Sliders alpha         {Quantity::Transparency, "HScroll9",    1,  10, 1,  1,  5, "Label17", tenths};
constexpr Sliders blockSize     {Quantity::Width,        "HScroll10",   2,  50, 1,  1,  8, "Label20", twoDigits};
constexpr Sliders amplitude     {Quantity::Amplitude,    "HScroll11",   1, 200, 1, 10, 50, "Label21", threeDigits};
constexpr Sliders waves         {Quantity::Waves,        "HScroll12",   1, 250, 1, 10, 10, "Label22", {2, Readout::Unit::Tenths}};
constexpr Sliders tileColumns   {Quantity::Columns,      "HScroll14",   1,  10, 1,  1,  3, "Label50", twoDigits};
constexpr Sliders tileRows      {Quantity::Rows,         "HScroll14",   1,  10, 1,  1,  3, "Label50", twoDigits};
constexpr Sliders pictureAlpha  {Quantity::Transparency, "HScroll1",    1,  10, 1,  1,  5, "Label2",  tenths};

constexpr Slider echoCopies     {Quantity::Copies,    {"VScroll1"},    1,  50, 1, 1,  5, {"Label2"}, twoDigits};
constexpr Slider echoReduction  {Quantity::Reduction, {"VScroll2"},    1,  49, 1, 1, 10, {"Label3"}, {2, Readout::Unit::Percent}};
constexpr Slider echoOffsetX    {Quantity::OffsetX,   {"VScroll3"}, -100, 100, 1, 1,  0, {"Label4"}, threeDigits};
constexpr Slider echoOffsetY    {Quantity::OffsetY,   {"VScroll4"}, -100, 100, 1, 1,  0, {"Label5"}, threeDigits};
// clang-format on

constexpr Option phasing{Option::Kind::Phasing, {"Check1"}};
constexpr Option stretch{Option::Kind::Stretch, {"Option1", 0}, true};

constexpr Option reverse(const char* name)
{
    return {Option::Kind::Reverse, {name}};
}

constexpr Option vertical(int index)
{
    return {Option::Kind::Vertical, {"Check3", index}};
}

constexpr Swatches lineColour(int index)
{
    return {Swatches::Kind::Line, index};
}

constexpr Swatches borderColour(int index)
{
    return {Swatches::Kind::Border, index};
}

constexpr Swatches mixColour(int index)
{
    return {Swatches::Kind::Mix, index};
}

constexpr GradientSwatches gradient(int index)
{
    return {index};
}

} // namespace effects::rows
