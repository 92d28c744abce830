// SPDX-License-Identifier: MIT
#include "taskbar.h"

#include <QWidget>

#if defined(Q_OS_WIN)
#include <windows.h>

void setSkipTaskbar(QWidget *window, bool skip)
{
    // A tool window has no taskbar button.
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    style = skip ? (style | WS_EX_TOOLWINDOW) & ~WS_EX_APPWINDOW : style & ~WS_EX_TOOLWINDOW;
    SetWindowLongPtrW(hwnd, GWL_EXSTYLE, style);
}

void keepInWindowSwitcher(QWidget *) {}

#elif defined(TARVOLET_HAVE_XCB)
#include <QGuiApplication>
#include <QTimer>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::vector<xcb_atom_t> readAtoms(xcb_connection_t *connection, xcb_window_t window,
                                  xcb_atom_t property)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024),
        nullptr));
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM)
        return {};
    const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    return {data, data + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t)};
}

xcb_window_t rootOf(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Whether a window manager that follows EWMH runs and so owns _NET_WM_STATE
// of mapped windows.
bool windowManagerRuns(xcb_connection_t *connection)
{
    const xcb_atom_t check = internAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, rootOf(connection), check, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    return reply && xcb_get_property_value_length(reply.get()) > 0;
}

bool isMapped(xcb_connection_t *connection, xcb_window_t window)
{
    const Reply<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

void writeState(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t state,
                xcb_atom_t skip, bool on)
{
    std::vector<xcb_atom_t> atoms = readAtoms(connection, window, state);
    std::erase(atoms, skip);
    if (on)
        atoms.push_back(skip);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                        uint32_t(atoms.size()), atoms.data());
}

void requestState(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t state,
                  xcb_atom_t skip, bool on)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = state;
    event.data.data32[0] = on ? 1 : 0; // _NET_WM_STATE_ADD or _REMOVE
    event.data.data32[1] = skip;
    event.data.data32[3] = 1; // the request comes from an application
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
}

xcb_window_t readWindow(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

xcb_connection_t *x11Connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

void keepInWindowSwitcher(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const auto id = xcb_window_t(window->winId());
    if (isMapped(connection, id))
        return;
    writeState(connection, id, internAtom(connection, "_NET_WM_STATE"),
               internAtom(connection, "_NET_WM_STATE_MODAL"), true);
    xcb_flush(connection);
    // Qt takes WM_TRANSIENT_FOR away from a window that is no dialog as it
    // maps it, so the mark follows the request to map. The window manager
    // reads it when it takes the window on, or when it changes after that.
    QTimer::singleShot(0, window, [connection, id] {
        // Qt names the group's leader, a window of its own that is never
        // mapped, on every window it makes.
        const xcb_window_t leader =
            readWindow(connection, id, internAtom(connection, "WM_CLIENT_LEADER"));
        if (leader == XCB_WINDOW_NONE ||
            readWindow(connection, id, XCB_ATOM_WM_TRANSIENT_FOR) != XCB_WINDOW_NONE)
            return;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &leader);
        xcb_flush(connection);
    });
}

void setSkipTaskbar(QWidget *window, bool skip)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return; // Wayland has no request for it; offscreen (in tests) has no taskbar
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    // Before the window is mapped its state is ours to write; after, the
    // window manager owns it and takes requests.
    if (isMapped(connection, id) && windowManagerRuns(connection))
        requestState(connection, id, state, skipTaskbar, skip);
    else
        writeState(connection, id, state, skipTaskbar, skip);
    xcb_flush(connection);
}

#else

void setSkipTaskbar(QWidget *, bool) {}

void keepInWindowSwitcher(QWidget *) {}

#endif
