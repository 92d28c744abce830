// SPDX-License-Identifier: MIT
#include "taskbar.h"

#include <QWidget>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(TARVOLET_HAVE_XCB)
#include "window_switcher.h"
#include "xcb_support.h"

#include <QTimer>
#include <QVariant>
#endif

namespace desktop {

#if defined(Q_OS_WIN)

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

namespace {

// Set on a window that keepInWindowSwitcher() keeps on the taskbar.
constexpr char kTaskbarEntryKept[] = "tarvoletTaskbarEntryKept";

void writeState(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t state,
                xcb_atom_t skip, bool on)
{
    std::vector<xcb_atom_t> atoms = x11::readAtoms(connection, window, state);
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
    xcb_send_event(connection, 0, x11::rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
}

} // namespace

void keepInWindowSwitcher(QWidget *window)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return;
    const auto id = xcb_window_t(window->winId());
    if (x11::isMapped(connection, id))
        return;
    if (switcherListsTaskbarWindowsOnly(x11::windowManagerName(connection))) {
        // No mark keeps the window off the taskbar and in this switcher: a
        // taskbar entry is better than a window no key reaches.
        window->setProperty(kTaskbarEntryKept, true);
        setSkipTaskbar(window, false);
        return;
    }
    writeState(connection, id, x11::internAtom(connection, "_NET_WM_STATE"),
               x11::internAtom(connection, "_NET_WM_STATE_MODAL"), true);
    xcb_flush(connection);
    // Qt takes WM_TRANSIENT_FOR away from a window that is no dialog as it
    // maps it, so the mark follows the request to map. The window manager
    // reads it when it takes the window on, or when it changes after that.
    QTimer::singleShot(0, window, [connection, id] {
        // Qt names the group's leader, a window of its own that is never
        // mapped, on every window it makes.
        const xcb_window_t leader =
            x11::readWindow(connection, id, x11::internAtom(connection, "WM_CLIENT_LEADER"));
        if (leader == XCB_WINDOW_NONE ||
            x11::readWindow(connection, id, XCB_ATOM_WM_TRANSIENT_FOR) != XCB_WINDOW_NONE)
            return;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &leader);
        xcb_flush(connection);
    });
}

void setSkipTaskbar(QWidget *window, bool skip)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return; // Wayland has no request for it; offscreen (in tests) has no taskbar
    if (skip && window->property(kTaskbarEntryKept).toBool())
        return;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t state = x11::internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = x11::internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    // Before the window is mapped its state is ours to write; after, the
    // window manager owns it and takes requests.
    if (x11::isMapped(connection, id) && x11::windowManagerCheck(connection) != XCB_WINDOW_NONE)
        requestState(connection, id, state, skipTaskbar, skip);
    else
        writeState(connection, id, state, skipTaskbar, skip);
    xcb_flush(connection);
}

#else

void setSkipTaskbar(QWidget *, bool) {}

void keepInWindowSwitcher(QWidget *) {}

#endif

} // namespace desktop
