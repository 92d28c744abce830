// SPDX-License-Identifier: MIT
#include "display_setup.h"

#include "console.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include <sys/mman.h>
#include <unistd.h>

#if defined(TARVOLET_HAVE_XCB)
#include <QFile>
#include <QFileInfo>

#include <sys/socket.h>
#include <sys/un.h>
#include <xcb/xcb.h>

#include <cstring>
#endif

namespace desktop {

namespace {

// Standard error set aside for a while: what is written to it meanwhile
// goes into a file in memory, and is passed on or dropped at the end. Qt
// speaks through its message handler, but libxcb writes an X server's
// refusal ("Maximum number of clients reached") straight to it.
class HeldStandardError
{
public:
    HeldStandardError()
        : m_saved(::dup(STDERR_FILENO)), m_held(::memfd_create("held-stderr", MFD_CLOEXEC))
    {
        if (m_saved >= 0 && m_held >= 0)
            ::dup2(m_held, STDERR_FILENO);
    }
    ~HeldStandardError() { release(/*passOn=*/true); }
    HeldStandardError(const HeldStandardError &) = delete;
    HeldStandardError &operator=(const HeldStandardError &) = delete;

    void release(bool passOn)
    {
        if (m_saved < 0 || m_held < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        if (passOn) {
            char buffer[4096];
            ssize_t count = 0;
            ::lseek(m_held, 0, SEEK_SET);
            while ((count = ::read(m_held, buffer, sizeof buffer)) > 0)
                [[maybe_unused]] const ssize_t written =
                    ::write(STDERR_FILENO, buffer, size_t(count));
        }
        ::close(m_held);
        ::close(m_saved);
        m_held = m_saved = -1;
    }

private:
    int m_saved;
    int m_held;
};

} // namespace

// How to end should Qt fail to connect, and what was said meanwhile.
struct HeldMessages
{
    QLatin1String program;
    int status = 0;
    QString problem;
    QtMessageHandler previous = nullptr;
    HeldStandardError standardError;
};

namespace {

// Qt's message handler takes no context of its own: this is the one
// connection being made, for as long as a DisplayConnection lives.
HeldMessages *g_held = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt gives up on a platform that cannot connect with a fatal message,
    // and would then abort.
    if (type == QtFatalMsg) {
        g_held->standardError.release(/*passOn=*/false);
        text::printError(g_held->program, g_held->problem);
        ::_exit(g_held->status);
    }
    g_held->previous(type, context, text);
}

} // namespace

DisplayConnection::DisplayConnection(QLatin1String program, int status)
    : m_held(std::make_unique<HeldMessages>())
{
    const DisplayEnvironment environment{qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                         qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_RUNTIME_DIR")};
    m_held->program = program;
    m_held->status = status;
    m_held->problem = connectionProblem(environment);
    g_held = m_held.get();
    m_held->previous = qInstallMessageHandler(holdMessage);
}

DisplayConnection::~DisplayConnection()
{
    release();
}

void DisplayConnection::release()
{
    if (g_held != m_held.get())
        return;
    qInstallMessageHandler(m_held->previous);
    g_held = nullptr;
    m_held->standardError.release(/*passOn=*/true);
}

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

// Qt's platform plugins are named after their key, libq<key>.so, but for
// the generic Wayland one.
bool pluginInstalled(const QString &name)
{
    const QString key = name.toLower();
    const QString file = QStringLiteral("libq") +
                         (key == u"wayland" ? QStringLiteral("wayland-generic") : key) +
                         QStringLiteral(".so");
    for (const QString &folder : pluginFolders()) {
        if (QFileInfo(folder + u'/' + file).isFile())
            return true;
    }
    return false;
}

bool xServerAnswers(const QByteArray &display)
{
    // A refusal is told by the one line of the check, not by libxcb's own.
    HeldStandardError quiet;
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    quiet.release(/*passOn=*/false);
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
    // Without a session bus the first use of one (Qt's accessibility
    // bridge) has libdbus start a bus for the X display, which outlives the
    // program; the program needs none. An address of no known kind makes
    // every connection fail instead.
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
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

} // namespace desktop
