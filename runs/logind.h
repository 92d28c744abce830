// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#ifdef TARVOLET_HAVE_DBUS
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#endif

#include <optional>

// logind on the system bus, through which root finds the logged-in users
// and their sessions for --all-sessions; and the refusals that go with it.
namespace runs {

// Whether the process runs as root; if not, says on standard error that
// --all-sessions must be.
bool runByRoot();
// "logind does not answer: ERROR".
QString logindSilent(const QString &error);
// For a build without D-Bus.
QString noLogind();

#ifdef TARVOLET_HAVE_DBUS
// Calls the login manager's `method` (ListUsers, ListSessions) and reads
// its answer, an array of `Listed` structures; none, and the error, when
// logind does not answer.
std::optional<QDBusArgument> managerList(const QString &method, QString &error);

template <typename Listed>
std::optional<QList<Listed>> managerList(const QString &method, QString &error)
{
    const std::optional<QDBusArgument> array = managerList(method, error);
    if (!array)
        return std::nullopt;
    QList<Listed> listed;
    array->beginArray();
    while (!array->atEnd()) {
        Listed entry;
        *array >> entry;
        listed.append(entry);
    }
    array->endArray();
    return listed;
}

// The properties of `interface` of logind's object `path`; none when
// logind does not answer.
std::optional<QVariantMap> objectProperties(const QDBusObjectPath &path, const QString &interface);

// The runtime folder logind made for the user of its object `path`; empty
// when logind does not say.
QString userRuntimePath(const QDBusObjectPath &path);
#endif

} // namespace runs
