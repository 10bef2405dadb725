// The suite's typefaces, and what stands in for them where they are not installed.
#pragma once

#include <QFont>

namespace platform {

/// Called once at start-up.
void substituteMissingFonts();

QFont font(const QString& family, double points, QFont::Weight weight = QFont::Normal);

QFont verdana(double points = 9, QFont::Weight weight = QFont::Normal);
QFont tahoma(double points = 9, QFont::Weight weight = QFont::Normal);

/// 宋体, the face of Chinese captions.
QFont songTi(double points = 9, QFont::Weight weight = QFont::Normal);

} // namespace platform
