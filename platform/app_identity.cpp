// SPDX-License-Identifier: MIT
#include "app_identity.h"

#include <QApplication>
#include <QIcon>

void setAppIdentity(const QString &appId)
{
    QGuiApplication::setDesktopFileName(appId);
    QApplication::setWindowIcon(
        QIcon::fromTheme(appId, QIcon(u":/icons/"_qs + appId + u".svg"_qs)));
}
