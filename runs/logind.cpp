// SPDX-License-Identifier: MIT
#include "logind.h"

#include "run_console.h"

#include <QCoreApplication>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace runs {

// The effective user counts, so a run through sudo passes.
bool runByRoot()
{
    if (::geteuid() == 0)
        return true;
    printError(QCoreApplication::translate("CommandLine", "--all-sessions must be run as root"));
    return false;
}

QString logindSilent(const QString &error)
{
    return QCoreApplication::translate("CommandLine", "logind does not answer: %1").arg(error);
}

QString noLogind()
{
    return QCoreApplication::translate("CommandLine",
                                       "--all-sessions needs logind, which this system "
                                       "does not have");
}

#ifdef TARVOLET_HAVE_DBUS
namespace {

constexpr QLatin1StringView kLogin("org.freedesktop.login1");

// An error comes back as a message of another type. The test for arguments is needed too, as the
// callers take the first one without looking.
bool answered(const QDBusMessage &reply)
{
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}

} // namespace

// Blocks until the bus replies. The argument returned is still unread: the template of the same
// name in the header walks its array into a list.
std::optional<QDBusArgument> managerList(const QString &method, QString &error)
{
    const QDBusMessage reply = QDBusConnection::systemBus().call(QDBusMessage::createMethodCall(
        kLogin, u"/org/freedesktop/login1"_s, u"org.freedesktop.login1.Manager"_s, method));
    if (!answered(reply)) {
        error = reply.errorMessage();
        return std::nullopt;
    }
    return reply.arguments().constFirst().value<QDBusArgument>();
}

// One GetAll call fetches the whole set, so the values belong to the same moment. The map arrives
// still marshalled inside a QDBusArgument, hence the cast.
std::optional<QVariantMap> objectProperties(const QDBusObjectPath &path, const QString &interface)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        kLogin, path.path(), u"org.freedesktop.DBus.Properties"_s, u"GetAll"_s);
    call << interface;
    const QDBusMessage reply = QDBusConnection::systemBus().call(call);
    if (!answered(reply))
        return std::nullopt;
    return qdbus_cast<QVariantMap>(reply.arguments().constFirst().value<QDBusArgument>());
}

QString userRuntimePath(const QDBusObjectPath &path)
{
    const std::optional<QVariantMap> values =
        objectProperties(path, u"org.freedesktop.login1.User"_s);
    // A property missing from the map gives an invalid QVariant, whose string is empty, the same
    // result as no answer.
    return values ? values->value(u"RuntimePath"_s).toString() : QString();
}
#endif

} // namespace runs
