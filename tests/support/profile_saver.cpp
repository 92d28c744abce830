// SPDX-License-Identifier: MIT
// Saves a message into a profile file, as Save does, once a byte (or the
// end) arrives on standard input: tests start several, each as a user of
// its own, and let them go at the same moment.
//   profile_saver <file> <text>
// Exit status 0 when saved; 1 with the error's message on standard error.
#include "error.h"
#include "private_profile.h"

#include <QString>

#include <cstdio>

#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    char go = 0;
    [[maybe_unused]] const ssize_t count = ::read(STDIN_FILENO, &go, 1);
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QString text = QString::fromLocal8Bit(argv[2]);
    try {
        text::PrivateProfile(file).writeValues(u"Message1",
                                               {{QStringLiteral("Text"), text},
                                                {QStringLiteral("Type"), QStringLiteral("2")},
                                                {QStringLiteral("Delay"), QStringLiteral("TRUE")},
                                                {QStringLiteral("Time"), QStringLiteral("23:59")},
                                                {QStringLiteral("Buttons"), QStringLiteral("OK")}});
    } catch (const text::Error &error) {
        std::fprintf(stderr, "%s\n", error.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
