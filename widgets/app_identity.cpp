// SPDX-License-Identifier: MIT
#include "app_identity.h"

#include "built_in_image.h"

#include <QApplication>
#include <QIcon>

using namespace Qt::Literals::StringLiterals;

namespace widgets {

void setAppIdentity(const QString &appId)
{
    QGuiApplication::setDesktopFileName(appId);
    // The icon built into the program, the same picture the package installs
    // into the icon theme; looking it up in the theme costs a fifth of the
    // start-up for no visible gain. Rendered at build time in the sizes the
    // X11 plugin would render an SVG icon in.
    QIcon icon;
    for (const int size : {16, 32, 64, 128})
        icon.addPixmap(builtInPixmap(u":/icons/%1-%2"_s.arg(appId).arg(size)));
    QApplication::setWindowIcon(icon);
}

} // namespace widgets
