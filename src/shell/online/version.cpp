#include "shell/online/version.h"

#include <QRegularExpression>

namespace shell {

std::optional<Version> Version::parse(const QString& text)
{
    static const QRegularExpression form(R"(\A(\d{1,9})\.(\d{1,9})\z)");
    const QRegularExpressionMatch numbers = form.match(text.trimmed());
    if (!numbers.hasMatch())
        return std::nullopt;
    return Version{numbers.captured(1).toInt(), numbers.captured(2).toInt()};
}

bool isNewerVersion(const QString& text, const QString& running)
{
    return Version::parse(text) > Version::parse(running);
}

} // namespace shell
