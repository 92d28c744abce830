// SPDX-License-Identifier: MIT
#include "main.h"
#include "ui_main.h"

#include "clock.h"
#include "delayed_display.h"

// The one road by which a message reaches the screen: the window goes at
// once, the box comes at its moment, and closing it ends the program.
void TfrmMain::btnOKClick()
{
    CollectSettings();
    hide();
    std::optional<std::function<QDateTime()>> target;
    if (DelayWanted)
        target = controls::delayTarget(delayControls(), [this] { return MinutesTargetTime(); });
    delayed::showWhenDue(m_services.clock, m_services.display, settings(), target);
    close();
}

QDateTime TfrmMain::MinutesTargetTime() const
{
    return delayed::minutesTarget(m_services.clock.now(), ui->TrackBar1->value());
}

void TfrmMain::Timer2Timer()
{
    Timer2.stop();
    btnOKClick();
}
