// SPDX-License-Identifier: MIT
#include "message_controls.h"

#include "date_time_picker.h"
#include "delayed_display.h"
#include "field_colour.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QSlider>

namespace compose {

// Turns the state of the composer's controls into message settings and keeps the controls
// consistent with one another. The functions keep no state of their own: each works on the widget
// pointers passed in. Checking a box or button here emits its usual signals, so handlers connected
// to it can run before the call returns.
core::DialogType collectType(const TypeControls &type)
{
    if (type.error->isChecked())
        return core::DialogType::Error;
    if (type.warning->isChecked())
        return core::DialogType::Warning;
    if (type.informational->isChecked())
        return core::DialogType::Information;
    return core::DialogType::Confirmation;
}

bool delayWanted(const DelayControls &delay)
{
    // The bar's position counts only while minutes is selected. With time selected, or neither,
    // the result is true even at 0.
    return !(delay.minutes->isChecked() && delay.trackBar->value() == 0);
}

core::ButtonSet collectButtons(const ButtonControls &buttons)
{
    if (buttons.noButtons->isChecked())
        return 0;
    if (buttons.showAll->isChecked())
        return core::kShowAllButtons;
    core::ButtonSet set = 0;
    // Yes and No ticked give the union of their two bits; no tick gives 0, the same set as
    // noButtons.
    if (buttons.displayButtons->isChecked()) {
        for (const ButtonCheck &check : buttons.checks) {
            if (check.box->isChecked())
                set |= core::buttonBit(check.button);
        }
    }
    return set;
}

void setButtonChecksEnabled(const ButtonControls &buttons, bool enabled)
{
    for (const ButtonCheck &check : buttons.checks)
        check.box->setEnabled(enabled);
}

void tickAllButtons(const ButtonControls &buttons)
{
    for (const ButtonCheck &check : buttons.checks)
        check.box->setChecked(true);
    setButtonChecksEnabled(buttons, true);
}

void leaveShowAllWhenUnticked(const ButtonControls &buttons, const QCheckBox *box)
{
    if (!box->isChecked() && buttons.showAll->isChecked())
        buttons.displayButtons->setChecked(true);
}

void setTimeEntry(const DelayControls &delay, bool timeEntry)
{
    setFieldEnabled(delay.picker, timeEntry);
    delay.trackBar->setEnabled(!timeEntry);
}

std::function<QDateTime()> delayTarget(const DelayControls &delay,
                                       const std::function<QDateTime()> &minutesTarget)
{
    if (delay.time->isChecked()) {
        // The lambda copies this pointer rather than the DelayControls reference, which may be
        // gone when it runs. The picker itself must outlive the returned function.
        widgets::DateTimePicker *picker = delay.picker;
        return [picker] { return core::clockTimeOn(picker->date(), picker->time()); };
    }
    if (delay.minutes->isChecked()) {
        // Evaluated outside the lambda: computed on each check, the due moment could keep moving
        // ahead of the clock.
        const QDateTime due = minutesTarget();
        return [due] { return due; };
    }
    return {};
}

QString minutesHint(int minutes)
{
    if (minutes == 0)
        return QCoreApplication::translate("Composer", "Display message right away");
    return minutes == 1 ? QCoreApplication::translate("Composer", "1 minute")
                        : QCoreApplication::translate("Composer", "%1 minutes").arg(minutes);
}

void describeDelay(const DelayControls &delay)
{
    QSlider *trackBar = delay.trackBar;
    // Set once directly, since valueChanged does not fire for the value the bar already has.
    trackBar->setAccessibleDescription(minutesHint(trackBar->value()));
    QObject::connect(trackBar, &QSlider::valueChanged, trackBar, [trackBar](int minutes) {
        trackBar->setAccessibleDescription(minutesHint(minutes));
    });
}

} // namespace compose
