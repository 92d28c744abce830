// SPDX-License-Identifier: MIT
#pragma once

#include "form_fixture.h"
#include "lite/main.h"

#include <QTest>

// The lite main window, shown as after an interactive start.
struct LiteFixture : FormFixture<lite::TfrmMain>
{
    LiteFixture()
    {
        form = std::make_unique<lite::TfrmMain>(services(), fileDialogs);
        form->show();
    }
};
