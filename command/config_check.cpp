// SPDX-License-Identifier: MIT
#include "config_check.h"

#include "config_file.h"
#include "config_lint.h"
#include "config_switch.h"
#include "console.h"
#include "control_escapes.h"
#include "exit_codes.h"
#include "options.h"
#include "outcomes.h"
#include "start_request.h"
#include "time_text.h"
#include "version.h"

#include <QCoreApplication>
#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace command {

namespace {

// Checks a config file without showing its message and reports the result as text or JSON.
// checkConfigFile finds and reads the file, collects the warnings, and puts the outcome and the
// exit status into one Finding. One of the two printers then writes that Finding, and its status
// is returned. Both printers take the facts of a readable file from the describeCheck functions,
// which fill in the same defaults for values the file leaves out, so the two forms agree.
QString when(const config::Moment &moment)
{
    if (moment.clockTime)
        return u"at "_s + moment.clockTime->toString(u"HH:mm:ss"_s);
    // Reached only without a clock time, which takes precedence. A count of 0 means no wait, 1
    // needs the singular, and 5 gives "in 5 minutes".
    if (moment.minutes == 0)
        return u"at once"_s;
    return moment.minutes == 1 ? u"in 1 minute"_s : u"in %1 minutes"_s.arg(moment.minutes);
}

QString buttonWords(core::ButtonSet buttons)
{
    QStringList words;
    for (core::MessageButton button : core::buttonsInOrder(buttons))
        words.append(runs::answerWord(button));
    return words.isEmpty() ? u"no buttons"_s : u"buttons "_s + words.join(u' ');
}

QString timeout(int seconds)
{
    return seconds == 1 ? u", closes after 1 second"_s
                        : u", closes after %1 seconds"_s.arg(seconds);
}

// An error as the run writes it: a sentence ends with its mark.
QString sentence(const QString &message)
{
    // Any text without a final full stop or exclamation mark gains a full stop, even an empty one:
    // "Bad value" becomes "Bad value."
    return message.endsWith(u'.') || message.endsWith(u'!') ? message : message + u'.';
}

// The title the file gives, else the kind's own caption.
QString caption(const config::FileMessage &message)
{
    return message.title.value_or(core::dialogCaption(message.type.value_or(config::kStartType)));
}

// An unset value becomes an explicit null, so the key stays in the object and "not set" can be
// told from 0.
template <typename T> QJsonValue orNull(const std::optional<T> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonArray warningsJson(const QList<config::Warning> &warnings)
{
    QJsonArray array;
    for (const config::Warning &warning : warnings)
        array.append(QJsonObject{{u"rule"_s, QString(warning.rule)},
                                 {u"key"_s, warning.key},
                                 {u"text"_s, warning.text}});
    return array;
}

// What the check found: the file's description, or the error that a run
// would end with.
struct Finding
{
    QString file;
    // Points into the LaunchRead that checkConfigFile holds, which must outlive the finding. Null
    // means that the error text applies instead; both printers choose by this pointer.
    const config::FileMessage *message = nullptr;
    QString error;
    QList<config::Warning> warnings;
    int status = 0;
};

void printText(const Finding &finding)
{
    // The error and the warnings quote the file's name or values from it;
    // their own words hold no control character or backslash to escape.
    if (finding.message)
        text::printOut(describeCheck(*finding.message) + u'\n');
    else
        text::printError(QLatin1String(version::kLiteProgram), text::escapeControls(finding.error));
    QString lines;
    // The line break is added after the escaping, so it is written as a real one.
    for (const config::Warning &warning : finding.warnings)
        lines += text::escapeControls(warningLine(warning)) + u'\n';
    text::printOut(lines);
}

void printJson(const Finding &finding)
{
    QJsonObject object = finding.message ? describeCheckJson(*finding.message)
                                         : QJsonObject{{u"error"_s, finding.error}};
    // These three keys go into either object, so a reader finds them whether or not the file could
    // be read.
    object.insert(u"file"_s, finding.file);
    object.insert(u"warnings"_s, warningsJson(finding.warnings));
    object.insert(u"status"_s, finding.status);
    text::printJsonLine(object);
}

} // namespace

QString describeCheck(const config::FileMessage &message)
{
    // The same fallback as in caption(), so the kind's word and the default title match when the
    // file names no kind.
    const core::DialogType type = message.type.value_or(config::kStartType);
    const config::ButtonsValue buttons = message.buttons.value_or(config::ButtonsValue{});
    // The file's title may hold anything.
    QString line = when(message.moment) + u": "_s + core::typeWord(type) + u" \""_s +
                   text::escapeControls(caption(message)) + u"\", "_s +
                   buttonWords(buttons.buttons);
    if (message.timeout)
        line += timeout(*message.timeout);
    if (message.rules.once)
        line += u", once"_s;
    if (message.rules.until)
        line += u", until "_s + config::untilToText(*message.rules.until);
    if (message.rules.maxLateMinutes)
        line += *message.rules.maxLateMinutes == 1
                    ? u", at most 1 minute late"_s
                    : u", at most %1 minutes late"_s.arg(*message.rules.maxLateMinutes);
    return line;
}

QJsonObject describeCheckJson(const config::FileMessage &message)
{
    const config::Moment &moment = message.moment;
    // Exactly one of the two keys is written, and a clock time wins over the minutes as it does in
    // the text form. The local name hides the helper when() for the rest of this function.
    const QJsonObject when = moment.clockTime
                                 ? QJsonObject{{u"at"_s, moment.clockTime->toString(u"HH:mm:ss"_s)}}
                                 : QJsonObject{{u"minutes"_s, moment.minutes}};
    QJsonArray buttons;
    for (core::MessageButton button :
         core::buttonsInOrder(message.buttons.value_or(config::ButtonsValue{}).buttons))
        buttons.append(runs::answerWord(button));
    const std::optional<QString> until =
        message.rules.until ? std::optional(text::isoDateTime(*message.rules.until)) : std::nullopt;
    return {{u"when"_s, when},
            {u"type"_s, core::typeWord(message.type.value_or(config::kStartType))},
            {u"title"_s, caption(message)},
            {u"buttons"_s, buttons},
            {u"timeout"_s, orNull(message.timeout)},
            {u"once"_s, message.rules.once},
            {u"until"_s, orNull(until)},
            {u"max_late"_s, orNull(message.rules.maxLateMinutes)}};
}

QString warningLine(const config::Warning &warning)
{
    return u"warning: "_s + warning.text;
}

int checkConfigFile(const QString &file, const QString &programFolder, const QString &currentFolder,
                    const text::TimeFormat &format, runs::Output output)
{
    // Putting "/c" in front makes the split happen there, even if the name holds "/c" itself:
    // "/cfg/a.cfg" becomes "/c/cfg/a.cfg", and the cut after the first "/c" gives back
    // "/cfg/a.cfg".
    const QStringList candidates =
        configPathCandidates(u"/c"_s + file, programFolder, currentFolder);
    const config::LaunchRead launch = config::readLaunchFile(candidates, format);
    Finding finding;
    finding.file = launch.fileName;
    // Collected before the outcome is decided, so warnings can also accompany an error; they do
    // not change that error's status.
    finding.warnings = config::lintFile(launch.content, format);
    // An empty name means that no candidate was found. The first candidate is then the one
    // reported; the list holds at least one path, so first() is valid.
    if (launch.fileName.isEmpty()) {
        finding.file = candidates.first();
        finding.error = QCoreApplication::translate("ConfigFile", "File %1 does not exist.")
                            .arg(candidates.first());
        finding.status = kMissingFile;
    } else if (const std::optional<config::FileError> &error = launch.read.error) {
        finding.error = sentence(error->message);
        finding.status = exitCodeOf(error->fault);
    } else {
        finding.message = &launch.read.message;
        // Warnings set the status only here, where the file was read without an error.
        finding.status = finding.warnings.isEmpty() ? 0 : kWarnings;
    }
    if (output == runs::Output::Json)
        printJson(finding);
    else
        printText(finding);
    return finding.status;
}

} // namespace command
