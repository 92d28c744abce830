// SPDX-License-Identifier: MIT
#pragma once

#include "clock.h"

// The local clock; sleeping runs the event loop until a precise timer fires.
class SystemClock : public Clock
{
public:
    QDateTime now() const override;
    void sleep(int milliseconds) override;
};
