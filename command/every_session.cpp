// SPDX-License-Identifier: MIT
#include "every_session.h"

#include "config_file.h"
#include "config_switch.h"
#include "delayed_display.h"
#include "options.h"
#include "start_request.h"
#include "text_file.h"
#include "time_text.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace command {

// Builds the order for the runs in the sessions from one forwarded command line: their arguments,
// the bytes for their standard input and the time by which each must be over. Replacing the text
// file's name by "-" and supplying that file's text as input belong together; one without the
// other would leave a run with no text. The line is parsed again for each deadline, since the
// delay and the timeout come from its options or from the launch file.
QDateTime runDeadline(const QStringList &forwarded, const QString &runFolder,
                      const QDateTime &start, const text::TimeFormat &format)
{
    std::optional<QDateTime> boxDue;
    std::chrono::seconds timeout{0};
    const StartRequest request = startRequest(forwarded, format);
    if (request.action == StartRequest::Action::Direct) {
        const DirectMessage &direct = request.direct;
        boxDue = core::delayEnd(start, direct.minutes.value_or(0), direct.at);
        timeout = direct.timeout;
    } else {
        const config::LaunchRead launch = config::readLaunchFile(
            configPathCandidates(forwarded.value(1), QCoreApplication::applicationDirPath(),
                                 runFolder),
            format);
        const config::FileRead &read = launch.read;
        if (read.reached(config::Key::Time))
            boxDue =
                core::delayEnd(start, read.message.moment.minutes, read.message.moment.clockTime);
        if (read.reached(config::Key::Timeout))
            timeout = std::chrono::seconds(read.message.timeout.value_or(0));
    }
    // Zero stands for no timeout, so the default box time keeps the deadline finite.
    if (timeout <= std::chrono::seconds::zero())
        timeout = runs::kDefaultBoxTime;
    // A due time already past must not pull the deadline before the start. Started at 10:00, due
    // at 10:05 with a timeout of 60 seconds, a run gets 10:06 plus the grace.
    const QDateTime due = std::max(start, boxDue.value_or(start));
    return due.toUTC().addSecs((timeout + runs::kDeadlineGrace).count());
}

QStringList runArguments(const QStringList &forwarded)
{
    QStringList arguments = forwarded;
    // The options as the run reads them: each one's value follows it, after
    // "=" or as the next argument.
    for (qsizetype i = 1; i < arguments.size() && arguments.at(i).startsWith(u'-'); ++i) {
        const QString name = arguments.at(i).section(u'=', 0, 0);
        const auto option = std::find_if(options().begin(), options().end(),
                                         [&name](const Option &o) { return o.name == name; });
        // An unknown name, or an option without a value, does not claim the next argument.
        if (option == options().end() || option->value.isEmpty())
            continue;
        const bool valueAfterEquals = name.size() < arguments.at(i).size();
        if (name == u"--text-file"_s && valueAfterEquals)
            arguments[i] = name + u"=-"_s;
        else if (name == u"--text-file"_s && i + 1 < arguments.size())
            arguments[i + 1] = u"-"_s;
        // Stepping over the value keeps it from being read as an option: in "--title --text-file"
        // the second word is a caption and stays as it is.
        if (!valueAfterEquals)
            ++i;
    }
    return arguments;
}

QByteArray textForRun(const QString &text)
{
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8() + QByteArray("\r\n");
}

runs::SessionsOrder sessionsOrder(const QStringList &forwarded, const text::TimeFormat &format)
{
    runs::SessionsOrder order;
    order.arguments = runArguments(forwarded);
    const StartRequest request = startRequest(forwarded, format);
    if (request.action == StartRequest::Action::Direct && request.direct.textFile) {
        const QString file = *request.direct.textFile;
        // The closure outlives this call, so it holds its own copy of the name. The file is read
        // when the closure is called.
        order.input = [file](QString &error) -> std::optional<QByteArray> {
            const TextFileRead read = readTextFile(file);
            if (!read.error.isEmpty()) {
                error = read.error;
                return std::nullopt;
            }
            return textForRun(read.text);
        };
    }
    order.deadline = [forwarded, format](const QString &home, const QDateTime &start) {
        return runDeadline(forwarded, home, start, format);
    };
    return order;
}

} // namespace command
