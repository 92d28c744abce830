// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace widgets {

// The windows are laid out for check boxes and radio buttons whose mark
// and gap take 17 pixels before the caption; the desktop styles take more,
// which would clip captions such as "Informational Message".
class CompactStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};

} // namespace widgets
