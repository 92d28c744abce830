// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTimeEdit>

namespace widgets {

// `format`, a locale's time format, without its time zone ("t" and its
// like), which a clock time picked for today has no use for, the brackets
// some locales put around it (Spanish: "H:mm:ss (t)") and the blanks
// beside it.
QString withoutTimeZone(const QString &format);

// A time picker whose value is a full date and time. It shows and edits the
// time of day only, in the locale's long time format; setTime() and every
// edit change the time of day and keep the date, setDate() the reverse.
//
// The value is what the clock shows, a date and a time of day, and its
// dateTime() is that reading in UTC terms: a local time holds no time that
// daylight saving time skips, and QDateTimeEdit turns one into midnight.
// core::clockTimeOn() gives the moment the reading stands for.
//
// The value holds whole seconds: a millisecond part, which nobody can see
// or edit, is dropped whoever sets the value, so that a clock time comes
// at the second shown. A click into a section selects it, so that typing
// replaces it.
//
// Screen readers take a spin box's value and range from the properties
// "value", "minimum" and "maximum", which Qt's accessible spin box reads:
// here the time of day shown, in seconds since midnight, and the day's
// first and last second. The text they read is the time as shown.
class DateTimePicker : public QDateTimeEdit
{
    Q_OBJECT
    Q_PROPERTY(int value READ secondOfDay WRITE setSecondOfDay)
    Q_PROPERTY(int minimum READ firstSecond CONSTANT)
    Q_PROPERTY(int maximum READ lastSecond CONSTANT)

public:
    explicit DateTimePicker(QWidget *parent = nullptr);

    // QDateTimeEdit pins a picker that shows no date to a single day and,
    // when that day changes, clamps the time to midnight; this keeps it.
    void setDate(QDate date);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A font or style set later, as a desktop's settings are, changes the
    // width the time needs.
    void changeEvent(QEvent *event) override;

private:
    int secondOfDay() const;
    void setSecondOfDay(int second);
    static int firstSecond() { return 0; }
    static int lastSecond() { return 24 * 60 * 60 - 1; }
    void dropMilliseconds(const QDateTime &value);
    int fullTimeWidth() const;
};

} // namespace widgets
