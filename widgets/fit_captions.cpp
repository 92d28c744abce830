// SPDX-License-Identifier: MIT
#include "fit_captions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace {

void widen(QWidget *widget)
{
    const int wanted = widget->sizeHint().width();
    if (wanted > widget->width())
        widget->resize(wanted, widget->height());
}

} // namespace

void fitCaptions(QWidget *window)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->text().isEmpty() && !label->wordWrap())
            widen(label);
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
            widen(button);
    }
}
