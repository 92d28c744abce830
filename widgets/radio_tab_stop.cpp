// SPDX-License-Identifier: MIT
#include "radio_tab_stop.h"

#include <QRadioButton>

namespace widgets {

namespace {

// The radio buttons that exclude each other with `button`: its siblings.
void moveTabStopTo(QRadioButton *button)
{
    const QList<QRadioButton *> group =
        button->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
    for (QRadioButton *member : group) {
        if (!member->autoExclusive())
            continue;
        const Qt::FocusPolicy policy = member->focusPolicy();
        // Only the Tab bit changes: a button with Qt::StrongFocus keeps its click focus when it
        // loses the tab stop.
        member->setFocusPolicy(member == button ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

} // namespace

void keepTabStopOnSelected(QWidget *form)
{
    for (QRadioButton *button : form->findChildren<QRadioButton *>()) {
        if (!button->autoExclusive())
            continue;
        // A button checked before this call emits no toggled(), so its group is set up here; a
        // group with none checked keeps its focus policies until a first selection.
        if (button->isChecked())
            moveTabStopTo(button);
        // The button losing the selection emits toggled(false), which must not move the stop.
        QObject::connect(button, &QRadioButton::toggled, button, [button](bool selected) {
            if (selected)
                moveTabStopTo(button);
        });
    }
}

} // namespace widgets
