// SPDX-License-Identifier: MIT
#include "control_escapes.h"

#include <algorithm>
#include <array>

namespace text {

namespace {

// What C writes as a backslash and a letter: seven controls, and the
// backslash itself.
struct Named
{
    char16_t character;
    char16_t letter;
};
// The backslash needs its entry here: isControl() is false for it, so it would otherwise pass
// through single.
constexpr std::array<Named, 8> kNamed = {{{u'\a', u'a'},
                                          {u'\b', u'b'},
                                          {u'\t', u't'},
                                          {u'\n', u'n'},
                                          {u'\v', u'v'},
                                          {u'\f', u'f'},
                                          {u'\r', u'r'},
                                          {u'\\', u'\\'}}};

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

} // namespace

QString escapeControls(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    // Goes by UTF-16 unit: both halves of a surrogate pair lie above 0x9f, so they are copied
    // unchanged and in order.
    for (const QChar character : text) {
        const char16_t c = character.unicode();
        // The table is asked before isControl(), which also holds for the seven named controls: a
        // tab becomes \t, not \x09. ESC (0x1b) is not in the table and becomes \x1b; two digits
        // suffice, as the highest control is 0x9f.
        const auto named = std::find_if(kNamed.cbegin(), kNamed.cend(),
                                        [c](const Named &entry) { return entry.character == c; });
        if (named != kNamed.cend())
            escaped.append(u'\\').append(QChar(named->letter));
        else if (isControl(c))
            escaped += QStringLiteral("\\x%1").arg(int(c), 2, 16, QChar(u'0'));
        else
            escaped += character;
    }
    return escaped;
}

} // namespace text
