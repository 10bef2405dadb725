#include "platform/pointers.h"

#include <QGuiApplication>

#include <cstdint>
#include <xcb/xcb.h>

namespace platform {

bool displayTakesPointer(QSize size)
{
    if (size.isEmpty())
        return false;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* server = x11 ? x11->connection() : nullptr;
    if (!server)
        return true;
    // The picture goes as 32-bit pixels with no padding, after the request's head: that of PutImage with the
    // length that a large request adds.
    constexpr std::uint64_t head = 28;
    constexpr std::uint64_t bytesPerPixel = 4;
    constexpr std::uint64_t bytesPerUnit = 4;
    const std::uint64_t largestRequest = std::uint64_t(xcb_get_maximum_request_length(server)) * bytesPerUnit;
    return head + bytesPerPixel * std::uint64_t(size.width()) * std::uint64_t(size.height()) <=
           largestRequest;
}

} // namespace platform
