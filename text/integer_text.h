// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace text {

// The platform's text-to-integer conversion: optional leading blanks, then
// an optional sign and decimal digits, or "$" and hexadecimal digits, with
// nothing after them; the number must fit in 32 bits signed.
std::optional<qint32> parseInteger(QStringView text);

// Why parseInteger refused the text: "'<text>' is not a valid integer
// value".
QString notAnInteger(const QString &text);

} // namespace text
