// SPDX-License-Identifier: MIT
#include "error.h"
#include "integer_text.h"
#include "time_text.h"

#include <QLocale>
#include <QTest>

using platform::TimeFormat;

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

    QTest::newRow("decimal") << u"42"_qs << true << 42;
    QTest::newRow("leading blanks") << u"  \t7"_qs << true << 7;
    QTest::newRow("plus") << u"+5"_qs << true << 5;
    QTest::newRow("minus") << u"-5"_qs << true << -5;
    QTest::newRow("leading zeros") << u"007"_qs << true << 7;
    QTest::newRow("hex") << u"$1F"_qs << true << 31;
    QTest::newRow("hex small letters") << u"$ff"_qs << true << 255;
    QTest::newRow("largest") << u"2147483647"_qs << true << 2147483647;
    QTest::newRow("smallest") << u"-2147483648"_qs << true << int(-2147483648LL);
    QTest::newRow("largest hex") << u"$7FFFFFFF"_qs << true << 2147483647;

    QTest::newRow("empty") << u""_qs << false << 0;
    QTest::newRow("blanks only") << u"  "_qs << false << 0;
    QTest::newRow("sign only") << u"-"_qs << false << 0;
    QTest::newRow("dollar only") << u"$"_qs << false << 0;
    QTest::newRow("trailing blank") << u"5 "_qs << false << 0;
    QTest::newRow("letters") << u"ab"_qs << false << 0;
    QTest::newRow("hex without dollar") << u"1F"_qs << false << 0;
    QTest::newRow("0x is not the platform's") << u"0x2"_qs << false << 0;
    QTest::newRow("signed hex") << u"-$5"_qs << false << 0;
    QTest::newRow("blank after sign") << u"- 5"_qs << false << 0;
    QTest::newRow("two signs") << u"+-5"_qs << false << 0;
    QTest::newRow("decimal point") << u"1.5"_qs << false << 0;
    QTest::newRow("too large") << u"2147483648"_qs << false << 0;
    QTest::newRow("too small") << u"-2147483649"_qs << false << 0;
    QTest::newRow("hex too large") << u"$80000000"_qs << false << 0;
    QTest::newRow("many digits") << u"99999999999999999999999"_qs << false << 0;
    QTest::newRow("other digits") << u"\u0665"_qs << false << 0;
}

void TestConversions::parseInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const std::optional<qint32> parsed = platform::parseInteger(text);
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(*parsed, value);
}

void TestConversions::integerErrorText()
{
    QCOMPARE(platform::textToInteger(u" -12"_qs), -12);
    try {
        platform::textToInteger(u"ab"_qs);
        QFAIL("no error raised");
    } catch (const platform::Error &error) {
        QCOMPARE(error.message(), u"'ab' is not a valid integer value"_qs);
    }
}

void TestConversions::formatFromLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<bool>("leadingZero");
    QTest::addColumn<bool>("markerFirst");

    QTest::newRow("C") << u"C"_qs << u":"_qs << false << true << false;
    QTest::newRow("en_US") << u"en_US"_qs << u":"_qs << true << false << false;
    QTest::newRow("de_DE") << u"de_DE"_qs << u":"_qs << false << true << false;
    QTest::newRow("fi_FI") << u"fi_FI"_qs << u"."_qs << false << false << false;
    QTest::newRow("ko_KR marker first") << u"ko_KR"_qs << u"시"_qs << true << false << true;
    QTest::newRow("fr_CA quoted text") << u"fr_CA"_qs << u"h"_qs << false << true << false;
}

void TestConversions::formatFromLocale()
{
    QFETCH(QString, locale);
    const TimeFormat format = TimeFormat::fromLocale(QLocale(locale));
    QTEST(format.separator, "separator");
    QTEST(format.twelveHour, "twelveHour");
    QTEST(format.leadingZero, "leadingZero");
    QTEST(format.markerFirst, "markerFirst");
    QCOMPARE(format.amText, QLocale(locale).amText());
    QCOMPARE(format.pmText, QLocale(locale).pmText());
}

void TestConversions::timeToText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");

    QTest::newRow("24h afternoon") << u"de_DE"_qs << QTime(14, 30) << u"14:30:00"_qs;
    QTest::newRow("24h leading zero") << u"C"_qs << QTime(9, 5) << u"09:05:00"_qs;
    QTest::newRow("24h midnight") << u"C"_qs << QTime(0, 0, 1) << u"00:00:01"_qs;
    QTest::newRow("12h afternoon") << u"en_US"_qs << QTime(14, 30) << u"2:30:00 PM"_qs;
    QTest::newRow("12h morning") << u"en_US"_qs << QTime(9, 5, 7) << u"9:05:07 AM"_qs;
    QTest::newRow("12h midnight") << u"en_US"_qs << QTime(0, 10) << u"12:10:00 AM"_qs;
    QTest::newRow("12h noon") << u"en_US"_qs << QTime(12, 0) << u"12:00:00 PM"_qs;
    QTest::newRow("milliseconds dropped") << u"C"_qs << QTime(8, 1, 2, 999) << u"08:01:02"_qs;
    QTest::newRow("other separator") << u"fi_FI"_qs << QTime(7, 8, 9) << u"7.08.09"_qs;
    QTest::newRow("marker first") << u"ko_KR"_qs << QTime(14, 30) << u"오후 2시30시00"_qs;
}

void TestConversions::timeToText()
{
    QFETCH(QString, locale);
    QFETCH(QTime, time);
    QTEST(platform::timeToText(time, TimeFormat::fromLocale(QLocale(locale))), "text");
}

void TestConversions::parseTime_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("time"); // invalid: rejected

    const QTime rejected;
    QTest::newRow("full") << u"C"_qs << u"14:30:00"_qs << QTime(14, 30);
    QTest::newRow("no seconds") << u"C"_qs << u"14:30"_qs << QTime(14, 30);
    QTest::newRow("hour only") << u"C"_qs << u"7"_qs << QTime(7, 0);
    QTest::newRow("single digits") << u"C"_qs << u"1:2:3"_qs << QTime(1, 2, 3);
    QTest::newRow("blanks between parts") << u"C"_qs << u" 1 : 02 : 03 "_qs << QTime(1, 2, 3);
    QTest::newRow("PM after") << u"C"_qs << u"2:30 PM"_qs << QTime(14, 30);
    QTest::newRow("pm small letters") << u"C"_qs << u"2:30:15pm"_qs << QTime(14, 30, 15);
    QTest::newRow("AM before") << u"C"_qs << u"am 11:59"_qs << QTime(11, 59);
    QTest::newRow("12 AM is midnight") << u"C"_qs << u"12:05 AM"_qs << QTime(0, 5);
    QTest::newRow("12 PM is noon") << u"C"_qs << u"12:05 PM"_qs << QTime(12, 5);
    QTest::newRow("locale marker") << u"es_MX"_qs << u"2:30 p. m."_qs << QTime(14, 30);
    QTest::newRow("AM on any locale") << u"de_DE"_qs << u"2:30 AM"_qs << QTime(2, 30);
    QTest::newRow("locale separator") << u"fi_FI"_qs << u"14.30.00"_qs << QTime(14, 30);
    QTest::newRow("last second") << u"C"_qs << u"23:59:59"_qs << QTime(23, 59, 59);

    QTest::newRow("hour 24") << u"C"_qs << u"24:00:00"_qs << rejected;
    QTest::newRow("hour 25") << u"C"_qs << u"25:00:00"_qs << rejected;
    QTest::newRow("minute 60") << u"C"_qs << u"10:60"_qs << rejected;
    QTest::newRow("second 60") << u"C"_qs << u"10:00:60"_qs << rejected;
    QTest::newRow("13 PM") << u"C"_qs << u"13:00 PM"_qs << rejected;
    QTest::newRow("0 AM") << u"C"_qs << u"0:00 AM"_qs << rejected;
    QTest::newRow("two markers") << u"C"_qs << u"AM 2:00 PM"_qs << rejected;
    QTest::newRow("empty") << u"C"_qs << u""_qs << rejected;
    QTest::newRow("separator only") << u"C"_qs << u":"_qs << rejected;
    QTest::newRow("trailing separator") << u"C"_qs << u"14:30:"_qs << rejected;
    QTest::newRow("missing minutes") << u"C"_qs << u"14::00"_qs << rejected;
    QTest::newRow("four parts") << u"C"_qs << u"1:2:3:4"_qs << rejected;
    QTest::newRow("milliseconds") << u"C"_qs << u"1:02:03.500"_qs << rejected;
    QTest::newRow("sign") << u"C"_qs << u"-1:00"_qs << rejected;
    QTest::newRow("trailing text") << u"C"_qs << u"10:00 x"_qs << rejected;
    QTest::newRow("colon where the locale has a dot")
        << u"fi_FI"_qs << u"14:30"_qs << QTime(14, 30);
    QTest::newRow("dot where the locale has a colon") << u"C"_qs << u"14.30"_qs << QTime(14, 30);
    QTest::newRow("one separator throughout") << u"C"_qs << u"14:30.00"_qs << rejected;
    QTest::newRow("foreign dot, one-digit minutes") << u"C"_qs << u"1.5"_qs << rejected;
    QTest::newRow("foreign dot, one-digit seconds") << u"C"_qs << u"1.05.7"_qs << rejected;
    QTest::newRow("own dot, one-digit minutes") << u"fi_FI"_qs << u"1.5"_qs << QTime(1, 5);
    QTest::newRow("long number") << u"C"_qs << u"0000000000014:30"_qs << rejected;
}

void TestConversions::parseTime()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QTime, time);
    const std::optional<QTime> parsed =
        platform::parseTime(text, TimeFormat::fromLocale(QLocale(locale)));
    QCOMPARE(parsed.has_value(), time.isValid());
    if (parsed)
        QCOMPARE(*parsed, time);
}

void TestConversions::timeErrorText()
{
    try {
        platform::textToTime(u"25:00:00"_qs, TimeFormat{});
        QFAIL("no error raised");
    } catch (const platform::Error &error) {
        QCOMPARE(error.message(), u"'25:00:00' is not a valid time"_qs);
    }
}

// Whatever the user's locale, a clock time saved on a machine loads back on it.
void TestConversions::everyLocaleReadsWhatItWrites()
{
    const QTime samples[] = {QTime(0, 0),  QTime(0, 59, 1), QTime(9, 5, 7),   QTime(11, 59, 59),
                             QTime(12, 0), QTime(13, 1),    QTime(23, 59, 59)};
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale &locale : locales) {
        const TimeFormat format = TimeFormat::fromLocale(locale);
        for (const QTime time : samples) {
            const QString text = platform::timeToText(time, format);
            const std::optional<QTime> parsed = platform::parseTime(text, format);
            if (parsed != time)
                QFAIL(qPrintable(locale.name() + u": "_qs + text));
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
    for (const QString &locale : {u"en_US"_qs, u"fi_FI"_qs, u"de_DE"_qs}) {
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
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const TimeFormat format = TimeFormat::fromLocale(QLocale());
    QLocale::setDefault(before);
    QVERIFY(platform::hasClockTimeShape(text, format));
    QTEST(platform::textToTime(text, format), "time");
}

void TestConversions::clockTimeShape_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("clockTime");

    QTest::newRow("minutes") << u"en_US"_qs << u"15"_qs << false;
    QTest::newRow("empty") << u"en_US"_qs << u""_qs << false;
    QTest::newRow("word") << u"en_US"_qs << u"abc"_qs << false;
    QTest::newRow("decimal minutes") << u"en_US"_qs << u"1.5"_qs << false;
    QTest::newRow("three-digit dotted") << u"de_DE"_qs << u"1.500"_qs << false;
    QTest::newRow("colon") << u"en_US"_qs << u"25:00:00"_qs << true;
    QTest::newRow("bad colon time") << u"fi_FI"_qs << u"x:y"_qs << true;
    QTest::newRow("locale separator") << u"fi_FI"_qs << u"1.5"_qs << true;
    QTest::newRow("dotted, hour out of range") << u"en_US"_qs << u"25.00.00"_qs << true;
    QTest::newRow("dotted with marker") << u"de_DE"_qs << u"2.30 PM"_qs << true;
}

// A value of neither shape is a number of minutes, and fails as one.
void TestConversions::clockTimeShape()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QTEST(platform::hasClockTimeShape(text, TimeFormat::fromLocale(QLocale(locale))), "clockTime");
}

QTEST_GUILESS_MAIN(TestConversions)
#include "tst_conversions.moc"
