// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>
#include <QRadioButton>

// The control rules of the forms rely on these event semantics, whoever
// changes a control, the user or the code:
//  - a check box's click handler runs exactly when its state changes;
//  - a radio button's click handler runs only when it becomes selected;
//  - an edit's change handler runs exactly when its text changes
//    (QLineEdit::textChanged already behaves so);
//  - a track bar's change handler runs on every user move, never when the
//    code sets the position (TrackBar::userMoved).
namespace events {

template <typename Receiver>
void onClick(QCheckBox *box, Receiver *receiver, void (Receiver::*handler)())
{
    QObject::connect(box, &QCheckBox::toggled, receiver,
                     [receiver, handler] { (receiver->*handler)(); });
}

template <typename Receiver>
void onClick(QRadioButton *button, Receiver *receiver, void (Receiver::*handler)())
{
    QObject::connect(button, &QRadioButton::toggled, receiver, [receiver, handler](bool selected) {
        if (selected)
            (receiver->*handler)();
    });
}

} // namespace events
