// SPDX-License-Identifier: MIT
#include "integer_text.h"

#include <QCoreApplication>

#include <limits>

namespace text {

namespace {

// Reads a signed 32-bit integer in one pass from left to right: blanks, then a sign or "$", then
// digits up to the very end. A character that is no digit of the base yields -1 and ends the parse
// without a result, so "12 " and "$-5" are both refused.
int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = base;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

} // namespace

std::optional<qint32> parseInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    int base = 10;
    if (i < text.size() && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // A lone "-" or "$" is refused here, as empty or blank text is.
    if (i == text.size())
        return std::nullopt;

    // The magnitude may reach 2^31 for the most negative number.
    const qint64 limit = qint64(std::numeric_limits<qint32>::max()) + (negative ? 1 : 0);
    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checked after each digit, so the 64-bit product cannot overflow however long the text:
        // "2147483648" stops here, "-2147483648" passes.
        if (magnitude > limit)
            return std::nullopt;
    }
    return qint32(negative ? -magnitude : magnitude);
}

QString notAnInteger(const QString &text)
{
    return QCoreApplication::translate("ConfigFile", "'%1' is not a valid integer value").arg(text);
}

} // namespace text
