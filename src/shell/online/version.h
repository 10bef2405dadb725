// The suite's version numbers: two numbers joined by a point, with nothing but white space around them.
#pragma once

#include <QString>

namespace shell {

bool isVersion(const QString& text);

/// False when the first text is no version at all.
bool isNewerVersion(const QString& text, const QString& running);

} // namespace shell
