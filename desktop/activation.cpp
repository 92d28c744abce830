// SPDX-License-Identifier: MIT
#include "activation.h"

#include "xcb_support.h"

#include <QWidget>

namespace desktop {

#if defined(TARVOLET_HAVE_XCB)

// Sends the root window a _NET_ACTIVE_WINDOW message that names the window, for the window manager
// to act on, and falls back to Qt's own activation when there is no X connection or no window
// manager.
void activateForUser(QWidget &window)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || x11::windowManagerCheck(connection) == XCB_WINDOW_NONE) {
        window.activateWindow();
        return;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window.winId());
    event.type = x11::internAtom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2; // on the user's behalf
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, x11::rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
    // xcb only queues the event; unflushed, it could wait in the buffer until some later request
    // went out.
    xcb_flush(connection);
}

#else

void activateForUser(QWidget &window)
{
    window.activateWindow();
}

#endif

} // namespace desktop
