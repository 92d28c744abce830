// SPDX-License-Identifier: MIT
// libFuzzer target: any text as the Buttons value of a .cfg file.
#include "config_buttons.h"

#include <QString>

#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const QString value = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const config::ButtonsValue read = config::buttonsFromText(value);

    check((read.choice == config::ButtonsChoice::Hide) == value.isEmpty());
    check((read.choice == config::ButtonsChoice::ShowAll) == (value == config::kAllButtons));
    check((read.buttons & ~core::kShowAllButtons) == 0);
    for (const config::ButtonWord &word : config::kButtonWords) {
        const bool found = config::containsWord(value, word.word);
        check(!found || value.contains(word.word));
        if (read.choice == config::ButtonsChoice::Display)
            check(found == bool(read.buttons & core::buttonBit(word.button)));
    }

    // What Save writes for the loaded state loads back the same, except that
    // "Display Buttons:" with nothing ticked is written empty and so hides.
    const config::ButtonsValue again =
        config::buttonsFromText(config::buttonsToText(read.choice, read.buttons));
    const bool nothingShown = read.choice == config::ButtonsChoice::Display && read.buttons == 0;
    check(again == (nothingShown ? config::ButtonsValue{config::ButtonsChoice::Hide, 0} : read));
    return 0;
}
