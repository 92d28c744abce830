// SPDX-License-Identifier: MIT
#include "date_time_picker.h"

#include <QLocale>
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
    setDisplayFormat(pickerFormat());
    setCalendarPopup(false);
}

void DateTimePicker::setDate(QDate date)
{
    const QDateTime value(date, time());
    setDateTimeRange(value.date().startOfDay(), value.date().endOfDay());
    setDateTime(value);
}
