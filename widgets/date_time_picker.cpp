// SPDX-License-Identifier: MIT
#include "date_time_picker.h"

#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTimeZone>

#include <algorithm>

namespace widgets {

QString withoutTimeZone(const QString &format)
{
    // By hand rather than by a regular expression: the waiting program
    // would keep the expression library resident for this one call.
    QString kept;
    qsizetype from = 0;
    for (qsizetype zone = format.indexOf(u't'); zone != -1; zone = format.indexOf(u't', from)) {
        qsizetype start = zone;
        if (start > from && format[start - 1] == u'(')
            --start;
        while (start > from && format[start - 1].isSpace())
            --start;
        kept += QStringView(format).sliced(from, start - from);
        from = zone;
        while (from < format.size() && format[from] == u't')
            ++from;
        if (from < format.size() && format[from] == u')')
            ++from;
        while (from < format.size() && format[from].isSpace())
            ++from;
    }
    kept += QStringView(format).sliced(from);
    return kept.trimmed();
}

DateTimePicker::DateTimePicker(QWidget *parent) : QDateTimeEdit(parent)
{
    // The picker counts in UTC; Qt 6.7 takes that as a time zone.
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    setTimeZone(QTimeZone::utc());
#else
    setTimeSpec(Qt::UTC);
#endif
    setDisplayFormat(withoutTimeZone(QLocale().timeFormat(QLocale::LongFormat)));
    // QDateTimeEdit pins a picker without a date to one day in local time,
    // which in UTC terms cuts the day short: pinned again in UTC.
    setDate(date());
    setCalendarPopup(false);
    // Wider than its place in the window where the locale's time is longer
    // (ja_JP 17時16分38秒, ko_KR 오후 5시 16분 38초).
    setMinimumWidth(fullTimeWidth());
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &DateTimePicker::dropMilliseconds);
    // Clicks into the text go to the line edit inside, not to the picker.
    lineEdit()->installEventFilter(this);
}

// The width that shows every time of day whole: the widest text over the
// hours (the morning and afternoon words differ), with wide minutes and
// seconds, and what the spin box adds to its text.
int DateTimePicker::fullTimeWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    int text = 0;
    for (int hour = 0; hour < 24; ++hour)
        text = std::max(text, metrics.horizontalAdvance(
                                  locale().toString(QTime(hour, 58, 58), displayFormat())));
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    // The caret's room and the line edit's margins on either side, as the
    // spin box's own size hint counts them.
    constexpr int kTextMargins = 2 + 2 * 2;
    const QSize contents(text + kTextMargins, metrics.height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, contents, this).width();
}

void DateTimePicker::changeEvent(QEvent *event)
{
    QDateTimeEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        setMinimumWidth(fullTimeWidth());
}

void DateTimePicker::setDate(QDate date)
{
    const QDateTime value(date, time(), QTimeZone::utc());
    setDateTimeRange(date.startOfDay(QTimeZone::utc()), date.endOfDay(QTimeZone::utc()));
    setDateTime(value);
}

// After a plain click (a drag keeps the text it selected) the section
// under the pointer is selected.
bool DateTimePicker::eventFilter(QObject *watched, QEvent *event)
{
    const bool handled = QDateTimeEdit::eventFilter(watched, event);
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        !lineEdit()->hasSelectedText())
        setSelectedSection(currentSection());
    return handled;
}

int DateTimePicker::secondOfDay() const
{
    return time().msecsSinceStartOfDay() / 1000;
}

void DateTimePicker::setSecondOfDay(int second)
{
    setTime(
        QTime::fromMSecsSinceStartOfDay(std::clamp(second, firstSecond(), lastSecond()) * 1000));
}

void DateTimePicker::dropMilliseconds(const QDateTime &value)
{
    if (const int milliseconds = value.time().msec())
        setDateTime(value.addMSecs(-milliseconds));
}

} // namespace widgets
