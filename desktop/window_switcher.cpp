// SPDX-License-Identifier: MIT
#include "window_switcher.h"

#include <QLatin1StringView>

#include <algorithm>
#include <array>

namespace desktop {

bool switcherListsTaskbarWindowsOnly(QStringView windowManagerName)
{
    // Each family by the part of the name that all its members share.
    constexpr std::array families{QLatin1StringView("Mutter"), QLatin1StringView("GNOME Shell"),
                                  QLatin1StringView("Metacity"), QLatin1StringView("Marco")};
    return std::ranges::any_of(families, [windowManagerName](QLatin1StringView family) {
        return windowManagerName.contains(family, Qt::CaseInsensitive);
    });
}

} // namespace desktop
