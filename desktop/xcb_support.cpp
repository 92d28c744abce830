// SPDX-License-Identifier: MIT
#include "xcb_support.h"

#if defined(TARVOLET_HAVE_XCB)
#include <QByteArray>
#include <QGuiApplication>
#include <QHash>

namespace desktop::x11 {

// Wraps blocking X11 requests on the connection that Qt has opened. Each reader sends a request,
// waits for its reply and turns a failed or unfit one into an empty result; Reply frees what XCB
// allocated. windowManagerName() builds on windowManagerCheck(), and both get their atoms from
// internAtom(), which keeps them in a cache.
xcb_connection_t *connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    // An atom stands as long as the server does: each name costs one round
    // trip on a connection, not one for every window shown.
    static xcb_connection_t *knownOn = nullptr;
    static QHash<QByteArray, xcb_atom_t> known;
    // Atoms belong to a server, so those learnt on another connection may not hold here.
    if (knownOn != connection) {
        known.clear();
        knownOn = connection;
    }
    const QByteArray key(name);
    if (const auto atom = known.constFind(key); atom != known.cend())
        return *atom;
    // The 0 asks the server to create the atom if it does not exist yet.
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(key.size()), name), nullptr));
    if (!reply)
        return XCB_ATOM_NONE;
    // Only a successful reply is kept; after a failure the next call asks again.
    known.insert(key, reply->atom);
    return reply->atom;
}

xcb_window_t rootOf(xcb_connection_t *connection)
{
    // The root of the first screen in the connection's setup.
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_window_t readWindow(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    // A property that is not set has format 0, and one of another type comes without its value, so
    // both end here.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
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
    // The length is in bytes: 12 bytes make three atoms. The request asks for at most 1024.
    return {data, data + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t)};
}

xcb_window_t windowManagerCheck(xcb_connection_t *connection)
{
    return readWindow(connection, rootOf(connection),
                      internAtom(connection, "_NET_SUPPORTING_WM_CHECK"));
}

QString windowManagerName(xcb_connection_t *connection)
{
    const xcb_window_t check = windowManagerCheck(connection);
    if (check == XCB_WINDOW_NONE)
        return {};
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, check, internAtom(connection, "_NET_WM_NAME"),
                         internAtom(connection, "UTF8_STRING"), 0, 256),
        nullptr));
    if (!reply || reply->format != 8)
        return {};
    // The value has no terminating zero, so its length goes along.
    return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

bool isMapped(xcb_connection_t *connection, xcb_window_t window)
{
    const Reply<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    // A mapped window with an unmapped ancestor counts as mapped too.
    return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

} // namespace desktop::x11

#endif
