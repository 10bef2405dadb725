// Tells an X11 window manager what kind of window a dialog is, and to whom it belongs.

#include "platform/window_manager.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <string_view>
#include <vector>
#include <xcb/xcb.h>

namespace platform {
namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* x11Server()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* server, std::string_view name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(server, xcb_intern_atom(server, false, name.size(), name.data()), nullptr),
        std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

/// The kinds that the window claims to be, the one the window manager should heed first.
std::vector<xcb_atom_t> kindsOf(xcb_connection_t* server, WId window)
{
    const Reply<xcb_get_property_reply_t> given(
        xcb_get_property_reply(server,
                               xcb_get_property(server, false, window, atom(server, "_NET_WM_WINDOW_TYPE"),
                                                XCB_ATOM_ATOM, 0, 16),
                               nullptr),
        std::free);
    if (!given || given->format != 32)
        return {};
    const auto* kinds = static_cast<const xcb_atom_t*>(xcb_get_property_value(given.get()));
    return {kinds, kinds + xcb_get_property_value_length(given.get()) / sizeof(xcb_atom_t)};
}

void setKinds(xcb_connection_t* server, WId window, const std::vector<xcb_atom_t>& kinds)
{
    xcb_change_property(server, XCB_PROP_MODE_REPLACE, window, atom(server, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, kinds.size(), kinds.data());
    xcb_flush(server);
}

/// Some window managers give any dialog a minimise button, whatever its hints say, but none to a tool bar. So
/// the window claims to be a tool bar first and then the kind Qt made it, for those that know no tool bars.
/// Qt writes its kind whenever it makes the window anew, so this is done at each showing, before the window
/// is mapped.
class WithoutMinimise : public QObject {
public:
    WithoutMinimise(QWidget& window, BesideOwner besideOwner) : QObject(&window), besideOwner_(besideOwner)
    {
        window.installEventFilter(this);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        xcb_connection_t* server = x11Server();
        auto* shown = static_cast<QWidget*>(watched);
        // A tool bar that blocks nothing is not given the focus when it appears beside its owner, so it asks
        // for it. One that has no owner, such as the first start's language choice, is given it.
        const bool besideItsOwner = shown->windowModality() == Qt::NonModal && shown->parentWidget();
        if (event->type() != QEvent::Show || !server ||
            (besideItsOwner && besideOwner_ == BesideOwner::asOffered))
            return false;
        const WId window = shown->winId();
        const xcb_atom_t toolBar = atom(server, "_NET_WM_WINDOW_TYPE_TOOLBAR");
        std::vector<xcb_atom_t> kinds = kindsOf(server, window);
        std::erase(kinds, toolBar);
        kinds.insert(kinds.begin(), toolBar);
        setKinds(server, window, kinds);
        // Qt asks once the window is on the screen.
        if (besideItsOwner)
            shown->activateWindow();
        return false;
    }

    BesideOwner besideOwner_;
};

/// A window manager minimises a dialog together with the window that it belongs to, and may refuse to
/// minimise a dialog that belongs to none. So while it is minimised the dialog is an ordinary window of its
/// own; it is a dialog of its owner again as soon as it is back.
class MinimisedAlone : public QObject, public QAbstractNativeEventFilter {
public:
    static constexpr char name[] = "MinimisedAlone";

    explicit MinimisedAlone(QWidget& dialog) : QObject(&dialog), dialog_(dialog)
    {
        setObjectName(name);
        dialog.installEventFilter(this);
        qApp->installNativeEventFilter(this);
    }

    ~MinimisedAlone() override { qApp->removeNativeEventFilter(this); }

    void minimise()
    {
        if (xcb_connection_t* server = x11Server()) {
            constexpr std::string_view input = "XInputExtension";
            const Reply<xcb_query_extension_reply_t> extension(
                xcb_query_extension_reply(server, xcb_query_extension(server, input.size(), input.data()),
                                          nullptr),
                std::free);
            inputExtension_ = extension ? extension->major_opcode : 0;
            const WId window = dialog_.winId();
            kinds_ = kindsOf(server, window);
            setKinds(server, window, {atom(server, "_NET_WM_WINDOW_TYPE_NORMAL")});
            xcb_delete_property(server, window, XCB_ATOM_WM_TRANSIENT_FOR);
            xcb_flush(server);
            minimised_ = true;
        }
        dialog_.showMinimized();
    }

private:
    /// The dialog blocks the suite's other windows, so a press there can only be meant to bring it back.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (minimised_ && type == "xcb_generic_event_t" &&
            isPress(*static_cast<const xcb_generic_event_t*>(message)))
            comeBack();
        return false;
    }

    /// Qt takes the mouse's buttons through the input extension, and the keys as they come.
    bool isPress(const xcb_generic_event_t& event) const
    {
        constexpr int inputButtonPress = 4;
        const int kind = event.response_type & ~0x80;
        const auto& extended = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
        return kind == XCB_BUTTON_PRESS || kind == XCB_KEY_PRESS ||
               (kind == XCB_GE_GENERIC && extended.extension == inputExtension_ &&
                extended.event_type == inputButtonPress);
    }

    /// Restored from the desktop.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (minimised_ && event->type() == QEvent::WindowStateChange && !dialog_.isMinimized())
            belongToOwner();
        return false;
    }

    void comeBack()
    {
        belongToOwner();
        if (dialog_.isMinimized()) {
            dialog_.showNormal();
        } else if (xcb_connection_t* server = x11Server()) {
            // Minimised by the window manager behind Qt's back.
            xcb_map_window(server, dialog_.winId());
            xcb_flush(server);
        }
        dialog_.raise();
        dialog_.activateWindow();
    }

    void belongToOwner()
    {
        minimised_ = false;
        xcb_connection_t* server = x11Server();
        if (!server)
            return;
        const WId window = dialog_.winId();
        setKinds(server, window, kinds_);
        if (const QWidget* owner = dialog_.parentWidget() ? dialog_.parentWidget()->window() : nullptr) {
            const auto ownerWindow = xcb_window_t(owner->winId());
            xcb_change_property(server, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR,
                                XCB_ATOM_WINDOW, 32, 1, &ownerWindow);
            xcb_flush(server);
        }
    }

    QWidget& dialog_;
    std::vector<xcb_atom_t> kinds_;
    int inputExtension_ = 0;
    bool minimised_ = false;
};

bool isSupported(xcb_connection_t* server, xcb_window_t root, xcb_atom_t feature)
{
    const Reply<xcb_get_property_reply_t> supported(
        xcb_get_property_reply(
            server,
            xcb_get_property(server, false, root, atom(server, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024),
            nullptr),
        std::free);
    if (!supported || supported->format != 32)
        return false;
    const auto* features = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    return std::ranges::count(features, features + xcb_get_property_value_length(supported.get()) / 4,
                              feature) > 0;
}

std::optional<QMargins> frameExtents(xcb_connection_t* server, xcb_window_t window, xcb_atom_t extents)
{
    const Reply<xcb_get_property_reply_t> frame(
        xcb_get_property_reply(
            server, xcb_get_property(server, false, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr),
        std::free);
    if (!frame || frame->format != 32 || xcb_get_property_value_length(frame.get()) != 16)
        return std::nullopt;
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(frame.get()));
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

} // namespace

std::optional<QMargins> frameToCome()
{
    if (!x11Server())
        return std::nullopt;
    // Qt reads the events of its own connection, so the answer is awaited on one of our own.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> server(xcb_connect(nullptr, nullptr),
                                                                              xcb_disconnect);
    if (xcb_connection_has_error(server.get()))
        return std::nullopt;
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(server.get())).data;
    const xcb_window_t root = screen.root;
    const xcb_atom_t request = atom(server.get(), "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(server.get(), "_NET_FRAME_EXTENTS");
    if (!isSupported(server.get(), root, request))
        return std::nullopt;

    // The question is asked about a window that is never shown, and that goes with the connection.
    const xcb_window_t shown = xcb_generate_id(server.get());
    const std::uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(server.get(), XCB_COPY_FROM_PARENT, shown, root, 0, 0, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual, XCB_CW_EVENT_MASK, &propertyChanges);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = shown;
    message.type = request;
    xcb_send_event(server.get(), false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(server.get());

    // A window manager that offers to tell answers at once; one that hangs does not hold the window long.
    constexpr auto patience = std::chrono::milliseconds(250);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    pollfd answer{xcb_get_file_descriptor(server.get()), POLLIN, 0};
    while (true) {
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(server.get()), std::free}) {
            const auto& changed = reinterpret_cast<const xcb_property_notify_event_t&>(*event);
            if ((event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY && changed.window == shown &&
                changed.atom == extents)
                return frameExtents(server.get(), shown, extents);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(&answer, 1, int(left.count())) <= 0)
            return std::nullopt;
    }
}

void offerNeitherMinimiseNorMaximise(QWidget& window, BesideOwner besideOwner)
{
    new WithoutMinimise(window, besideOwner);
}

void minimiseAlone(QWidget& dialog)
{
    auto* alone = dialog.findChild<MinimisedAlone*>(MinimisedAlone::name, Qt::FindDirectChildrenOnly);
    (alone ? alone : new MinimisedAlone(dialog))->minimise();
}

} // namespace platform
