// SPDX-License-Identifier: MIT
#pragma once

#include "classic/main.h"
#include "form_fixture.h"
#include "lite/main.h"

#include <QTest>

enum class Edition { Lite, Classic };

// The main window of either edition, shown as after an interactive start,
// at the clock's default time or at `start`.
struct EditionFixture : FormFixture<QWidget>
{
    explicit EditionFixture(Edition edition, const QDateTime &start = {})
    {
        if (start.isValid())
            clock.set(start);
        if (edition == Edition::Lite)
            form = std::make_unique<lite::TfrmMain>(services(), fileDialogs);
        else
            form = std::make_unique<classic::TfrmMain>(services());
        form->show();
    }
};
