// SPDX-License-Identifier: MIT
#include "date_time_picker.h"

#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>

namespace {

// The locale's long time format without its time zone, which a clock time
// picked for today has no use for.
QString pickerFormat()
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
    return format.trimmed();
}

} // namespace

DateTimePicker::DateTimePicker(QWidget *parent) : QDateTimeEdit(parent)
{
    setTimeSpec(Qt::UTC);
    setDisplayFormat(pickerFormat());
    // QDateTimeEdit pins a picker without a date to one day in local time,
    // which in UTC terms cuts the day short: pinned again in UTC.
    setDate(date());
    setCalendarPopup(false);
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &DateTimePicker::dropMilliseconds);
    // Clicks into the text go to the line edit inside, not to the picker.
    lineEdit()->installEventFilter(this);
}

void DateTimePicker::setDate(QDate date)
{
    const QDateTime value(date, time(), Qt::UTC);
    setDateTimeRange(date.startOfDay(Qt::UTC), date.endOfDay(Qt::UTC));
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

void DateTimePicker::dropMilliseconds(const QDateTime &value)
{
    if (const int milliseconds = value.time().msec())
        setDateTime(value.addMSecs(-milliseconds));
}
