// SPDX-License-Identifier: MIT
#pragma once

// The few X11 calls that the window rules make themselves, where Qt has no
// word for what they ask of the window manager. Built with XCB only.
#if defined(TARVOLET_HAVE_XCB)
#include <QString>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace desktop::x11 {

struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

// The application's connection when it runs on X11, else none.
xcb_connection_t *connection();

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name);

xcb_window_t rootOf(xcb_connection_t *connection);

// A window-valued property; XCB_WINDOW_NONE when it is not set.
xcb_window_t readWindow(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property);

std::vector<xcb_atom_t> readAtoms(xcb_connection_t *connection, xcb_window_t window,
                                  xcb_atom_t property);

// The window that a window manager that follows EWMH names on the root
// window (_NET_SUPPORTING_WM_CHECK); XCB_WINDOW_NONE when none runs.
xcb_window_t windowManagerCheck(xcb_connection_t *connection);

// The name that window manager gives itself (_NET_WM_NAME of that
// window): "Openbox", "Xfwm4", "KWin", "Mutter", "Metacity"...; empty
// when none runs or it gives none.
QString windowManagerName(xcb_connection_t *connection);

bool isMapped(xcb_connection_t *connection, xcb_window_t window);

} // namespace desktop::x11

#endif
