// SPDX-License-Identifier: MIT
#pragma once

#include "button_set.h"
#include "dialog_type.h"

#include <QDateTime>

#include <array>
#include <functional>

class QCheckBox;
class QRadioButton;
class QSlider;

namespace widgets {
class DateTimePicker;
}

// The controls from which both editions compose a message, and the rules
// that turn them into message settings and keep them consistent.
namespace compose {

struct TypeControls
{
    QRadioButton *error;
    QRadioButton *warning;
    QRadioButton *informational;
    // With none of the three selected, confirmation is.
};

struct ButtonCheck
{
    QCheckBox *box;
    core::MessageButton button;
};

struct ButtonControls
{
    QRadioButton *noButtons;
    QRadioButton *displayButtons;
    QRadioButton *showAll;
    // Yes, No, OK, Cancel, Help, All, Retry, Abort, Ignore.
    std::array<ButtonCheck, 9> checks;
};

struct DelayControls
{
    QRadioButton *minutes;
    QRadioButton *time;
    QSlider *trackBar;
    // Not a bare QDateTimeEdit: its setDate keeps the time of day.
    widgets::DateTimePicker *picker;
};

// The controls under the names both editions' forms give them.
template <typename Form> TypeControls typeControlsOf(const Form &ui)
{
    return {ui.rbtnError, ui.rbtnWarning, ui.rbtnInformational};
}

template <typename Form> ButtonControls buttonControlsOf(const Form &ui)
{
    return {ui.rbtnNoButtons,
            ui.rbtnDisplayButtons,
            ui.rbtnShowAll,
            {{{ui.chkYes, core::MessageButton::Yes},
              {ui.chkNo, core::MessageButton::No},
              {ui.chkOK, core::MessageButton::OK},
              {ui.chkCancel, core::MessageButton::Cancel},
              {ui.chkHelp, core::MessageButton::Help},
              {ui.chkAll, core::MessageButton::All},
              {ui.chkRetry, core::MessageButton::Retry},
              {ui.chkAbort, core::MessageButton::Abort},
              {ui.chkIgnore, core::MessageButton::Ignore}}}};
}

template <typename Form> DelayControls delayControlsOf(const Form &ui)
{
    return {ui.rbtnMinutes, ui.rbtnTime, ui.TrackBar1, ui.txtTime};
}

core::DialogType collectType(const TypeControls &type);

// No delay only with the minutes selected and the bar at 0.
bool delayWanted(const DelayControls &delay);

core::ButtonSet collectButtons(const ButtonControls &buttons);

void setButtonChecksEnabled(const ButtonControls &buttons, bool enabled);

// "Show ALL Buttons": ticks and enables all nine boxes.
void tickAllButtons(const ButtonControls &buttons);

// Taking a mark away under "Show ALL Buttons" moves to "Display Buttons:".
void leaveShowAllWhenUnticked(const ButtonControls &buttons, const QCheckBox *box);

// Clock-time entry on, minutes entry off, or the reverse.
void setTimeEntry(const DelayControls &delay, bool timeEntry);

// The moment the box is due for a message whose delay is wanted: the
// picker's value, read anew on each check, or the minutes target, computed
// once, now; empty (show now) with neither selected.
std::function<QDateTime()> delayTarget(const DelayControls &delay,
                                       const std::function<QDateTime()> &minutesTarget);

// The track bar's hint for a position: "Display message right away", or
// the number followed by " minute" or " minutes".
QString minutesHint(int minutes);

// Screen readers describe the track bar by the delay it stands at, also
// when typed minutes moved it; its hint follows the user's moves only.
void describeDelay(const DelayControls &delay);

} // namespace compose
