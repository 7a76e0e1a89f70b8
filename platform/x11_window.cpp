/*
 * Adds or removes _NET_WM_STATE atoms on a top-level window through the X connection Qt itself
 * uses. Each call interns the atom names, then queries the window's attributes and geometry. An
 * unmapped window has its state property rewritten directly; for a mapped one, a client message is
 * sent to the root window, where the window manager receives it. Every path that sends requests
 * ends with a flush.
 */
#include "platform/x11_window.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace brisk {

namespace {

// xcb replies are malloc-allocated and must be released with free, so Reply wraps them in a
// unique_ptr with this deleter.
struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* connection() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // This is nullptr when Qt is not running on X11, which makes every public call return early.
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, std::string_view name) {
    Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr));
    // If interning fails, XCB_ATOM_NONE is returned, and changeState then gives up on the state
    // atom.
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A withdrawn window's state is its own property; the window manager reads it at the next map.
void editStateProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t state,
                       const std::vector<xcb_atom_t>& atoms, bool on) {
    Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, state, XCB_ATOM_ATOM, 0, 1024), nullptr));
    std::vector<xcb_atom_t> current;
    // A missing property, or one of another type or format, is treated as an empty list.
    if (r && r->format == 32 && r->type == XCB_ATOM_ATOM) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
        // The value length is in bytes; dividing by 4 gives the number of atoms.
        current.assign(data, data + xcb_get_property_value_length(r.get()) / 4);
    }
    for (xcb_atom_t a : atoms) {
        // Each atom is erased before it is re-added, so it never appears twice. Turning on an atom
        // that is already set leaves the list unchanged apart from moving that atom to the end.
        std::erase(current, a);
        if (on) {
            current.push_back(a);
        }
    }
    // Replace mode writes the whole edited list back in one request.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(current.size()), current.data());
}

// Adds or removes states of a window: on the window itself while it is withdrawn (the window
// manager reads them at the next map), through the window manager while it is mapped.
void changeState(unsigned long windowId, const std::vector<std::string_view>& names, bool on) {
    xcb_connection_t* c = connection();
    if (!c || windowId == 0) {
        return;
    }
    const auto w = static_cast<xcb_window_t>(windowId);
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    std::vector<xcb_atom_t> atoms;
    for (std::string_view name : names) {
        atoms.push_back(atom(c, name));
    }
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    if (!attributes || !geometry || state == XCB_ATOM_NONE) {
        return;
    }
    // Only the UNMAPPED state edits the property; an unviewable window is treated as mapped and
    // goes through the window manager.
    if (attributes->map_state == XCB_MAP_STATE_UNMAPPED) {
        editStateProperty(c, w, state, atoms, on);
    } else {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = w;
        event.type = state;
        // By the EWMH convention, action 1 adds the states and 0 removes them.
        event.data.data32[0] = on ? 1 : 0;
        // The message has room for only two atoms, so any names after the second are not sent when
        // the window is mapped.
        event.data.data32[1] = atoms.size() > 0 ? atoms[0] : 0;
        event.data.data32[2] = atoms.size() > 1 ? atoms[1] : 0;
        event.data.data32[3] = 1;  // from an application
        // The event is not propagated; it is delivered to clients on the root window that select
        // substructure redirect or notify, which is where a window manager listens.
        xcb_send_event(c, 0, geometry->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
    }
    // Flushing sends the requests now instead of waiting for the next event-loop flush.
    xcb_flush(c);
}

}  // namespace

void setKeepAbove(unsigned long windowId, bool on) {
    // Both names are sent so that window managers that know either one will act on the request.
    changeState(windowId, {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STAYS_ON_TOP"}, on);
}

void setFullScreenState(unsigned long windowId, bool on) {
    changeState(windowId, {"_NET_WM_STATE_FULLSCREEN"}, on);
}

}  // namespace brisk
