// SPDX-License-Identifier: MIT
#include "date_time_picker.h"

#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTimeZone>

#include <algorithm>

namespace widgets {

namespace {

// The locale's long time format without its time zone, which a clock time
// picked for today has no use for, and without the brackets some locales
// put around it (Spanish: "H:mm:ss (t)").
QString pickerFormat()
{
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*\\(?t+\\)?\\s*")));
    return format.trimmed();
}

} // namespace

DateTimePicker::DateTimePicker(QWidget *parent) : QDateTimeEdit(parent)
{
    // The picker counts in UTC; Qt 6.7 takes that as a time zone.
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    setTimeZone(QTimeZone::utc());
#else
    setTimeSpec(Qt::UTC);
#endif
    setDisplayFormat(pickerFormat());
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
