// Running the inline scripts of a web page.
#pragma once

#include <QString>

#include <functional>

namespace address_tool {

using StatusHandler = std::function<void(const QString& text)>;

/// Runs the page's scripts, then its load handlers and timers, and reports each change of the status text.
/// It returns only when they end.
void runPageScripts(const QString& page, const StatusHandler& onStatus);

} // namespace address_tool
