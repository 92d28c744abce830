// SPDX-License-Identifier: MIT
#include "user_runs.h"

#include "cancel_runs.h"
#include "console.h"
#include "direct_form.h"
#include "exit_codes.h"
#include "private_folder.h"
#include "program_start.h"
#include "version.h"
#include "waiting_list.h"

#include <QCoreApplication>
#include <QJsonObject>

#ifdef TARVOLET_HAVE_DBUS
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#endif

#include <cerrno>
#include <vector>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace lite {

namespace {

// Lists or cancels the waiting messages of the logged-in users on behalf of root. Both entry
// points start with userFolders, which asks logind over D-Bus for the users and opens each one's
// waiting folder as that user's. If it returns nothing, it has already printed why and set the
// status to hand back. A single folder that cannot be opened does not stop the rest; it only sets
// a flag that shapes the final status.
void printError(const QString &line)
{
    text::printError(QLatin1StringView(version::kLiteProgram), line);
}

// A logged-in user as logind names them, with the runtime folder logind
// made for them.
struct LoginUser
{
    uint uid = 0;
    QString name;
    QString runtimePath;
};

#ifdef TARVOLET_HAVE_DBUS
constexpr QLatin1StringView kLogin("org.freedesktop.login1");

// One entry of the ListUsers reply; the object path is where the user's other properties are read.
struct ListedUser
{
    uint uid = 0;
    QString name;
    QDBusObjectPath path;
};

// The reads must keep the order of the D-Bus structure, number, string, object path, and stay
// between beginStructure and endStructure, or the loop over the array loses its place.
const QDBusArgument &operator>>(const QDBusArgument &argument, ListedUser &user)
{
    argument.beginStructure();
    argument >> user.uid >> user.name >> user.path;
    argument.endStructure();
    return argument;
}

// The users logind knows; nothing, and the error, when it does not answer.
std::optional<QList<LoginUser>> loginUsers(QString &error)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(
        kLogin, u"/org/freedesktop/login1"_s, u"org.freedesktop.login1.Manager"_s, u"ListUsers"_s));
    // A failed call also comes back as a message, of the error type, so the type is checked before
    // the arguments are used.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        error = reply.errorMessage();
        return std::nullopt;
    }
    QList<LoginUser> users;
    const QDBusArgument array = reply.arguments().constFirst().value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        ListedUser listed;
        array >> listed;
        // ListUsers does not give the runtime folder, so each user costs a second call. A user who
        // logs out between the two calls fails here and is left out, without an error for the
        // rest.
        QDBusMessage call = QDBusMessage::createMethodCall(
            kLogin, listed.path.path(), u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
        call << u"org.freedesktop.login1.User"_s << u"RuntimePath"_s;
        const QDBusMessage property = bus.call(call);
        if (property.type() != QDBusMessage::ReplyMessage || property.arguments().isEmpty())
            continue;
        // Properties.Get wraps its value in a D-Bus variant, hence the two steps to reach the
        // string.
        users.append(
            {listed.uid, listed.name,
             property.arguments().constFirst().value<QDBusVariant>().variant().toString()});
    }
    array.endArray();
    return users;
}
#endif

// The users' folders of registrations; the users whose folder cannot be
// trusted are named on standard error and `untrusted` set. A user without
// any (no runtime folder, or no message ever waited) has nothing to list.
// Nothing when the caller is no root or logind does not answer, `status`
// then telling why.
std::optional<std::vector<std::pair<LoginUser, PrivateFolder>>> userFolders(int &status,
                                                                            bool &untrusted)
{
    if (::geteuid() != 0) {
        printError(
            QCoreApplication::translate("CommandLine", "--all-sessions must be run as root"));
        status = kIllegalCommandLine;
        return std::nullopt;
    }
#ifdef TARVOLET_HAVE_DBUS
    QString error;
    const std::optional<QList<LoginUser>> users = loginUsers(error);
    if (!users) {
        printError(
            QCoreApplication::translate("CommandLine", "logind does not answer: %1").arg(error));
        status = program::kNoDisplay;
        return std::nullopt;
    }
    std::vector<std::pair<LoginUser, PrivateFolder>> folders;
    for (const LoginUser &user : *users) {
        PrivateFolder folder =
            PrivateFolder::ofOwner(user.runtimePath, user.uid, {u"tarvolet"_s, u"waiting"_s});
        // The branch below reads errno as ofOwner left it, so no call that may change it can be
        // put in between. ENOENT means the user has no such folder and is passed over silently.
        if (folder.isOpen()) {
            folders.emplace_back(user, std::move(folder));
        } else if (errno != ENOENT) {
            printError(QCoreApplication::translate("CommandLine",
                                                   "cannot look for waiting messages of %1: %2")
                           .arg(user.name, folder.error()));
            untrusted = true;
        }
    }
    return folders;
#else
    printError(QCoreApplication::translate("CommandLine",
                                           "--all-sessions needs logind, which this system "
                                           "does not have"));
    status = kIllegalCommandLine;
    return std::nullopt;
#endif
}

} // namespace

int listEveryUser(Output output)
{
    int status = 0;
    bool untrusted = false;
    const auto folders = userFolders(status, untrusted);
    if (!folders)
        return status;
    QString lines;
    // Text lines are gathered and printed together after the loop, while JSON objects go out one
    // by one, which leaves `lines` empty in that case.
    for (const auto &[user, folder] : *folders) {
        for (const WaitingMessage &message : waitingMessages(folder)) {
            if (output == Output::Json) {
                QJsonObject object = listJson(message);
                object.insert(u"user"_s, user.name);
                text::printJsonLine(object);
            } else {
                lines += user.name + u'\t' + listLine(message) + u'\n';
            }
        }
    }
    text::printOut(lines);
    // What could be read has been listed by now; the status tells the caller that the list may
    // lack someone.
    return untrusted ? kCannotLook : 0;
}

int cancelEveryUser(const QString &target)
{
    int status = 0;
    bool untrusted = false;
    const auto folders = userFolders(status, untrusted);
    if (!folders)
        return status;
    // Gives 0 for "all" and for text that is no number. registrationFromText accepts no pid below
    // 1, so a mistyped target matches nothing and ends as kNotWaiting.
    const qint64 pid = target.toLongLong();
    bool found = false;
    for (const auto &[user, folder] : *folders) {
        QList<qint64> pids;
        for (const WaitingMessage &message : waitingMessages(folder)) {
            if (target == u"all"_s || message.pid == pid)
                pids.append(message.pid);
        }
        if (pids.isEmpty())
            continue;
        // Says only that such a message was listed; whether its run could be ended is kept in
        // `status`.
        found = true;
        // Only a failure is stored, so a later user's success does not hide it; of several
        // failures the last one stays.
        if (const int cancelled = cancelRuns(folder, pids); cancelled != 0)
            status = cancelled;
    }
    // "all" with nothing waiting is no error, but a given process that is not found is.
    if (!found && target != u"all"_s) {
        printError(QCoreApplication::translate("CommandLine", "no waiting message of process %1")
                       .arg(target));
        return kNotWaiting;
    }
    // A failed cancel outranks a folder that could not be looked into.
    return status != 0 ? status : (untrusted ? kCannotLook : 0);
}

} // namespace lite
