// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>
#include <QRadioButton>

// The forms name their handlers "Click" after the framework the design
// comes from, whose click handler also runs when the code sets the state;
// LoadConfigFile relies on that to apply each loaded value's control rules.
// So these connect to the state, not to QAbstractButton::clicked:
//  - onStateChange: a check box's handler runs exactly when its state
//    changes, whoever changes it, the user or the code;
//  - onSelected: a radio button's handler runs only when it becomes selected;
//  - an edit's change handler runs exactly when its text changes
//    (QLineEdit::textChanged already behaves so);
//  - a track bar's change handler runs on every user move, never when the
//    code sets the position (TrackBar::userMoved).
namespace compose {

template <typename Receiver>
void onStateChange(QCheckBox *box, Receiver *receiver, void (Receiver::*handler)())
{
    QObject::connect(box, &QCheckBox::toggled, receiver,
                     [receiver, handler] { (receiver->*handler)(); });
}

template <typename Receiver>
void onSelected(QRadioButton *button, Receiver *receiver, void (Receiver::*handler)())
{
    QObject::connect(button, &QRadioButton::toggled, receiver, [receiver, handler](bool selected) {
        if (selected)
            (receiver->*handler)();
    });
}

} // namespace compose
