#include "picture_editor/lock_keys.h"

#include <QGuiApplication>

#include <bitset>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace picture_editor {

LockKeys lockKeys()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* server = x11 ? x11->connection() : nullptr;
    if (!server)
        return {};

    const std::unique_ptr<xcb_get_keyboard_control_reply_t, decltype(&std::free)> keyboard(
        xcb_get_keyboard_control_reply(server, xcb_get_keyboard_control(server), nullptr), std::free);
    const std::bitset<3> lights(keyboard ? keyboard->led_mask : 0);
    return {.caps = lights[0], .num = lights[1], .scroll = lights[2]};
}

} // namespace picture_editor
