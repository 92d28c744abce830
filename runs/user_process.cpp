// SPDX-License-Identifier: MIT
#include "user_process.h"

#include <QFile>
#include <QProcess>

#include <vector>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace runs {

// Looks up the user's groups in the parent and copies them into a modifier that the forked child
// runs, where only simple system calls are fit to use.
void startAsUser(QProcess &process, uid_t uid, const passwd &user)
{
    int count = 64;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    // With more than 64 groups the call fails and leaves the needed number in count, so a second
    // call fits.
    if (::getgrouplist(user.pw_name, user.pw_gid, groups.data(), &count) < 0) {
        groups.resize(size_t(count));
        ::getgrouplist(user.pw_name, user.pw_gid, groups.data(), &count);
    }
    groups.resize(size_t(count));

    process.setWorkingDirectory(QFile::decodeName(user.pw_dir));
    const gid_t gid = user.pw_gid;
    process.setChildProcessModifier([uid, gid, groups] {
        // Groups and group change first, while the child is still root. If setuid(0) then
        // succeeds, root was not really given up, and the child exits.
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(gid) != 0 ||
            ::setuid(uid) != 0 || ::setuid(0) == 0)
            ::_exit(kCannotStart);
    });
}

} // namespace runs
