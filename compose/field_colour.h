// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace compose {

// Enables or disables an entry field and paints its background in the
// window colour when enabled, in the menu colour when not, so that a field
// that does not count is visibly set apart.
void setFieldEnabled(QWidget *field, bool enabled);

} // namespace compose
