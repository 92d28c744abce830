// SPDX-License-Identifier: MIT
#include "user_runs.h"

#include "cancel_runs.h"
#include "console.h"
#include "logind.h"
#include "private_folder.h"
#include "program_options.h"
#include "program_start.h"
#include "run_console.h"
#include "run_folders.h"
#include "waiting_list.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <cerrno>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace runs {

namespace {

// A logged-in user as logind names them, with the runtime folder logind
// made for them.
struct LoginUser
{
    uint uid = 0;
    QString name;
    QString runtimePath;
};

#ifdef TARVOLET_HAVE_DBUS
// One entry of logind's ListUsers reply. It carries an object path, which loginUsers exchanges for
// the runtime folder that LoginUser holds.
struct ListedUser
{
    uint uid = 0;
    QString name;
    QDBusObjectPath path;
};

const QDBusArgument &operator>>(const QDBusArgument &argument, ListedUser &user)
{
    argument.beginStructure();
    // The fields must be read in the order in which logind sends them: uid, name, path.
    argument >> user.uid >> user.name >> user.path;
    argument.endStructure();
    return argument;
}

// The users logind knows; nothing, and the error, when it does not answer.
std::optional<QList<LoginUser>> loginUsers(QString &error)
{
    // managerList fills `error` for the caller, and userFolders prints it; an empty list of users
    // is a valid answer and not a failure.
    const std::optional<QList<ListedUser>> listed = managerList<ListedUser>(u"ListUsers"_s, error);
    if (!listed)
        return std::nullopt;
    QList<LoginUser> users;
    for (const ListedUser &user : *listed) {
        // One logind no longer knows (logged out meanwhile) has no folder.
        if (QString runtime = userRuntimePath(user.path); !runtime.isEmpty())
            users.append({.uid = user.uid, .name = user.name, .runtimePath = std::move(runtime)});
    }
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
    if (!runByRoot()) {
        status = program::kCommandLineRefused;
        return std::nullopt;
    }
#ifdef TARVOLET_HAVE_DBUS
    QString error;
    const std::optional<QList<LoginUser>> users = loginUsers(error);
    if (!users) {
        printError(logindSilent(error));
        status = program::kNoDisplay;
        return std::nullopt;
    }
    std::vector<std::pair<LoginUser, PrivateFolder>> folders;
    for (const LoginUser &user : *users) {
        // The uid from logind is the owner the folder must have. The errno test below reads what
        // this call left behind, so no call that may change errno can come between them. ENOENT
        // means that the user has no such folder, and is passed over in silence.
        PrivateFolder folder =
            PrivateFolder::ofOwner(user.runtimePath, user.uid, {u"tarvolet"_s, u"waiting"_s});
        if (folder.isOpen()) {
            folders.emplace_back(user, std::move(folder));
        } else if (errno != ENOENT) {
            printError(QCoreApplication::translate("CommandLine",
                                                   "cannot look for waiting messages of %1: %2")
                           .arg(user.name, folder.error()));
            // The loop goes on, so one bad folder does not hide the other users' messages; the
            // callers turn the flag into kCannotLook at the end.
            untrusted = true;
        }
    }
    return folders;
#else
    printError(noLogind());
    status = program::kCommandLineRefused;
    return std::nullopt;
#endif
}

// Shared by listWaiting and cancelWaiting: prints the folder's error and gives the status that
// they return.
int cannotLook(const PrivateFolder &folder)
{
    printError(QCoreApplication::translate("CommandLine", "cannot look for waiting messages: %1")
                   .arg(folder.error()));
    return kCannotLook;
}

} // namespace

int listWaiting(Output output)
{
    const PrivateFolder folder = waitingFolder();
    if (!folder.isOpen())
        return cannotLook(folder);
    // Text lines are gathered and printed together after the loop, while JSON objects are printed
    // one by one, leaving this empty.
    QString lines;
    for (const WaitingMessage &message : waitingMessages(folder)) {
        if (output == Output::Json)
            text::printJsonLine(listJson(message));
        else
            lines += listLine(message) + u'\n';
    }
    text::printOut(lines);
    return 0;
}

int cancelWaiting(const QString &target)
{
    const PrivateFolder folder = waitingFolder();
    if (!folder.isOpen())
        return cannotLook(folder);
    // For "all" the pids come from the folder's messages, and the list stays empty when none
    // waits. A single target is passed on without being looked up here, so the status for a
    // process that does not wait is left to cancelRuns.
    QList<qint64> pids;
    if (target == u"all"_s) {
        for (const WaitingMessage &message : waitingMessages(folder))
            pids.append(message.pid);
    } else {
        pids.append(target.toLongLong());
    }
    return cancelRuns(folder, pids);
}

int listEveryUser(Output output)
{
    int status = 0;
    bool untrusted = false;
    // An empty result means that nothing could be looked for, and userFolders has set the status
    // to return. An empty list is different: it prints no messages and can still end with status
    // 0.
    const auto folders = userFolders(status, untrusted);
    if (!folders)
        return status;
    QString lines;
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
    // The messages that could be read are already printed by now; status 11 only says that the
    // list may be incomplete.
    return untrusted ? kCannotLook : 0;
}

int cancelEveryUser(const QString &target)
{
    int status = 0;
    bool untrusted = false;
    const auto folders = userFolders(status, untrusted);
    if (!folders)
        return status;
    // For "all" this parses to 0, which does no harm because the loop tests for the word first.
    const qint64 pid = target.toLongLong();
    bool found = false;
    for (const auto &[user, folder] : *folders) {
        QList<qint64> pids;
        for (const WaitingMessage &message : waitingMessages(folder)) {
            if (target == u"all"_s || message.pid == pid)
                pids.append(message.pid);
        }
        // A user without a match is skipped, so `found` tells whether the process turned up in at
        // least one folder.
        if (pids.isEmpty())
            continue;
        found = true;
        // Only a failure is stored, so a later success does not wipe it out: with 1 for the first
        // user and 0 for the second, the status stays 1. The remaining users are still handled
        // after a failure.
        if (const int cancelled = cancelRuns(folder, pids); cancelled != 0)
            status = cancelled;
    }
    // With "all", finding nothing is no failure. A named process that was not found gives
    // kNotWaiting, even if some folder could not be looked into.
    if (!found && target != u"all"_s) {
        printError(QCoreApplication::translate("CommandLine", "no waiting message of process %1")
                       .arg(target));
        return kNotWaiting;
    }
    // A failed cancel outranks an unreadable folder: 1 from cancelRuns is returned even when
    // `untrusted` would have given 11.
    return status != 0 ? status : (untrusted ? kCannotLook : 0);
}

} // namespace runs
