// SPDX-License-Identifier: MIT
#include "field_colour.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace compose {

// Sets a field's enabled state and its Base colour together, taking the colour from the
// application's palette because an earlier call may have overwritten the field's own.
void setFieldEnabled(QWidget *field, bool enabled)
{
    field->setEnabled(enabled);
    QPalette palette = field->palette();
    const QPalette system = QApplication::palette(field);
    const QColor colour = enabled ? system.color(QPalette::Active, QPalette::Base)
                                  : system.color(QPalette::Active, QPalette::Button);
    // Covers Disabled too, the group a disabled field is drawn with.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    field->setPalette(palette);
}

} // namespace compose
