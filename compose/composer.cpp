// SPDX-License-Identifier: MIT
#include "composer.h"

#include "clock.h"
#include "control_events.h"
#include "date_time_picker.h"
#include "delayed_display.h"
#include "field_colour.h"
#include "form_art.h"
#include "message_display.h"
#include "radio_tab_stop.h"
#include "track_bar.h"
#include "window_fit.h"
#include "window_frame.h"

#include <QCheckBox>
#include <QDialog>
#include <QMainWindow>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace compose {

// Drives a form on which a message, its kind, its buttons and its delay are chosen, on top of
// whichever window class it is built with. setUpComposer has to come before the window is shown or
// used, because it stores the controls that the other methods read and connects their signals to
// the click methods. Preview and OK both copy the controls into shared settings fields through
// CollectSettings and build the message from those. Preview hands it to the display directly,
// while OK hides the window and lets core::showWhenDue wait for the moment.
template <typename Window>
Composer<Window>::Composer(const core::Services &services, QLatin1StringView versionText,
                           QWidget *parent)
    : Window(parent), m_services(services), m_versionText(versionText)
{
}

template <typename Window> Composer<Window>::~Composer() = default;

// Stores the controls, prepares the look of the window, then connects the signals. The connections
// come last so that changes made to the controls during set-up do not run the click methods.
template <typename Window> void Composer<Window>::setUpComposer(const ComposerControls &form)
{
    m_typeControls = form.type;
    // Has to be set before the connections below, since ButtonCheck searches this copy for each
    // box.
    m_buttonControls = form.buttons;
    m_delayControls = form.delay;
    m_chkMessage = form.chkMessage;
    m_messageText = form.messageText;

    showTypeImages(form.errorImage, form.warningImage, form.informationImage,
                   form.confirmationImage);
    setGlyph(form.btnOK, Glyph::OK);
    setGlyph(form.btnCancel, Glyph::Cancel);
    setGlyph(form.btnPreview, Glyph::Preview);
    widgets::fitWindow(this);
    // In the middle of the screen, also where no window manager places it;
    // once the captions have fitted, which may widen the window.
    desktop::centreOnScreen(this);
    widgets::keepTabStopOnSelected(this);
    setFieldEnabled(form.delay.picker, false);
    describeDelay(m_delayControls);

    using Self = Composer<Window>;
    onStateChange(form.chkMessage, this, &Self::chkMessageClick);
    // Both radio buttons of the pair lead to the same method, which reads the state of one of them
    // instead of asking which was clicked. The two delay buttons below work the same way.
    onSelected(form.buttons.noButtons, this, &Self::rbtnDisplayButtonsClick);
    onSelected(form.buttons.displayButtons, this, &Self::rbtnDisplayButtonsClick);
    onSelected(form.buttons.showAll, this, &Self::rbtnShowAllClick);
    onStateChange(ButtonCheck(core::MessageButton::Yes), this, &Self::chkYesClick);
    onStateChange(ButtonCheck(core::MessageButton::No), this, &Self::chkNoClick);
    onStateChange(ButtonCheck(core::MessageButton::OK), this, &Self::chkOKClick);
    onStateChange(ButtonCheck(core::MessageButton::Cancel), this, &Self::chkCancelClick);
    onStateChange(ButtonCheck(core::MessageButton::Help), this, &Self::chkHelpClick);
    onStateChange(ButtonCheck(core::MessageButton::All), this, &Self::chkAllClick);
    onStateChange(ButtonCheck(core::MessageButton::Retry), this, &Self::chkRetryClick);
    onStateChange(ButtonCheck(core::MessageButton::Abort), this, &Self::chkAbortClick);
    onStateChange(ButtonCheck(core::MessageButton::Ignore), this, &Self::chkIgnoreClick);
    onSelected(form.delay.minutes, this, &Self::rbtnTimeClick);
    onSelected(form.delay.time, this, &Self::rbtnTimeClick);
    QObject::connect(form.TrackBar1, &widgets::TrackBar::userMoved, this, &Self::TrackBar1Change);
    QObject::connect(form.btnOK, &QPushButton::clicked, this, &Self::btnOKClick);
    QObject::connect(form.btnPreview, &QPushButton::clicked, this, &Self::btnPreviewClick);
    QObject::connect(form.btnCancel, &QPushButton::clicked, this, &Self::btnCancelClick);
    QObject::connect(form.btnAbout, &QPushButton::clicked, this, &Self::btnAboutClick);
}

// Runs FormShow once in the life of the window. Spontaneous events come from the window system,
// for example when a minimised window is restored, and m_shown covers a later show after a hide.
template <typename Window> void Composer<Window>::showEvent(QShowEvent *event)
{
    Window::showEvent(event);
    if (!event->spontaneous() && !m_shown) {
        m_shown = true;
        FormShow();
    }
}

template <typename Window> void Composer<Window>::FormShow()
{
    SetPickerToNow();
    // Appends to the title already there, so a second run would add the version twice; the guard
    // in showEvent prevents that.
    this->setWindowTitle(this->windowTitle() + u" v"_s + m_versionText);
    // Without a window manager nothing focuses a new window, and some window
    // managers do not focus one that has no taskbar button; ask once it is
    // mapped, so the keys work without a click.
    QTimer::singleShot(0, this, [this] { this->activateWindow(); });
}

// The picker holds the day of start-up from now on; a clock time read or
// typed later changes only its time of day.
template <typename Window> void Composer<Window>::SetPickerToNow()
{
    // One reading serves both time and date. With two readings around midnight, the picker could
    // pair 23:59 with the following day.
    const QDateTime now = m_services.clock.now();
    m_delayControls.picker->setTime(now.time());
    m_delayControls.picker->setDate(now.date());
}

// Does nothing here; btnPreviewClick calls it just before the box is shown.
template <typename Window> void Composer<Window>::SecondWindowOpening() {}

// While the box is unticked, CollectSettings takes an empty text whatever the field still holds.
template <typename Window> void Composer<Window>::chkMessageClick()
{
    if (m_chkMessage->isChecked())
        EnableMessageText();
    else
        DisableMessageText();
}

template <typename Window> void Composer<Window>::EnableMessageText()
{
    setFieldEnabled(m_messageText, true);
}

template <typename Window> void Composer<Window>::DisableMessageText()
{
    setFieldEnabled(m_messageText, false);
}

// Called for either radio button, so it decides by the state of displayButtons alone and may run
// repeatedly with the same result.
template <typename Window> void Composer<Window>::rbtnDisplayButtonsClick()
{
    if (m_buttonControls.displayButtons->isChecked())
        EnableButtonChecks();
    else
        DisableButtonChecks();
}

template <typename Window> void Composer<Window>::rbtnShowAllClick()
{
    tickAllButtons(m_buttonControls);
}

template <typename Window>
QCheckBox *Composer<Window>::ButtonCheck(core::MessageButton button) const
{
    const auto &checks = m_buttonControls.checks;
    // Every button asked for needs an entry in checks, because the result is dereferenced
    // directly. The type is written compose::ButtonCheck since this method's own name hides it
    // inside the class.
    return std::find_if(
               checks.begin(), checks.end(),
               [button](const compose::ButtonCheck &check) { return check.button == button; })
        ->box;
}

// This and the eight click methods after it differ only in the button they name. A further button
// needs its entry in checks, a method like these and a connection in setUpComposer.
template <typename Window> void Composer<Window>::chkYesClick()
{
    leaveShowAllWhenUnticked(m_buttonControls, ButtonCheck(core::MessageButton::Yes));
}

template <typename Window> void Composer<Window>::chkNoClick()
{
    leaveShowAllWhenUnticked(m_buttonControls, ButtonCheck(core::MessageButton::No));
}

template <typename Window> void Composer<Window>::chkOKClick()
{
    leaveShowAllWhenUnticked(m_buttonControls, ButtonCheck(core::MessageButton::OK));
}

template <typename Window> void Composer<Window>::chkCancelClick()
{
    leaveShowAllWhenUnticked(m_buttonControls, ButtonCheck(core::MessageButton::Cancel));
}

template <typename Window> void Composer<Window>::chkHelpClick()
{
    leaveShowAllWhenUnticked(m_buttonControls, ButtonCheck(core::MessageButton::Help));
}

template <typename Window> void Composer<Window>::chkAllClick()
{
    leaveShowAllWhenUnticked(m_buttonControls, ButtonCheck(core::MessageButton::All));
}

template <typename Window> void Composer<Window>::chkRetryClick()
{
    leaveShowAllWhenUnticked(m_buttonControls, ButtonCheck(core::MessageButton::Retry));
}

template <typename Window> void Composer<Window>::chkAbortClick()
{
    leaveShowAllWhenUnticked(m_buttonControls, ButtonCheck(core::MessageButton::Abort));
}

template <typename Window> void Composer<Window>::chkIgnoreClick()
{
    leaveShowAllWhenUnticked(m_buttonControls, ButtonCheck(core::MessageButton::Ignore));
}

template <typename Window> void Composer<Window>::EnableButtonChecks()
{
    setButtonChecksEnabled(m_buttonControls, true);
}

template <typename Window> void Composer<Window>::DisableButtonChecks()
{
    setButtonChecksEnabled(m_buttonControls, false);
}

// Serves both delay radio buttons: anything but a checked time button counts as a delay in
// minutes.
template <typename Window> void Composer<Window>::rbtnTimeClick()
{
    if (m_delayControls.time->isChecked())
        EnableTimeEntry();
    else
        DisableTimeEntry();
}

template <typename Window> void Composer<Window>::EnableTimeEntry()
{
    setTimeEntry(m_delayControls, true);
}

template <typename Window> void Composer<Window>::DisableTimeEntry()
{
    setTimeEntry(m_delayControls, false);
}

// Takes a snapshot of the form. settings() and DelayTarget() read these fields and not the check
// boxes, so this has to run before them, or they work with the values of the previous click.
template <typename Window> void Composer<Window>::CollectSettings()
{
    MessageText = m_chkMessage->isChecked() ? MessageFieldText() : QString();
    MessageType = collectType(m_typeControls);
    DelayWanted = delayWanted(m_delayControls);
    MessageButtons = collectButtons(m_buttonControls);
}

// Builds the message from the last snapshot. The title is passed empty and the timeout is not
// given, as CollectSettings gathers neither.
template <typename Window> core::Message Composer<Window>::settings() const
{
    return core::Message{MessageText, MessageType, MessageButtons, {}};
}

template <typename Window> void Composer<Window>::btnPreviewClick()
{
    // Collected anew on each click, as the form may have changed since the last preview. The delay
    // is collected too but plays no part in a preview.
    CollectSettings();
    SecondWindowOpening();
    m_services.display.show(settings());
}

// The OK path: the window goes at once, the box comes at its moment on the
// one road every box takes (core::showWhenDue), here without rules, and
// once it is closed the program ends.
template <typename Window> void Composer<Window>::btnOKClick()
{
    // The choices are fixed before the window is hidden and the wait begins.
    CollectSettings();
    this->hide();
    // The result is stored before btnCancelClick runs, so it is already in place when the window
    // closes. The callback captures this, so the composer has to outlive the whole wait.
    TimedOut =
        core::showWhenDue(m_services.clock, m_services.display, settings(), DelayTarget(),
                          [this](const core::Message &message, const QDateTime &due,
                                 const QDateTime &now) { return ShownLate(message, due, now); })
            .timedOut;
    btnCancelClick();
}

// Returns the message unchanged and ignores both times, so a box that comes late reads the same as
// one on time.
template <typename Window>
core::Message Composer<Window>::ShownLate(const core::Message &message, const QDateTime &,
                                          const QDateTime &) const
{
    return message;
}

template <typename Window> std::function<QDateTime()> Composer<Window>::DelayTarget() const
{
    // An empty function stands for no moment to wait for, just as launchOrder leaves an order's
    // moment empty when its file gives none.
    if (!DelayWanted)
        return {};
    // The minutes are handed over as a callable, which puts off reading the clock and the track
    // bar until it is called. It captures this, so the returned function must not be used after
    // the composer is gone.
    return delayTarget(m_delayControls, [this] { return MinutesTargetTime(); });
}

// Counts from the clock at the time of the call, not from when the window opened, so time spent
// filling in the form does not shorten the delay.
template <typename Window> QDateTime Composer<Window>::MinutesTargetTime() const
{
    return core::minutesTarget(m_services.clock.now(), m_delayControls.trackBar->value());
}

// The member definitions live in this source file, so other sources can link only against the
// window classes instantiated here. A composer on another base class needs its own line.
template class Composer<QMainWindow>;
template class Composer<QDialog>;

} // namespace compose
