// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <functional>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `body` in a child process and gives its exit status, or -1 when it
// did not exit. For what must not touch the test process: another user's
// identity, a mount namespace of its own. The child calls nothing that
// needs the event loop.
inline int runInChild(const std::function<int()> &body)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        int status = 120;
        try {
            status = body();
        } catch (...) {
            status = 121;
        }
        _exit(status);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The user that the tests act as where permission bits must count: nobody
// when they run as root (who passes every permission bit), else themselves.
struct TestUser
{
    uid_t uid = getuid();
    gid_t gid = getgid();
    bool other = false;

    static TestUser pick()
    {
        TestUser user;
        if (geteuid() != 0)
            return user;
        if (const passwd *nobody = getpwnam("nobody")) {
            user.uid = nobody->pw_uid;
            user.gid = nobody->pw_gid;
            user.other = true;
        }
        return user;
    }

    // In a child process: takes on this user's identity, giving up root's.
    bool become() const
    {
        return !other || (setgroups(0, nullptr) == 0 && setgid(gid) == 0 && setuid(uid) == 0);
    }
};
