// SPDX-License-Identifier: MIT
#include "integer_text.h"
#include "time_text.h"

#include <QLocale>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using text::TimeFormat;

// Checks the conversions between text and numbers and between text and clock times. A TimeFormat
// is derived from a locale and then steers writing, parsing and the test for the shape of a clock
// time. The shape test belongs before the parser wherever a value may also be a number of minutes,
// since the parser accepts a lone hour. Beyond the tables, one test crosses every locale as writer
// with every locale as reader. The conversions get their format as an argument, so the process
// default matters in just one test, which puts it back.
Q_DECLARE_METATYPE(TimeFormat)

class TestConversions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseInteger_data();
    void parseInteger();
    void integerErrorText();

    void formatFromLocale_data();
    void formatFromLocale();
    void timeToText_data();
    void timeToText();
    void parseTime_data();
    void parseTime();
    void timeErrorText();
    void everyLocaleReadsWhatItWrites();
    void clockTimesFromOtherLocales_data();
    void clockTimesFromOtherLocales();
    void clockTimeShape_data();
    void clockTimeShape();
};

void TestConversions::parseInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    QTest::newRow("decimal") << u"42"_s << true << 42;
    QTest::newRow("leading blanks") << u"  \t7"_s << true << 7;
    QTest::newRow("plus") << u"+5"_s << true << 5;
    QTest::newRow("minus") << u"-5"_s << true << -5;
    QTest::newRow("leading zeros") << u"007"_s << true << 7;
    QTest::newRow("hex") << u"$1F"_s << true << 31;
    QTest::newRow("hex small letters") << u"$ff"_s << true << 255;
    QTest::newRow("largest") << u"2147483647"_s << true << 2147483647;
    // The literal needs LL because 2147483648 does not fit an int before the minus sign is
    // applied. The result does fit, so the cast keeps its value.
    QTest::newRow("smallest") << u"-2147483648"_s << true << int(-2147483648LL);
    QTest::newRow("largest hex") << u"$7FFFFFFF"_s << true << 2147483647;

    QTest::newRow("empty") << u""_s << false << 0;
    QTest::newRow("blanks only") << u"  "_s << false << 0;
    QTest::newRow("sign only") << u"-"_s << false << 0;
    QTest::newRow("dollar only") << u"$"_s << false << 0;
    // Blanks are skipped in front of a number but not behind it, so a caller with untrimmed text
    // has to cut the end itself.
    QTest::newRow("trailing blank") << u"5 "_s << false << 0;
    QTest::newRow("letters") << u"ab"_s << false << 0;
    QTest::newRow("hex without dollar") << u"1F"_s << false << 0;
    QTest::newRow("0x is not the platform's") << u"0x2"_s << false << 0;
    QTest::newRow("signed hex") << u"-$5"_s << false << 0;
    QTest::newRow("blank after sign") << u"- 5"_s << false << 0;
    QTest::newRow("two signs") << u"+-5"_s << false << 0;
    QTest::newRow("decimal point") << u"1.5"_s << false << 0;
    QTest::newRow("too large") << u"2147483648"_s << false << 0;
    QTest::newRow("too small") << u"-2147483649"_s << false << 0;
    // Hexadecimal values obey the same upper limit as decimal ones. $80000000 is refused and does
    // not wrap around to the smallest negative number.
    QTest::newRow("hex too large") << u"$80000000"_s << false << 0;
    QTest::newRow("many digits") << u"99999999999999999999999"_s << false << 0;
    // An Arabic-Indic five. It is a digit to Unicode, but the parser takes ASCII digits alone.
    QTest::newRow("other digits") << u"\u0665"_s << false << 0;
}

void TestConversions::parseInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const std::optional<qint32> parsed = text::parseInteger(text);
    QCOMPARE(parsed.has_value(), valid);
    // An empty optional must not be dereferenced. The 0 in the rows for refused texts is a filler
    // that is never compared.
    if (valid)
        QCOMPARE(*parsed, value);
}

void TestConversions::integerErrorText()
{
    QCOMPARE(text::notAnInteger(u"ab"_s), u"'ab' is not a valid integer value"_s);
}

void TestConversions::formatFromLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<bool>("leadingZero");
    QTest::addColumn<bool>("markerFirst");

    QTest::newRow("C") << u"C"_s << u":"_s << false << true << false;
    QTest::newRow("en_US") << u"en_US"_s << u":"_s << true << false << false;
    QTest::newRow("de_DE") << u"de_DE"_s << u":"_s << false << true << false;
    QTest::newRow("fi_FI") << u"fi_FI"_s << u"."_s << false << false << false;
    QTest::newRow("ko_KR marker first") << u"ko_KR"_s << u":"_s << true << false << true;
    // Unit words between the parts ("14 h 30 min 00 s", "14時30分00秒") are
    // no separator; nor is a "." that a ":" follows ("14.30:00").
    QTest::newRow("fr_CA unit words") << u"fr_CA"_s << u":"_s << false << true << false;
    // When the locale's pattern offers no usable separator the colon takes its place, while the
    // other properties still come from the locale: hours here have no leading zero.
    QTest::newRow("ja_JP unit words") << u"ja_JP"_s << u":"_s << false << false << false;
    QTest::newRow("fr_CH two separators") << u"fr_CH"_s << u":"_s << false << true << false;
    QTest::newRow("da_DK dots") << u"da_DK"_s << u"."_s << false << true << false;
}

void TestConversions::formatFromLocale()
{
    QFETCH(QString, locale);
    const TimeFormat format = TimeFormat::fromLocale(QLocale(locale));
    QTEST(format.separator, "separator");
    QTEST(format.twelveHour, "twelveHour");
    QTEST(format.leadingZero, "leadingZero");
    QTEST(format.markerFirst, "markerFirst");
    // The markers are compared with the locale's own rather than with fixed texts, so the check
    // does not depend on the locale data of the installed Qt.
    QCOMPARE(format.amText, QLocale(locale).amText());
    QCOMPARE(format.pmText, QLocale(locale).pmText());
}

void TestConversions::timeToText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");

    QTest::newRow("24h afternoon") << u"de_DE"_s << QTime(14, 30) << u"14:30:00"_s;
    QTest::newRow("24h leading zero") << u"C"_s << QTime(9, 5) << u"09:05:00"_s;
    QTest::newRow("24h midnight") << u"C"_s << QTime(0, 0, 1) << u"00:00:01"_s;
    QTest::newRow("12h afternoon") << u"en_US"_s << QTime(14, 30) << u"2:30:00 PM"_s;
    QTest::newRow("12h morning") << u"en_US"_s << QTime(9, 5, 7) << u"9:05:07 AM"_s;
    // On a 12-hour clock the hours 0 and 12 are both written as 12, and the marker alone tells
    // midnight from noon.
    QTest::newRow("12h midnight") << u"en_US"_s << QTime(0, 10) << u"12:10:00 AM"_s;
    QTest::newRow("12h noon") << u"en_US"_s << QTime(12, 0) << u"12:00:00 PM"_s;
    // The time is cut, not rounded: 999 milliseconds do not turn second 2 into second 3.
    QTest::newRow("milliseconds dropped") << u"C"_s << QTime(8, 1, 2, 999) << u"08:01:02"_s;
    QTest::newRow("other separator") << u"fi_FI"_s << QTime(7, 8, 9) << u"7.08.09"_s;
    QTest::newRow("marker first") << u"ko_KR"_s << QTime(14, 30) << u"오후 2:30:00"_s;
    QTest::newRow("unit words") << u"ja_JP"_s << QTime(14, 30) << u"14:30:00"_s;
}

void TestConversions::timeToText()
{
    QFETCH(QString, locale);
    QFETCH(QTime, time);
    QTEST(text::timeToText(time, TimeFormat::fromLocale(QLocale(locale))), "text");
}

void TestConversions::parseTime_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("time"); // invalid: rejected

    const QTime rejected;
    QTest::newRow("full") << u"C"_s << u"14:30:00"_s << QTime(14, 30);
    QTest::newRow("no seconds") << u"C"_s << u"14:30"_s << QTime(14, 30);
    // The parser takes a lone 7 as seven o'clock, although such a value has no clock shape. Code
    // that reads either minutes or a time must ask for the shape first.
    QTest::newRow("hour only") << u"C"_s << u"7"_s << QTime(7, 0);
    QTest::newRow("single digits") << u"C"_s << u"1:2:3"_s << QTime(1, 2, 3);
    QTest::newRow("blanks between parts") << u"C"_s << u" 1 : 02 : 03 "_s << QTime(1, 2, 3);
    QTest::newRow("PM after") << u"C"_s << u"2:30 PM"_s << QTime(14, 30);
    QTest::newRow("pm small letters") << u"C"_s << u"2:30:15pm"_s << QTime(14, 30, 15);
    QTest::newRow("AM before") << u"C"_s << u"am 11:59"_s << QTime(11, 59);
    QTest::newRow("12 AM is midnight") << u"C"_s << u"12:05 AM"_s << QTime(0, 5);
    QTest::newRow("12 PM is noon") << u"C"_s << u"12:05 PM"_s << QTime(12, 5);
    QTest::newRow("locale marker") << u"es_MX"_s << u"2:30 p. m."_s << QTime(14, 30);
    // Markers are recognised regardless of the locale in the format, so a file written on one
    // desktop stays readable on another. A word that is no marker anywhere, such as xyz, is still
    // refused.
    QTest::newRow("another locale's marker") << u"en_US"_s << u"2:30 p. m."_s << QTime(14, 30);
    QTest::newRow("another script's marker") << u"de_DE"_s << u"2:30:00 م"_s << QTime(14, 30);
    QTest::newRow("another locale's marker first") << u"C"_s << u"오전 9:05"_s << QTime(9, 5);
    QTest::newRow("unknown word") << u"C"_s << u"2:30 xyz"_s << rejected;
    QTest::newRow("AM on any locale") << u"de_DE"_s << u"2:30 AM"_s << QTime(2, 30);
    QTest::newRow("locale separator") << u"fi_FI"_s << u"14.30.00"_s << QTime(14, 30);
    QTest::newRow("last second") << u"C"_s << u"23:59:59"_s << QTime(23, 59, 59);

    QTest::newRow("hour 24") << u"C"_s << u"24:00:00"_s << rejected;
    QTest::newRow("hour 25") << u"C"_s << u"25:00:00"_s << rejected;
    QTest::newRow("minute 60") << u"C"_s << u"10:60"_s << rejected;
    QTest::newRow("second 60") << u"C"_s << u"10:00:60"_s << rejected;
    // A marker limits the hour to 1 to 12. Both 13:00 PM and 0:00 AM are refused instead of being
    // reinterpreted.
    QTest::newRow("13 PM") << u"C"_s << u"13:00 PM"_s << rejected;
    QTest::newRow("0 AM") << u"C"_s << u"0:00 AM"_s << rejected;
    QTest::newRow("two markers") << u"C"_s << u"AM 2:00 PM"_s << rejected;
    QTest::newRow("empty") << u"C"_s << u""_s << rejected;
    QTest::newRow("separator only") << u"C"_s << u":"_s << rejected;
    QTest::newRow("trailing separator") << u"C"_s << u"14:30:"_s << rejected;
    QTest::newRow("missing minutes") << u"C"_s << u"14::00"_s << rejected;
    QTest::newRow("four parts") << u"C"_s << u"1:2:3:4"_s << rejected;
    QTest::newRow("milliseconds") << u"C"_s << u"1:02:03.500"_s << rejected;
    QTest::newRow("sign") << u"C"_s << u"-1:00"_s << rejected;
    QTest::newRow("trailing text") << u"C"_s << u"10:00 x"_s << rejected;
    QTest::newRow("colon where the locale has a dot") << u"fi_FI"_s << u"14:30"_s << QTime(14, 30);
    QTest::newRow("dot where the locale has a colon") << u"C"_s << u"14.30"_s << QTime(14, 30);
    // Whichever separator comes first must also divide the rest, so a mixture is refused even
    // though both are accepted singly.
    QTest::newRow("one separator throughout") << u"C"_s << u"14:30.00"_s << rejected;
    // A dot that is not the locale's own needs two digits after it, because 1.5 could as well be a
    // decimal number. Under a locale that writes times with dots the same text is 1:05, as a row
    // below shows.
    QTest::newRow("foreign dot, one-digit minutes") << u"C"_s << u"1.5"_s << rejected;
    QTest::newRow("foreign dot, one-digit seconds") << u"C"_s << u"1.05.7"_s << rejected;
    QTest::newRow("own dot, one-digit minutes") << u"fi_FI"_s << u"1.5"_s << QTime(1, 5);
    // Leading zeros do not excuse any length: the number would amount to hour 14, and is refused
    // all the same.
    QTest::newRow("long number") << u"C"_s << u"0000000000014:30"_s << rejected;
}

void TestConversions::parseTime()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QTime, time);
    const std::optional<QTime> parsed =
        text::parseTime(text, TimeFormat::fromLocale(QLocale(locale)));
    // An invalid time in the table means that the parser must return nothing, so whether it
    // returned a value has to agree with whether the expected time is valid.
    QCOMPARE(parsed.has_value(), time.isValid());
    if (parsed)
        QCOMPARE(*parsed, time);
}

void TestConversions::timeErrorText()
{
    QCOMPARE(text::notATime(u"25:00:00"_s), u"'25:00:00' is not a valid time"_s);
}

// A clock time saved on a desktop of any locale loads back on it, and on
// the desktops of every other locale that share the file.
void TestConversions::everyLocaleReadsWhatItWrites()
{
    // Chosen for the edges of a 12-hour clock: midnight, the first hour, the last second before
    // noon, noon, the first hour after it and the last second of the day. None has milliseconds,
    // since writing drops them.
    const QTime samples[] = {QTime(0, 0),  QTime(0, 59, 1), QTime(9, 5, 7),   QTime(11, 59, 59),
                             QTime(12, 0), QTime(13, 1),    QTime(23, 59, 59)};
    // The formats are collected once because the loops below visit every pair of locales. Deriving
    // them inside the loops would repeat that work for each pair and each sample.
    QList<std::pair<QString, TimeFormat>> formats;
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
        formats.append({locale.name(), TimeFormat::fromLocale(locale)});
    for (const auto &[writer, writerFormat] : std::as_const(formats)) {
        for (const QTime time : samples) {
            const QString text = text::timeToText(time, writerFormat);
            for (const auto &[reader, readerFormat] : std::as_const(formats)) {
                // An empty result also compares unequal to the time, so a refusal is caught
                // together with a wrong value. The shape is needed as well: without it a reader
                // would take the text for a number of minutes. The failure names both locales,
                // since the pair is what has to be reproduced.
                if (text::parseTime(text, readerFormat) != time ||
                    !text::hasClockTimeShape(text, readerFormat))
                    QFAIL(qPrintable(writer + u" wrote "_s + text + u", read on "_s + reader));
            }
        }
    }
}

void TestConversions::clockTimesFromOtherLocales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("time");

    const struct
    {
        const char16_t *text;
        QTime time;
    } written[] = {
        {u"23.59.00", QTime(23, 59)},   {u"23.59", QTime(23, 59)},  {u"2:30:00 PM", QTime(14, 30)},
        {u"2:30 pm", QTime(14, 30)},    {u"14:30", QTime(14, 30)},  {u"7.08.09", QTime(7, 8, 9)},
        {u"12:10:00 AM", QTime(0, 10)}, {u"09:05:00", QTime(9, 5)}, {u"2.30.00 PM", QTime(14, 30)},
        {u"AM 11:59", QTime(11, 59)},
    };
    // Every text is tried under every locale, ten times three rows. The row name joins both, which
    // keeps it unique.
    for (const QString &locale : {u"en_US"_s, u"fi_FI"_s, u"de_DE"_s}) {
        for (const auto &[text, time] : written) {
            const QString value = QString::fromUtf16(text);
            QTest::addRow("%s %s", qPrintable(locale), qPrintable(value))
                << locale << value << time;
        }
    }
}

// A clock time written under one desktop's locale loads under another's:
// the user's locale is the process default, as on a desktop.
void TestConversions::clockTimesFromOtherLocales()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    // A default QLocale takes on the process default of this moment, which makes it the value to
    // put back afterwards.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const TimeFormat format = TimeFormat::fromLocale(QLocale());
    // The default is restored before the first check, because a failing QVERIFY leaves the
    // function at once and later tests would then run under the wrong locale.
    QLocale::setDefault(before);
    QVERIFY(text::hasClockTimeShape(text, format));
    QTEST(text::parseTime(text, format).value_or(QTime()), "time");
}

void TestConversions::clockTimeShape_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("clockTime");

    QTest::newRow("minutes") << u"en_US"_s << u"15"_s << false;
    QTest::newRow("empty") << u"en_US"_s << u""_s << false;
    QTest::newRow("word") << u"en_US"_s << u"abc"_s << false;
    QTest::newRow("decimal minutes") << u"en_US"_s << u"1.5"_s << false;
    // Three digits after a foreign dot look like a grouped or decimal number. It takes two to
    // suggest minutes.
    QTest::newRow("three-digit dotted") << u"de_DE"_s << u"1.500"_s << false;
    // Shape says nothing about range. Counting 25:00:00 as a clock time lets the caller report an
    // invalid time instead of a bad number.
    QTest::newRow("colon") << u"en_US"_s << u"25:00:00"_s << true;
    // A colon is enough under any locale, whatever stands around it, as no number of minutes
    // contains one.
    QTest::newRow("bad colon time") << u"fi_FI"_s << u"x:y"_s << true;
    QTest::newRow("locale separator") << u"fi_FI"_s << u"1.5"_s << true;
    QTest::newRow("dotted, hour out of range") << u"en_US"_s << u"25.00.00"_s << true;
    QTest::newRow("dotted with marker") << u"de_DE"_s << u"2.30 PM"_s << true;
    // The blank before the dot is a no-break space, and it must not hide the shape.
    QTest::newRow("dotted, no-break space") << u"en_US"_s << u"2\u00a0.59.00"_s << true;
    QTest::newRow("dotted, hour with leading zeros") << u"en_US"_s << u"023.59.00"_s << true;
}

// A value of neither shape is a number of minutes, and fails as one.
void TestConversions::clockTimeShape()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QTEST(text::hasClockTimeShape(text, TimeFormat::fromLocale(QLocale(locale))), "clockTime");
}

QTEST_GUILESS_MAIN(TestConversions)
#include "tst_conversions.moc"
