// SPDX-License-Identifier: MIT
#pragma once

#include "classic/main.h"
#include "form_fixture.h"

#include <QTest>

// The classic main window, shown as after a start.
struct ClassicFixture : FormFixture<classic::TfrmMain>
{
    ClassicFixture()
    {
        form = std::make_unique<classic::TfrmMain>(services());
        form->show();
    }
};
