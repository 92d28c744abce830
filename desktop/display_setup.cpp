// SPDX-License-Identifier: MIT
#include "display_setup.h"

#if defined(TARVOLET_HAVE_XCB)
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#endif

namespace platform {

#if defined(TARVOLET_HAVE_XCB)

namespace {

// Where Qt looks for platform plugins: the folder QT_QPA_PLATFORM_PLUGIN_PATH
// names, then platforms/ in each library path (Qt's own plugin folder and
// those of QT_PLUGIN_PATH).
QStringList pluginFolders()
{
    QStringList folders;
    if (const QString direct = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
        !direct.isEmpty())
        folders.append(direct);
    for (const QString &path : QCoreApplication::libraryPaths())
        folders.append(path + QStringLiteral("/platforms"));
    return folders;
}

// Qt matches the name against the keys in each plugin's metadata, which
// QPluginLoader reads from the file without loading it. A file name would
// not do: the plugin "wayland" is libqwayland-generic.so.
bool pluginInstalled(const QString &name)
{
    for (const QString &folder : pluginFolders()) {
        const QDir dir(folder);
        // Files whose names hold the name first: reading the metadata of
        // every plugin costs a start-up about as much as all the rest of
        // this check, and the usual plugin is then the first one read.
        QStringList files = dir.entryList(QDir::Files);
        std::stable_partition(files.begin(), files.end(), [&name](const QString &file) {
            return file.contains(name, Qt::CaseInsensitive);
        });
        for (const QString &file : std::as_const(files)) {
            const QPluginLoader plugin(dir.filePath(file));
            const QJsonArray keys = plugin.metaData()
                                        .value(QStringLiteral("MetaData"))
                                        .toObject()
                                        .value(QStringLiteral("Keys"))
                                        .toArray();
            for (const QJsonValue &key : keys) {
                if (key.toString().compare(name, Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
    }
    return false;
}

bool xServerAnswers(const QByteArray &display)
{
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return !failed;
}

bool compositorAnswers(const QString &socket)
{
    const QByteArray path = QFile::encodeName(socket);
    sockaddr_un address{};
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected =
        ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

} // namespace

DisplayProbes systemProbes()
{
    return {pluginInstalled, xServerAnswers, compositorAnswers};
}

DisplayChoice prepareDisplay()
{
    const DisplayEnvironment environment{qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                         qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_RUNTIME_DIR")};
    DisplayChoice choice = chooseDisplay(environment, systemProbes());
    if (choice.problem.isEmpty() && !choice.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", choice.platform);
    return choice;
}

#else

// Other systems have one window system, which Qt always finds.
DisplayChoice prepareDisplay()
{
    return {};
}

#endif

void restoreEnvironment(const DisplayChoice &choice)
{
    if (choice.problem.isEmpty() && !choice.platform.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
}

} // namespace platform
