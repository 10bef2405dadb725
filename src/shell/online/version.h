// The suite's version numbers.
#pragma once

#include <QString>

#include <compare>
#include <optional>

namespace shell {

struct Version {
    int majorNumber;
    int minorNumber;

    /// Two numbers joined by a point, with nothing but white space around them.
    static std::optional<Version> parse(const QString& text);

    auto operator<=>(const Version&) const = default;
};

/// False when the first text is no version at all.
bool isNewerVersion(const QString& text, const QString& running);

} // namespace shell
