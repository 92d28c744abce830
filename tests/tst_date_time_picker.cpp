// SPDX-License-Identifier: MIT
#include "date_time_picker.h"
#include "no_window_left.h"

#include "delayed_display.h"
#include "time_zone.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTimeZone>
#include <QWheelEvent>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QDate kDay(2026, 12, 15);

// Kinds of edit, each applied to a picker that shows 10:50:30.
enum class Edit { SetTime, SetDateTime, SetDate, StepKey, TypeDigits, Wheel };

} // namespace

Q_DECLARE_METATYPE(Edit)

class TestDateTimePicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void holdsWholeSeconds_data();
    void holdsWholeSeconds();
    void clickSelectsTheSection_data();
    void clickSelectsTheSection();
    void holdsTimesDaylightSavingSkips();
    void showsTheWholeTime_data();
    void showsTheWholeTime();
    void screenReadersGetTheTime();
    void dropsTheTimeZone_data();
    void dropsTheTimeZone();

private:
    // A point inside the section that starts at `position` of the text.
    QPoint pointAt(int position) const;

    std::unique_ptr<widgets::DateTimePicker> m_picker;
};

void TestDateTimePicker::init()
{
    m_picker = std::make_unique<widgets::DateTimePicker>();
    m_picker->setDisplayFormat(u"HH:mm:ss"_s);
    m_picker->setTime(QTime(10, 50, 30));
    m_picker->setDate(kDay);
    m_picker->show();
    QVERIFY(QTest::qWaitForWindowActive(m_picker.get()));
}

void TestDateTimePicker::cleanup()
{
    m_picker.reset();
    verifyNoWindowLeft();
}

void TestDateTimePicker::holdsWholeSeconds_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QTime>("shown");

    QTest::newRow("time set with milliseconds") << Edit::SetTime << QTime(11, 0, 5);
    QTest::newRow("date and time set with milliseconds") << Edit::SetDateTime << QTime(11, 0, 5);
    QTest::newRow("date set after the time") << Edit::SetDate << QTime(11, 0, 5);
    QTest::newRow("arrow key") << Edit::StepKey << QTime(10, 50, 31);
    QTest::newRow("typed digits") << Edit::TypeDigits << QTime(10, 50, 42);
    QTest::newRow("mouse wheel") << Edit::Wheel << QTime(10, 50, 31);
}

// A value set with milliseconds (the clock's now at start-up) loses them,
// and no edit brings any back.
void TestDateTimePicker::holdsWholeSeconds()
{
    QFETCH(Edit, edit);
    QFETCH(QTime, shown);

    m_picker->setTime(QTime(10, 50, 30, 250));
    QCOMPARE(m_picker->time(), QTime(10, 50, 30));
    m_picker->setSelectedSection(QDateTimeEdit::SecondSection);
    switch (edit) {
    case Edit::SetTime:
        m_picker->setTime(QTime(11, 0, 5, 999));
        break;
    case Edit::SetDateTime:
        m_picker->setDateTime(QDateTime(kDay, QTime(11, 0, 5, 1), QTimeZone::utc()));
        break;
    case Edit::SetDate:
        m_picker->setTime(QTime(11, 0, 5, 500));
        m_picker->setDate(kDay);
        break;
    case Edit::StepKey:
        QTest::keyClick(m_picker.get(), Qt::Key_Up);
        break;
    case Edit::TypeDigits:
        QTest::keyClicks(m_picker.get(), u"42"_s);
        break;
    case Edit::Wheel: {
        const QPoint centre = m_picker->rect().center();
        QWheelEvent wheel(centre, m_picker->mapToGlobal(centre), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_picker.get(), &wheel);
        break;
    }
    }
    QCOMPARE(m_picker->date(), kDay);
    QCOMPARE(m_picker->time(), shown);
}

void TestDateTimePicker::clickSelectsTheSection_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QTime>("time");

    QTest::newRow("hours") << 0 << u"7"_s << QTime(7, 50, 30);
    QTest::newRow("minutes") << 3 << u"05"_s << QTime(10, 5, 30);
    QTest::newRow("seconds") << 6 << u"59"_s << QTime(10, 50, 59);
}

// Typing after a click replaces the section clicked into, as it does after
// Tab, instead of being refused at a caret inside a full section.
void TestDateTimePicker::clickSelectsTheSection()
{
    QFETCH(int, position);
    QFETCH(QString, typed);
    QFETCH(QTime, time);

    QLineEdit *edit = m_picker->findChild<QLineEdit *>();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, pointAt(position));
    QCOMPARE(edit->selectedText(), m_picker->text().mid(position, 2));
    QTest::keyClicks(m_picker.get(), typed);
    QCOMPARE(m_picker->time(), time);
}

QPoint TestDateTimePicker::pointAt(int position) const
{
    const QLineEdit *edit = m_picker->findChild<QLineEdit *>();
    const int before = edit->fontMetrics().horizontalAdvance(m_picker->text().left(position));
    const int section = edit->fontMetrics().horizontalAdvance(m_picker->text().mid(position, 2));
    // The text starts after the edit's frame and margin; the middle of the
    // section is safely inside it.
    const QRect text = edit->contentsRect().marginsRemoved(edit->textMargins());
    return QPoint(text.left() + 2 + before + section / 2, edit->height() / 2);
}

// On the day summer time begins the picker holds 02:30 as it holds any
// other time, and that is due at the first moment after the skipped hour.
void TestDateTimePicker::holdsTimesDaylightSavingSkips()
{
    const TimeZoneForTest zone("Europe/Berlin");
    const QDate spring(2026, 3, 29);
    m_picker->setDate(spring);
    m_picker->setTime(QTime(2, 30));
    QCOMPARE(m_picker->date(), spring);
    QCOMPARE(m_picker->time(), QTime(2, 30));
    QCOMPARE(core::clockTimeOn(m_picker->date(), m_picker->time()),
             QDateTime(spring, QTime(1, 0), QTimeZone::utc()));
}

// Placed 89 pixels wide, as the windows place it, the picker still shows
// every time of day whole in the locale's format, and the time alone.
void TestDateTimePicker::showsTheWholeTime_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *name :
         {"en_US", "de_DE", "es_ES", "ja_JP", "ko_KR", "fr_CA", "ar_EG", "my_MM"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestDateTimePicker::showsTheWholeTime()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    widgets::DateTimePicker picker;
    QLocale::setDefault(QLocale::c());
    picker.setGeometry(48, 140, 89, 21);
    picker.show();
    for (int hour = 0; hour < 24; ++hour) {
        picker.setTime(QTime(hour, 58, 58));
        const QLineEdit *text = picker.findChild<QLineEdit *>();
        // Nothing is left of the time zone, nor of brackets around it.
        QVERIFY2(!text->text().contains(u'(') && !text->text().contains(u"UTC"_s),
                 qPrintable(text->text()));
        const int needed = text->fontMetrics().horizontalAdvance(text->text());
        QVERIFY2(needed <= text->contentsRect().width() - 4,
                 qPrintable(u"%1 is %2 px wide in %3 px"_s.arg(text->text())
                                .arg(needed)
                                .arg(text->contentsRect().width())));
    }
}

// A screen reader reads the time shown, as text and as a value within the
// day, and setting the value sets the time of day and keeps the date.
void TestDateTimePicker::screenReadersGetTheTime()
{
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(m_picker.get());
    QAccessibleValueInterface *value = field->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 10 * 3600 + 50 * 60 + 30);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 24 * 3600 - 1);
    QAccessibleTextInterface *text = field->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), u"10:50:30"_s);

    value->setCurrentValue(17 * 3600 + 16 * 60 + 38);
    QCOMPARE(m_picker->time(), QTime(17, 16, 38));
    QCOMPARE(m_picker->date(), kDay);
    QCOMPARE(text->text(0, text->characterCount()), u"17:16:38"_s);
}

void TestDateTimePicker::dropsTheTimeZone_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    // The long formats of shipped and common locales.
    QTest::newRow("en_US") << u"h:mm:ss AP t"_s << u"h:mm:ss AP"_s;
    QTest::newRow("de_DE") << u"HH:mm:ss t"_s << u"HH:mm:ss"_s;
    QTest::newRow("es_ES") << u"H:mm:ss (t)"_s << u"H:mm:ss"_s;
    QTest::newRow("ja_JP") << u"H時mm分ss秒 t"_s << u"H時mm分ss秒"_s;
    QTest::newRow("zone first") << u"tttt HH:mm:ss"_s << u"HH:mm:ss"_s;
    QTest::newRow("zone inside") << u"HH:mm (t) ss"_s << u"HH:mmss"_s;
    QTest::newRow("no zone") << u"HH:mm:ss"_s << u"HH:mm:ss"_s;
    QTest::newRow("bracket kept") << u"(HH:mm:ss) t"_s << u"(HH:mm:ss)"_s;
}

void TestDateTimePicker::dropsTheTimeZone()
{
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(widgets::withoutTimeZone(format), expected);
}

QTEST_MAIN(TestDateTimePicker)
#include "tst_date_time_picker.moc"
