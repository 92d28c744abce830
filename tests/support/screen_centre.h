// SPDX-License-Identifier: MIT
#pragma once

#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

// How far a window's centre, frame included, stands from the centre of the
// primary screen's work area.
inline QPoint offsetFromScreenCentre(const QWidget &window)
{
    return window.frameGeometry().center() -
           QGuiApplication::primaryScreen()->availableGeometry().center();
}

// Centred, give or take the frame that a window may get once shown.
inline bool isCentredOnScreen(const QWidget &window)
{
    const QPoint offset = offsetFromScreenCentre(window);
    return std::abs(offset.x()) <= 2 && std::abs(offset.y()) <= 2;
}
