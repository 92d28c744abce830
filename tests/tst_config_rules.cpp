// SPDX-License-Identifier: MIT
#include "config_file.h"
#include "error.h"
#include "time_text.h"

#include <QTest>

#include <optional>

using namespace Qt::Literals::StringLiterals;

using platform::TimeFormat;

Q_DECLARE_METATYPE(std::optional<qint32>)
Q_DECLARE_METATYPE(std::optional<DialogType>)
Q_DECLARE_METATYPE(TimeFormat)

namespace {

TimeFormat dotted()
{
    TimeFormat format;
    format.separator = u"."_s;
    return format;
}

TimeFormat twelveHour()
{
    TimeFormat format;
    format.twelveHour = true;
    format.leadingZero = false;
    return format;
}

} // namespace

class TestConfigRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typeCodes_data();
    void typeCodes();
    void everyTypeReadsBack();
    void delay_data();
    void delay();
    void clockTime_data();
    void clockTime();
    void minutes_data();
    void minutes();
};

void TestConfigRules::typeCodes_data()
{
    QTest::addColumn<std::optional<qint32>>("code");
    QTest::addColumn<bool>("rejected");
    QTest::addColumn<std::optional<DialogType>>("type");

    const std::optional<DialogType> keep;
    QTest::newRow("0 error") << std::optional<qint32>(0) << false
                             << std::optional(DialogType::Error);
    QTest::newRow("1 warning") << std::optional<qint32>(1) << false
                               << std::optional(DialogType::Warning);
    QTest::newRow("2 information")
        << std::optional<qint32>(2) << false << std::optional(DialogType::Information);
    QTest::newRow("3 confirmation")
        << std::optional<qint32>(3) << false << std::optional(DialogType::Confirmation);
    QTest::newRow("4 keeps") << std::optional<qint32>(4) << false << keep;
    QTest::newRow("7 keeps") << std::optional<qint32>(7) << false << keep;
    QTest::newRow("-1 keeps") << std::optional<qint32>(-1) << false << keep;
    QTest::newRow("98 keeps") << std::optional<qint32>(98) << false << keep;
    QTest::newRow("99 refused") << std::optional<qint32>(99) << true << keep;
    QTest::newRow("100 keeps") << std::optional<qint32>(100) << false << keep;
    QTest::newRow("missing or malformed") << std::optional<qint32>() << true << keep;
}

void TestConfigRules::typeCodes()
{
    QFETCH(std::optional<qint32>, code);
    QFETCH(bool, rejected);
    QFETCH(std::optional<DialogType>, type);
    QCOMPARE(config::isRejectedType(code), rejected);
    if (code)
        QCOMPARE(config::typeFromCode(*code), type);
}

void TestConfigRules::everyTypeReadsBack()
{
    const DialogType types[] = {DialogType::Error, DialogType::Warning, DialogType::Information,
                                DialogType::Confirmation};
    for (qint32 code = 0; code < 4; ++code) {
        QCOMPARE(config::typeToCode(types[code]), code);
        QCOMPARE(config::typeFromCode(code), std::optional(types[code]));
    }
}

void TestConfigRules::delay_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("wanted");

    QTest::newRow("TRUE") << u"TRUE"_s << true;
    QTest::newRow("FALSE") << u"FALSE"_s << false;
    QTest::newRow("small true") << u"true"_s << false;
    QTest::newRow("YES") << u"YES"_s << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("missing") << config::kMissingDelay.toString() << true;
}

void TestConfigRules::delay()
{
    QFETCH(QString, value);
    QTEST(config::delayFromText(value), "wanted");
    QCOMPARE(config::delayToText(true), u"TRUE"_s);
    QCOMPARE(config::delayToText(false), u"FALSE"_s);
}

void TestConfigRules::clockTime_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<TimeFormat>("format");
    QTest::addColumn<bool>("clockTime");
    QTest::addColumn<QTime>("time"); // invalid: not a valid time

    const QTime invalid;
    QTest::newRow("colons") << u"14:30:05"_s << TimeFormat{} << true << QTime(14, 30, 5);
    // Clock times written under other locales.
    QTest::newRow("colon, dotted format") << u"14:30"_s << dotted() << true << QTime(14, 30);
    QTest::newRow("own separator") << u"14.30.05"_s << dotted() << true << QTime(14, 30, 5);
    QTest::newRow("dots, colon format") << u"14.30"_s << TimeFormat{} << true << QTime(14, 30);
    QTest::newRow("dots, out of range") << u"25.00"_s << TimeFormat{} << true << invalid;
    QTest::newRow("decimal minutes") << u"1.5"_s << TimeFormat{} << false << invalid;
    QTest::newRow("12-hour") << u"2:30 PM"_s << twelveHour() << true << QTime(14, 30);
    QTest::newRow("out of range") << u"25:00:00"_s << TimeFormat{} << true << invalid;
    QTest::newRow("minutes") << u"5"_s << TimeFormat{} << false << invalid;
    QTest::newRow("empty") << QString() << TimeFormat{} << false << invalid;
}

void TestConfigRules::clockTime()
{
    QFETCH(QString, value);
    QFETCH(TimeFormat, format);
    QFETCH(bool, clockTime);
    QFETCH(QTime, time);
    QCOMPARE(config::isClockTime(value, format), clockTime);
    if (!clockTime)
        return;
    if (!time.isValid()) {
        QVERIFY_THROWS_EXCEPTION(platform::Error, config::clockTimeFromText(value, format));
        return;
    }
    QCOMPARE(config::clockTimeFromText(value, format), time);
    // What is written reads back as a clock time in the same format.
    const QString written = config::clockTimeToText(time, format);
    QVERIFY2(config::isClockTime(written, format), qPrintable(written));
    QCOMPARE(config::clockTimeFromText(written, format), time);
}

void TestConfigRules::minutes_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("error");

    QTest::newRow("5") << u"5"_s << 5 << QString();
    QTest::newRow("75, held by the bar") << u"75"_s << 75 << QString();
    QTest::newRow("hexadecimal") << u"$A"_s << 10 << QString();
    QTest::newRow("empty") << QString() << 0 << u"'' is not a valid integer value"_s;
    QTest::newRow("5m") << u"5m"_s << 0 << u"'5m' is not a valid integer value"_s;
}

void TestConfigRules::minutes()
{
    QFETCH(QString, value);
    QFETCH(int, minutes);
    QFETCH(QString, error);
    try {
        QCOMPARE(config::minutesFromText(value), minutes);
        QVERIFY(error.isEmpty());
        QCOMPARE(config::minutesFromText(config::minutesToText(minutes)), minutes);
    } catch (const platform::Error &failure) {
        QCOMPARE(failure.message(), error);
    }
}

QTEST_GUILESS_MAIN(TestConfigRules)
#include "tst_config_rules.moc"
