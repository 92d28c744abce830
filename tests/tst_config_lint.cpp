// SPDX-License-Identifier: MIT
#include "config_lint.h"

#include "profile_text.h"
#include "time_text.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A warning as rule, key and text, for a readable table.
QStringList described(const QList<config::Warning> &warnings)
{
    // Each warning becomes one string, so a single list comparison covers rule, key, text, the
    // number of warnings and their order at once. A file without warnings gives an empty list,
    // which is what QStringList{} in a row stands for.
    QStringList lines;
    for (const config::Warning &warning : warnings)
        lines.append(QString(warning.rule) + u" | "_s + warning.key + u" | "_s + warning.text);
    return lines;
}

} // namespace

// Drives config::lintFile over whole files given as bytes. Each row pairs a file with the complete
// list of warnings expected of it, so a superfluous warning fails a row just as a missing one
// does.
class TestConfigLint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lintFile_data();
    void lintFile();
};

// Files as administrators write them by hand, and what the check says of
// each: nothing of a file the composer writes, one warning for each value
// a run reads otherwise than meant.
void TestConfigLint::lintFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("warnings");

    // The rows append their own lines to this section start, which draws no warning itself, so
    // every warning expected after it comes from the appended lines. Rows that need another
    // section, or a certain order of keys, spell out the file in full.
    const QByteArray head = "[Message1]\r\nText=Hi\r\nType=1\r\n";
    QTest::newRow("as the composer writes it")
        << head + "Delay=TRUE\r\nTime=15\r\nButtons=OKCANCEL\r\nOnce=TRUE\r\n"
        << QStringList{};
    QTest::newRow("no Message1 section") << QByteArray("[Other]\r\nOnce=yes\r\n") << QStringList{};
    QTest::newRow("keys in any case, comments")
        << head + "delay=FALSE\r\nONCE=FALSE\r\n; Tilte=a note\r\n#x=1\r\n"
        << QStringList{};
    QTest::newRow("Once=true")
        << head + "Once=true\r\n"
        << QStringList{u"boolean | Once | Once=true is not TRUE or FALSE: read as FALSE, the box "
                       "shows at every run"_s};
    // Delay=true reads as FALSE, and then Time is not read. Time=90 is beyond the range, yet it
    // draws no time-range warning here: only a value that a run would use is judged.
    QTest::newRow("Delay=true, so Time is not read")
        << head + "Delay=true\r\nTime=90\r\n"
        << QStringList{u"boolean | Delay | Delay=true is not TRUE or FALSE: read as FALSE, the box "
                       "shows at once"_s};
    QTest::newRow("empty Once") << head + "Once=\r\n"
                                << QStringList{u"boolean | Once | Once= is not TRUE or FALSE: read "
                                               "as FALSE, the box shows at every run"_s};
    QTest::newRow("Buttons=Ok")
        << head + "Buttons=Ok\r\n"
        << QStringList{u"button-case | Buttons | Buttons=Ok: button words count only in capitals, "
                       "not as Ok: read as no buttons"_s};
    QTest::newRow("Buttons=all")
        << head + "Buttons=all\r\n"
        << QStringList{u"button-case | Buttons | Buttons=all: button words count only in "
                       "capitals, not as all: read as no buttons"_s};
    QTest::newRow("ALL alone and words apart are fine") << head + "Buttons=ALL\r\n"
                                                        << QStringList{};
    QTest::newRow("words with blanks and commas") << head + "Buttons=YES, NO\r\n" << QStringList{};
    QTest::newRow("an unknown word beside good ones")
        << head + "Buttons=OK MAYBE\r\n"
        << QStringList{u"button-word | Buttons | Buttons=OK MAYBE: MAYBE is no button word (YES NO "
                       "OK CANCEL HELP ABORT RETRY IGNORE ALLBTN, or ALL alone): read as the "
                       "buttons OK"_s};
    // One line can draw two warnings. Cancel is a known word in the wrong case, while ALL counts
    // only when it stands alone and so joins OKAY among the unknown words. OKAY is listed as a
    // whole, yet the buttons read from the line still include OK.
    QTest::newRow("ALL among words, OKAY, and a wrong case")
        << head + "Buttons=ALL OKAY Cancel\r\n"
        << QStringList{u"button-case | Buttons | Buttons=ALL OKAY Cancel: button words count only "
                       "in capitals, not as Cancel: read as the buttons OK"_s,
                       u"button-word | Buttons | Buttons=ALL OKAY Cancel: ALL, OKAY is no button "
                       "word (YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN, or ALL alone): "
                       "read as the buttons OK"_s};
    QTest::newRow("Time=90")
        << head + "Delay=TRUE\r\nTime=90\r\n"
        << QStringList{u"time-range | Time | Time=90 is more than 60 minutes: read as 60, the box "
                       "shows 60 minutes after the start"_s};
    // With Delay missing the message counts as delayed, so Time is read and its range is checked,
    // unlike in the row with Delay=FALSE below.
    QTest::newRow("Time=-5, Delay missing counts as TRUE")
        << head + "Time=-5\r\n"
        << QStringList{u"time-range | Time | Time=-5 is less than 0 minutes: read as 0, the box "
                       "shows at once"_s};
    QTest::newRow("Time at the ends of the bar") << head + "Time=60\r\n" << QStringList{};
    // A value with the shape of a clock time is exempt from the range of 0 to 60 minutes.
    QTest::newRow("a clock time is no number of minutes") << head + "Time=14:30\r\n"
                                                                   << QStringList{};
    QTest::newRow("Time=90 with Delay=FALSE is not read") << head + "Delay=FALSE\r\nTime=90\r\n"
                                                          << QStringList{};
    QTest::newRow("Tilte")
        << head + "Tilte=Backup\r\n"
        << QStringList{u"unknown-key | Tilte | Tilte=Backup is no key of [Message1]: ignored; the "
                       "keys are Text, Type, Delay, Time, Buttons, Title, Timeout, Once, Until, "
                       "MaxLate"_s};
    QTest::newRow("a key twice")
        << head + "Title=One\r\ntitle=Two\r\n"
        << QStringList{u"repeated-key | title | title=Two is given again: ignored, the first "
                       "Title=One counts"_s};
    // Section names compare without regard to case, so [message1] repeats [Message1]. The
    // repetition is reported once, under the usual spelling, and neither Once=yes nor Tilte=x
    // inside it draws a warning of its own.
    QTest::newRow("a second section, whose keys are not looked at")
        << head + "[message1]\r\nOnce=yes\r\nTilte=x\r\n"
        << QStringList{u"repeated-section | [Message1] | [Message1] is given again: its lines are "
                       "ignored, the first [Message1] counts"_s};
    // The second line would break the boolean rule if it were read, but it is reported as a
    // repetition and nothing more.
    QTest::newRow("only the first value of a key counts")
        << head + "Once=TRUE\r\nOnce=true\r\n"
        << QStringList{u"repeated-key | Once | Once=true is given again: ignored, the first "
                       "Once=TRUE counts"_s};
    // Warnings come grouped by rule, not by their place in the file: Tilte stands first in the
    // section, yet its warning follows the one for Once.
    QTest::newRow("several rules, in the table's order")
        << QByteArray("[Message1]\r\nTilte=x\r\nType=1\r\nOnce=1\r\nType=2\r\n")
        << QStringList{
               u"boolean | Once | Once=1 is not TRUE or FALSE: read as FALSE, the box shows at "
               "every run"_s,
               u"unknown-key | Tilte | Tilte=x is no key of [Message1]: ignored; the keys are "
               "Text, Type, Delay, Time, Buttons, Title, Timeout, Once, Until, MaxLate"_s,
               u"repeated-key | Type | Type=2 is given again: ignored, the first Type=1 counts"_s};
}

void TestConfigLint::lintFile()
{
    QFETCH(QByteArray, file);
    // The default format separates with a colon. The format matters because it helps decide
    // whether a Time value is a clock time or a number of minutes.
    QTEST(described(config::lintFile(text::Content(file), text::TimeFormat{})), "warnings");
}

QTEST_GUILESS_MAIN(TestConfigLint)
#include "tst_config_lint.moc"
