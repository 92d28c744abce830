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

template <typename Window>
Composer<Window>::Composer(const Services &services, QLatin1StringView versionText, QWidget *parent)
    : Window(parent), m_services(services), m_versionText(versionText)
{
}

template <typename Window> Composer<Window>::~Composer() = default;

template <typename Window>
void Composer<Window>::setUpComposer(const controls::ComposerControls &form)
{
    m_typeControls = form.type;
    m_buttonControls = form.buttons;
    m_delayControls = form.delay;
    m_chkMessage = form.chkMessage;
    m_messageText = form.messageText;

    controls::showTypeImages(form.errorImage, form.warningImage, form.informationImage,
                             form.confirmationImage);
    using controls::Glyph;
    controls::setGlyph(form.btnOK, Glyph::OK);
    controls::setGlyph(form.btnCancel, Glyph::Cancel);
    controls::setGlyph(form.btnPreview, Glyph::Preview);
    fitWindow(this);
    // In the middle of the screen, also where no window manager places it;
    // once the captions have fitted, which may widen the window.
    centreOnScreen(this);
    keepTabStopOnSelected(this);
    setFieldEnabled(form.delay.picker, false);
    controls::describeDelay(m_delayControls);

    using Self = Composer<Window>;
    controls::onStateChange(form.chkMessage, this, &Self::chkMessageClick);
    controls::onSelected(form.buttons.noButtons, this, &Self::rbtnDisplayButtonsClick);
    controls::onSelected(form.buttons.displayButtons, this, &Self::rbtnDisplayButtonsClick);
    controls::onSelected(form.buttons.showAll, this, &Self::rbtnShowAllClick);
    controls::onStateChange(ButtonCheck(MessageButton::Yes), this, &Self::chkYesClick);
    controls::onStateChange(ButtonCheck(MessageButton::No), this, &Self::chkNoClick);
    controls::onStateChange(ButtonCheck(MessageButton::OK), this, &Self::chkOKClick);
    controls::onStateChange(ButtonCheck(MessageButton::Cancel), this, &Self::chkCancelClick);
    controls::onStateChange(ButtonCheck(MessageButton::Help), this, &Self::chkHelpClick);
    controls::onStateChange(ButtonCheck(MessageButton::All), this, &Self::chkAllClick);
    controls::onStateChange(ButtonCheck(MessageButton::Retry), this, &Self::chkRetryClick);
    controls::onStateChange(ButtonCheck(MessageButton::Abort), this, &Self::chkAbortClick);
    controls::onStateChange(ButtonCheck(MessageButton::Ignore), this, &Self::chkIgnoreClick);
    controls::onSelected(form.delay.minutes, this, &Self::rbtnTimeClick);
    controls::onSelected(form.delay.time, this, &Self::rbtnTimeClick);
    QObject::connect(form.TrackBar1, &TrackBar::userMoved, this, &Self::TrackBar1Change);
    QObject::connect(form.btnOK, &QPushButton::clicked, this, &Self::btnOKClick);
    QObject::connect(form.btnPreview, &QPushButton::clicked, this, &Self::btnPreviewClick);
    QObject::connect(form.btnCancel, &QPushButton::clicked, this, &Self::btnCancelClick);
    QObject::connect(form.btnAbout, &QPushButton::clicked, this, &Self::btnAboutClick);
}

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
    const QDateTime now = m_services.clock.now();
    m_delayControls.picker->setTime(now.time());
    m_delayControls.picker->setDate(now.date());
}

template <typename Window> ButtonSet Composer<Window>::ButtonsToShow() const
{
    return controls::collectButtons(m_buttonControls);
}

template <typename Window> void Composer<Window>::SecondWindowOpening() {}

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

template <typename Window> void Composer<Window>::rbtnDisplayButtonsClick()
{
    if (m_buttonControls.displayButtons->isChecked())
        EnableButtonChecks();
    else
        DisableButtonChecks();
}

template <typename Window> void Composer<Window>::rbtnShowAllClick()
{
    controls::tickAllButtons(m_buttonControls);
}

template <typename Window> QCheckBox *Composer<Window>::ButtonCheck(MessageButton button) const
{
    const auto &checks = m_buttonControls.checks;
    return std::find_if(
               checks.begin(), checks.end(),
               [button](const controls::ButtonCheck &check) { return check.button == button; })
        ->box;
}

template <typename Window> void Composer<Window>::chkYesClick()
{
    controls::leaveShowAllWhenUnticked(m_buttonControls, ButtonCheck(MessageButton::Yes));
}

template <typename Window> void Composer<Window>::chkNoClick()
{
    controls::leaveShowAllWhenUnticked(m_buttonControls, ButtonCheck(MessageButton::No));
}

template <typename Window> void Composer<Window>::chkOKClick()
{
    controls::leaveShowAllWhenUnticked(m_buttonControls, ButtonCheck(MessageButton::OK));
}

template <typename Window> void Composer<Window>::chkCancelClick()
{
    controls::leaveShowAllWhenUnticked(m_buttonControls, ButtonCheck(MessageButton::Cancel));
}

template <typename Window> void Composer<Window>::chkHelpClick()
{
    controls::leaveShowAllWhenUnticked(m_buttonControls, ButtonCheck(MessageButton::Help));
}

template <typename Window> void Composer<Window>::chkAllClick()
{
    controls::leaveShowAllWhenUnticked(m_buttonControls, ButtonCheck(MessageButton::All));
}

template <typename Window> void Composer<Window>::chkRetryClick()
{
    controls::leaveShowAllWhenUnticked(m_buttonControls, ButtonCheck(MessageButton::Retry));
}

template <typename Window> void Composer<Window>::chkAbortClick()
{
    controls::leaveShowAllWhenUnticked(m_buttonControls, ButtonCheck(MessageButton::Abort));
}

template <typename Window> void Composer<Window>::chkIgnoreClick()
{
    controls::leaveShowAllWhenUnticked(m_buttonControls, ButtonCheck(MessageButton::Ignore));
}

template <typename Window> void Composer<Window>::EnableButtonChecks()
{
    controls::setButtonChecksEnabled(m_buttonControls, true);
}

template <typename Window> void Composer<Window>::DisableButtonChecks()
{
    controls::setButtonChecksEnabled(m_buttonControls, false);
}

template <typename Window> void Composer<Window>::rbtnTimeClick()
{
    if (m_delayControls.time->isChecked())
        EnableTimeEntry();
    else
        DisableTimeEntry();
}

template <typename Window> void Composer<Window>::EnableTimeEntry()
{
    controls::setTimeEntry(m_delayControls, true);
}

template <typename Window> void Composer<Window>::DisableTimeEntry()
{
    controls::setTimeEntry(m_delayControls, false);
}

template <typename Window> void Composer<Window>::CollectSettings()
{
    MessageText = m_chkMessage->isChecked() ? MessageFieldText() : QString();
    MessageType = controls::collectType(m_typeControls);
    DelayWanted = controls::delayWanted(m_delayControls);
    MessageButtons = ButtonsToShow();
}

template <typename Window> Message Composer<Window>::settings() const
{
    return Message{MessageText, MessageType, MessageButtons, {}};
}

template <typename Window> void Composer<Window>::btnPreviewClick()
{
    CollectSettings();
    SecondWindowOpening();
    m_services.display.show(settings());
}

// The OK path: the window goes at once, the box comes at its moment on the
// one road every box takes (core::showWhenDue), here without rules, and
// once it is closed the program ends.
template <typename Window> void Composer<Window>::btnOKClick()
{
    CollectSettings();
    this->hide();
    TimedOut =
        core::showWhenDue(m_services.clock, m_services.display, settings(), DelayTarget(),
                          [this](const Message &message, const QDateTime &due,
                                 const QDateTime &now) { return ShownLate(message, due, now); })
            .timedOut;
    btnCancelClick();
}

template <typename Window>
Message Composer<Window>::ShownLate(const Message &message, const QDateTime &,
                                    const QDateTime &) const
{
    return message;
}

template <typename Window> std::function<QDateTime()> Composer<Window>::DelayTarget() const
{
    if (!DelayWanted)
        return {};
    return controls::delayTarget(m_delayControls, [this] { return MinutesTargetTime(); });
}

template <typename Window> QDateTime Composer<Window>::MinutesTargetTime() const
{
    return core::minutesTarget(m_services.clock.now(), m_delayControls.trackBar->value());
}

template class Composer<QMainWindow>;
template class Composer<QDialog>;
