// SPDX-License-Identifier: MIT
#include "config_lint.h"

#include "config_buttons.h"
#include "config_file.h"
#include "profile_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace config {

namespace {

// The [Message1] sections of a file, as the rules look at them.
struct Input
{
    QList<QList<text::Entry>> sections;
    const text::TimeFormat &format;

    // The value a run reads: the key's first line in the first section.
    std::optional<QString> value(QStringView key) const
    {
        for (const text::Entry &entry : sections.first()) {
            if (entry.key.compare(key, Qt::CaseInsensitive) == 0)
                return entry.value;
        }
        return std::nullopt;
    }
};

struct Finding
{
    QString key;
    QString text;
};

// A text marked with QT_TRANSLATE_NOOP in the context "ConfigCheck".
QString translated(const char *sentence)
{
    return QCoreApplication::translate("ConfigCheck", sentence);
}

// The keys of the booleans, and what a run does when it reads one as FALSE.
struct BooleanKey
{
    QStringView key;
    const char *whenFalse;
};
constexpr std::array kBooleanKeys = {
    BooleanKey{kDelay, QT_TRANSLATE_NOOP("ConfigCheck", "the box shows at once")},
    BooleanKey{kOnce, QT_TRANSLATE_NOOP("ConfigCheck", "the box shows at every run")},
};

// Only TRUE, in capitals, counts as yes; "true" or "1" read as FALSE.
QList<Finding> booleans(const Input &input)
{
    QList<Finding> found;
    for (const BooleanKey &boolean : kBooleanKeys) {
        const std::optional<QString> value = input.value(boolean.key);
        if (!value || *value == delayToText(/*wanted=*/true) ||
            *value == delayToText(/*wanted=*/false))
            continue;
        found.append({boolean.key.toString(),
                      QCoreApplication::translate("ConfigCheck",
                                                  "%1=%2 is not TRUE or FALSE: read as FALSE, %3")
                          .arg(boolean.key, *value, translated(boolean.whenFalse))});
    }
    return found;
}

// A run of letters made of button words alone, as they are written.
bool isButtonWords(QStringView run)
{
    // No button word begins another, so a run splits one way only.
    while (!run.isEmpty()) {
        const auto word =
            std::find_if(kButtonWords.begin(), kButtonWords.end(),
                         [run](const ButtonWord &w) { return run.startsWith(w.word); });
        if (word == kButtonWords.end())
            return false;
        run = run.mid(word->word.size());
    }
    return true;
}

// A run of letters that would be button words, or ALL, in capitals.
bool isMiscased(const QString &run)
{
    const QString upper = run.toUpper();
    return run != upper && (isButtonWords(upper) || upper == kAllButtons);
}

// The runs of letters of a Buttons value that are no button words: what
// the reader passes over. Exactly "ALL", and an empty value, have none.
QStringList strangeRuns(const QString &value)
{
    if (value == kAllButtons)
        return {};
    QStringList runs;
    QString run;
    for (const QChar c : value + u' ') {
        if (c.isLetter()) {
            run += c;
            continue;
        }
        if (!run.isEmpty() && !isButtonWords(run))
            runs.append(run);
        run.clear();
    }
    return runs;
}

// What a run makes of a Buttons value.
QString buttonsReading(const QString &value)
{
    const ButtonsValue read = buttonsFromText(value);
    QStringList words;
    for (const ButtonWord &word : kButtonWords) {
        if (read.buttons & core::buttonBit(word.button))
            words.append(word.word.toString());
    }
    return words.isEmpty()
               ? QCoreApplication::translate("ConfigCheck", "no buttons")
               : QCoreApplication::translate("ConfigCheck", "the buttons %1").arg(words.join(u' '));
}

// The Buttons value's runs that `pick` takes, as one finding.
QList<Finding> buttonRuns(const Input &input, bool (*pick)(const QString &), const char *sentence)
{
    const QString value = input.value(kButtons).value_or(QString());
    QStringList picked = strangeRuns(value);
    picked.removeIf([pick](const QString &run) { return !pick(run); });
    if (picked.isEmpty())
        return {};
    return {{kButtons.toString(),
             translated(sentence).arg(value, picked.join(u", "_s), buttonsReading(value))}};
}

QList<Finding> miscasedButtons(const Input &input)
{
    return buttonRuns(input, isMiscased,
                      QT_TRANSLATE_NOOP("ConfigCheck", "Buttons=%1: button words count only in "
                                                       "capitals, not as %2: read as %3"));
}

QList<Finding> unknownButtons(const Input &input)
{
    return buttonRuns(
        input, [](const QString &run) { return !isMiscased(run); },
        QT_TRANSLATE_NOOP("ConfigCheck",
                          "Buttons=%1: %2 is no button word (YES NO OK CANCEL HELP ABORT RETRY "
                          "IGNORE ALLBTN, or ALL alone): read as %3"));
}

// The minutes that Time gives, outside the composer's bar, count as its
// nearest end.
QList<Finding> timeRange(const Input &input)
{
    if (!delayFromText(input.value(kDelay).value_or(kMissingDelay.toString())))
        return {};
    const QString time = input.value(kTime).value_or(QString());
    if (isClockTime(time, input.format))
        return {};
    const std::optional<int> minutes = minutesFromText(time);
    if (!minutes || (*minutes >= 0 && *minutes <= kMaxMinutes))
        return {};
    if (*minutes < 0)
        return {
            {kTime.toString(),
             QCoreApplication::translate(
                 "ConfigCheck", "Time=%1 is less than 0 minutes: read as 0, the box shows at once")
                 .arg(time)}};
    return {{kTime.toString(),
             QCoreApplication::translate(
                 "ConfigCheck", "Time=%1 is more than %2 minutes: read as %2, the box shows %2 "
                                "minutes after the start")
                 .arg(time)
                 .arg(kMaxMinutes)}};
}

bool isKnownKey(const QString &name)
{
    return std::any_of(kKeys.begin(), kKeys.end(), [&name](QStringView key) {
        return name.compare(key, Qt::CaseInsensitive) == 0;
    });
}

// A name after ";" or "#" is a comment to the file's author, which a run
// passes over as it is meant to.
bool isComment(const QString &name)
{
    return name.isEmpty() || name.startsWith(u';') || name.startsWith(u'#');
}

QList<Finding> unknownKeys(const Input &input)
{
    QStringList names;
    for (QStringView key : kKeys)
        names.append(key.toString());
    QList<Finding> found;
    for (const text::Entry &entry : input.sections.first()) {
        if (!isKnownKey(entry.key) && !isComment(entry.key))
            found.append(
                {entry.key, QCoreApplication::translate(
                                "ConfigCheck", "%1=%2 is no key of [%3]: ignored; the keys are %4")
                                .arg(entry.key, entry.value, kSection, names.join(u", "_s))});
    }
    return found;
}

QList<Finding> repeatedKeys(const Input &input)
{
    QList<Finding> found;
    const QList<text::Entry> &entries = input.sections.first();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!isKnownKey(entries[i].key))
            continue;
        const auto first =
            std::find_if(entries.begin(), entries.begin() + i, [&](const text::Entry &earlier) {
                return earlier.key.compare(entries[i].key, Qt::CaseInsensitive) == 0;
            });
        if (first == entries.begin() + i)
            continue;
        found.append({entries[i].key,
                      QCoreApplication::translate(
                          "ConfigCheck", "%1=%2 is given again: ignored, the first %3=%4 counts")
                          .arg(entries[i].key, entries[i].value, first->key, first->value)});
    }
    return found;
}

QList<Finding> repeatedSections(const Input &input)
{
    const QString section = u'[' + kSection.toString() + u']';
    QList<Finding> found;
    for (qsizetype i = 1; i < input.sections.size(); ++i)
        found.append({section, QCoreApplication::translate(
                                   "ConfigCheck",
                                   "%1 is given again: its lines are ignored, the first %1 counts")
                                   .arg(section)});
    return found;
}

struct Rule
{
    QLatin1StringView name;
    QList<Finding> (*find)(const Input &input);
};

// Every rule of the check, in the order its warnings are printed.
constexpr std::array kRules = {
    Rule{"boolean"_L1, booleans},
    Rule{"button-case"_L1, miscasedButtons},
    Rule{"button-word"_L1, unknownButtons},
    Rule{"time-range"_L1, timeRange},
    Rule{"unknown-key"_L1, unknownKeys},
    Rule{"repeated-key"_L1, repeatedKeys},
    Rule{"repeated-section"_L1, repeatedSections},
};

} // namespace

QList<Warning> lintFile(const text::Content &content, const text::TimeFormat &format)
{
    const Input input{content.sections(kSection), format};
    if (input.sections.isEmpty())
        return {};
    QList<Warning> warnings;
    for (const Rule &rule : kRules) {
        for (const Finding &finding : rule.find(input))
            warnings.append({rule.name, finding.key, finding.text});
    }
    return warnings;
}

} // namespace config
