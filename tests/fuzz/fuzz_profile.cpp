// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes as a .cfg file, read the way Load reads it and
// written the way Save writes it.
#include "integer_text.h"
#include "profile_text.h"
#include "time_text.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <array>
#include <cstdlib>

namespace {

const QString kSection = QStringLiteral("Message1");
const std::array<QString, 5> kKeys = {QStringLiteral("Text"), QStringLiteral("Type"),
                                      QStringLiteral("Delay"), QStringLiteral("Time"),
                                      QStringLiteral("Buttons")};

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const text::Content content(bytes);
    const text::TimeFormat twelveHour{
        QStringLiteral("."), true, false, true, QStringLiteral("a.m."), QStringLiteral("p.m.")};

    for (const QString &key : kKeys) {
        const std::optional<QString> value = content.value(kSection, key);
        if (!value)
            continue;
        check(value->size() <= 2 * text::kMaxValueLength);
        text::parseInteger(*value);
        for (const text::TimeFormat &format : {text::TimeFormat{}, twelveHour}) {
            const bool clockTime = text::hasClockTimeShape(*value, format);
            // What reads as a clock time with a "." between digits has its
            // shape, and is never minutes. A bare hour ("7", "2 p.m.") is
            // minutes, and fails as a number.
            static const QRegularExpression dotted(QStringLiteral("\\d\\s*\\.\\s*\\d"),
                                                   QRegularExpression::UseUnicodePropertiesOption);
            check(!text::parseTime(*value, format) || clockTime ||
                  !dotted.match(*value).hasMatch());
        }
    }

    // A write changes its own key and no other, and reads back as written.
    for (const QString &value : {QStringLiteral("1"), QStringLiteral("caf\u00e9 ^ a=b")}) {
        const text::Content written(content.withValues(kSection, {{kKeys[1], value}}));
        check(written.value(kSection, kKeys[1]) == value);
        for (const QString &key : kKeys) {
            if (key != kKeys[1])
                check(written.value(kSection, key) == content.value(kSection, key));
        }
        check(written.value(QStringLiteral("Other"), kKeys[1]) ==
              content.value(QStringLiteral("Other"), kKeys[1]));
    }

    // The whole message at once is the same as key by key.
    QList<text::Entry> message;
    QByteArray oneByOne = bytes;
    for (const QString &key : kKeys) {
        message.append({key, key + QStringLiteral("=x")});
        oneByOne = text::Content(oneByOne).withValues(kSection, {message.back()});
    }
    check(content.withValues(kSection, message) == oneByOne);
    return 0;
}
