// SPDX-License-Identifier: MIT
#include "app_identity.h"

#include <QApplication>
#include <QIcon>

using namespace Qt::Literals::StringLiterals;

void setAppIdentity(const QString &appId)
{
    QGuiApplication::setDesktopFileName(appId);
    // The icon built into the program, the same picture the package installs
    // into the icon theme; looking it up in the theme costs a fifth of the
    // start-up for no visible gain.
    QApplication::setWindowIcon(QIcon(u":/icons/"_s + appId + u".svg"_s));
}
