// SPDX-License-Identifier: MIT
#include "window_switcher.h"

// Qt 6.8 defines QStringView::contains(QLatin1StringView) in <QString>;
// without it the call compiles and does not link.
#include <QLatin1StringView>
#include <QString>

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
