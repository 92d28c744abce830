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
#include <QWindow>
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
// Set on a window that keepInWindowSwitcher() marks modal as it leaves the
// taskbar.
constexpr char kModalOffTaskbar[] = "tarvoletModalOffTaskbar";

void writeState(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t state,
                const std::vector<xcb_atom_t> &marks, bool on)
{
    std::vector<xcb_atom_t> atoms = x11::readAtoms(connection, window, state);
    for (const xcb_atom_t mark : marks)
        std::erase(atoms, mark);
    if (on)
        atoms.insert(atoms.end(), marks.begin(), marks.end());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                        uint32_t(atoms.size()), atoms.data());
}

// One request carries up to two marks.
void requestState(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t state,
                  const std::vector<xcb_atom_t> &marks, bool on)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = state;
    event.data.data32[0] = on ? 1 : 0; // _NET_WM_STATE_ADD or _REMOVE
    event.data.data32[1] = marks.at(0);
    event.data.data32[2] = marks.size() > 1 ? marks.at(1) : 0;
    event.data.data32[3] = 1; // the request comes from an application
    xcb_send_event(connection, 0, x11::rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
}

// Qt asks the server to map a window only once it holds the window
// visible; a window it does not is unmapped, and the server need not be
// asked.
bool isMapped(const QWidget *window, xcb_connection_t *connection, xcb_window_t id)
{
    const QWindow *handle = window->windowHandle();
    return handle && handle->isVisible() && x11::isMapped(connection, id);
}

} // namespace

void keepInWindowSwitcher(QWidget *window)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return;
    const auto id = xcb_window_t(window->winId());
    if (isMapped(window, connection, id))
        return;
    if (switcherListsTaskbarWindowsOnly(x11::windowManagerName(connection))) {
        // No mark keeps the window off the taskbar and in this switcher: a
        // taskbar entry is better than a window no key reaches.
        window->setProperty(kTaskbarEntryKept, true);
        setSkipTaskbar(window, false);
        return;
    }
    // Written with the window's leaving the taskbar: each change of its
    // state before it maps costs Qt a round trip to the server after, when
    // the first paint waits on it.
    window->setProperty(kModalOffTaskbar, true);
    // Qt marks a dialog transient itself; from a plain window it takes the
    // mark away as it maps it, so the mark follows the request to map. The
    // window manager reads it when it takes the window on, or when it
    // changes after that.
    if (window->windowType() != Qt::Window)
        return;
    // Qt names the group's leader, a window of its own that is never mapped,
    // on every window it makes. Read now: after the request to map, the
    // answer would wait on the server's mapping and hold up the first paint.
    const xcb_window_t leader =
        x11::readWindow(connection, id, x11::internAtom(connection, "WM_CLIENT_LEADER"));
    if (leader == XCB_WINDOW_NONE)
        return;
    QTimer::singleShot(0, window, [connection, id, leader] {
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
    std::vector<xcb_atom_t> marks{x11::internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR")};
    if (skip && window->property(kModalOffTaskbar).toBool())
        marks.push_back(x11::internAtom(connection, "_NET_WM_STATE_MODAL"));
    // Before the window is mapped its state is ours to write; after, the
    // window manager owns it and takes requests.
    if (isMapped(window, connection, id) && x11::windowManagerCheck(connection) != XCB_WINDOW_NONE)
        requestState(connection, id, state, marks, skip);
    else
        writeState(connection, id, state, marks, skip);
    xcb_flush(connection);
}

#else

void setSkipTaskbar(QWidget *, bool) {}

void keepInWindowSwitcher(QWidget *) {}

#endif

} // namespace desktop
