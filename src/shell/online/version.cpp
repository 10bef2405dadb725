#include "shell/online/version.h"

#include <QRegularExpression>

#include <optional>
#include <utility>

namespace shell {
namespace {

std::optional<std::pair<int, int>> numbersOf(const QString& text)
{
    static const QRegularExpression form(R"(\A(\d{1,9})\.(\d{1,9})\z)");
    const QRegularExpressionMatch numbers = form.match(text.trimmed());
    if (!numbers.hasMatch())
        return std::nullopt;
    return std::pair{numbers.captured(1).toInt(), numbers.captured(2).toInt()};
}

} // namespace

bool isVersion(const QString& text)
{
    return numbersOf(text).has_value();
}

bool isNewerVersion(const QString& text, const QString& running)
{
    return numbersOf(text) > numbersOf(running);
}

} // namespace shell
