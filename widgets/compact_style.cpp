// SPDX-License-Identifier: MIT
#include "compact_style.h"

namespace widgets {

// Overrides the mark sizes of check boxes (Indicator) and radio buttons (ExclusiveIndicator) and
// their gaps, 13 + 4 = 17 pixels in all; other metrics come from the base style.
int CompactStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                              const QWidget *widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return 13;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return 4;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

} // namespace widgets
