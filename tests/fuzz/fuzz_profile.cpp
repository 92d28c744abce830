// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes as a .cfg file, read the way Load reads it and
// written the way Save writes it.
#include "integer_text.h"
#include "profile_text.h"
#include "time_text.h"

#include <QByteArrayView>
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
    const QByteArrayView content(data, qsizetype(size));
    const platform::TimeFormat twelveHour{
        QStringLiteral("."), true, false, true, QStringLiteral("a.m."), QStringLiteral("p.m.")};

    for (const QString &key : kKeys) {
        const std::optional<QString> value = profile::findValue(content, kSection, key);
        if (!value)
            continue;
        check(value->size() <= 2 * profile::kMaxValueLength);
        platform::parseInteger(*value);
        platform::parseTime(*value, platform::TimeFormat{});
        platform::parseTime(*value, twelveHour);
    }

    // A write changes its own key and no other, and reads back as written.
    for (const QString &value : {QStringLiteral("1"), QStringLiteral("caf\u00e9 ^ a=b")}) {
        const QByteArray written = profile::withValue(content, kSection, kKeys[1], value);
        check(profile::findValue(written, kSection, kKeys[1]) == value);
        for (const QString &key : kKeys) {
            if (key != kKeys[1])
                check(profile::findValue(written, kSection, key) ==
                      profile::findValue(content, kSection, key));
        }
        check(profile::findValue(written, QStringLiteral("Other"), kKeys[1]) ==
              profile::findValue(content, QStringLiteral("Other"), kKeys[1]));
    }
    return 0;
}
