// Pictures to test with, and ImageMagick as a second opinion on them.
#pragma once

#include "formats/load_result.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

/// An opaque picture with no symmetry, in which no two pixels of the first 32 x 32 are alike.
QImage gradient(int width, int height);

/// The picture as ImageMagick writes it to `target` ("bmp3:-") after `options`.
QByteArray magickEncode(const QImage& picture, const QStringList& options, const QString& target);

/// What the loader gives, with the transparency kept, of a regular file that holds these bytes, as the
/// decoder process reads a file.
formats::LoadResult loadWithAlpha(const QByteArray& bytes);

/// The first picture that ImageMagick finds in the bytes of a `format` file.
QImage magickDecode(const QByteArray& bytes, const QString& format, const QStringList& options = {});

/// No channel differs by more than `tolerance`. The colour of a wholly transparent pixel does not count.
testing::AssertionResult looksLike(const QImage& actual, const QImage& expected, int tolerance = 0);

/// A picture from rows of letters: the initials of red, green, blue, yellow and white, 'k' for black,
/// and '.' for transparent.
QImage sketch(const QStringList& rows);

/// The 40-byte header of a bitmap.
QByteArray dibHeader(int width, int height, int bitCount, int colourCount = 0, int compression = 0);

/// A cursor of one colour whose one entry holds a PNG picture, with the hotspot at its top left.
QByteArray pngCursor(int side, QRgb colour);
