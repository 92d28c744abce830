// SPDX-License-Identifier: MIT
#include "config_check.h"

#include "command_line.h"
#include "config_file.h"
#include "console.h"
#include "control_escapes.h"
#include "direct_form.h"
#include "exit_codes.h"
#include "version.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace lite {

namespace {

// Checks a .cfg message without showing it. checkConfigFile builds the candidate paths from a
// made-up "/c" argument, reads the file through config::readLaunchFile, and prints either one
// error line or the line describeCheck puts together from the small phrase helpers. The value it
// returns is the exit status: kMissingFile, the code of the fault found, or 0.
QString when(const config::Moment &moment)
{
    if (moment.clockTime)
        return u"at "_s + moment.clockTime->toString(u"HH:mm:ss"_s);
    if (moment.minutes == 0)
        return u"at once"_s;
    return moment.minutes == 1 ? u"in 1 minute"_s : u"in %1 minutes"_s.arg(moment.minutes);
}

// The words come in buttonsInOrder's order, whatever order the file had them in; an empty set
// gives "no buttons" rather than a bare "buttons ".
QString buttonWords(ButtonSet buttons)
{
    QStringList words;
    for (MessageButton button : buttonsInOrder(buttons))
        words.append(answerWord(button));
    return words.isEmpty() ? u"no buttons"_s : u"buttons "_s + words.join(u' ');
}

// The phrase brings its own leading comma, since describeCheck appends it to a line already begun.
QString timeout(int seconds)
{
    return seconds == 1 ? u", closes after 1 second"_s
                        : u", closes after %1 seconds"_s.arg(seconds);
}

// An error as the run writes it: a sentence ends with its mark.
QString sentence(const QString &message)
{
    return message.endsWith(u'.') || message.endsWith(u'!') ? message : message + u'.';
}

} // namespace

QString describeCheck(const config::FileMessage &message)
{
    // Keys the file leaves out fall back to kStartType and a default ButtonsValue, so the type and
    // buttons parts of the line are there for any file.
    const DialogType type = message.type.value_or(config::kStartType);
    const config::ButtonsValue buttons = message.buttons.value_or(config::ButtonsValue{});
    // The file's title may hold anything; the program's own caption is known.
    const QString caption =
        message.title ? text::escapeControls(*message.title) : dialogCaption(type);
    QString line = when(message.moment) + u": "_s + typeWord(type) + u" \""_s + caption +
                   u"\", "_s + buttonWords(buttons.buttons);
    if (message.timeout)
        line += timeout(*message.timeout);
    if (message.once)
        line += u", once"_s;
    if (message.until)
        line += u", until "_s + config::untilToText(*message.until);
    if (message.maxLate)
        line += *message.maxLate == 1 ? u", at most 1 minute late"_s
                                      : u", at most %1 minutes late"_s.arg(*message.maxLate);
    return line;
}

int checkConfigFile(const QString &file, const QString &programFolder, const QString &currentFolder,
                    const text::TimeFormat &format)
{
    const QLatin1String program(version::kLiteProgram);
    // Putting "/c" before the name sends it through the same path rules as a real "/c" argument.
    const QStringList candidates =
        config::configPathCandidates(u"/c"_s + file, programFolder, currentFolder);
    const config::LaunchRead launch = config::readLaunchFile(candidates, format);
    // An empty fileName means no candidate was found; the error then names the first candidate,
    // the place looked in first.
    if (launch.fileName.isEmpty()) {
        text::printError(program,
                         QCoreApplication::translate("ConfigFile", "File %1 does not exist.")
                             .arg(text::escapeControls(candidates.first())));
        return kMissingFile;
    }
    const config::FileRead &read = launch.read;
    if (read.error) {
        // The error quotes the file's name or a value from it; its own words
        // hold no control character or backslash to escape.
        text::printError(program, text::escapeControls(sentence(read.error->message)));
        return exitCodeOf(read.error->fault);
    }
    text::printOut(describeCheck(read.message) + u'\n');
    return 0;
}

} // namespace lite
