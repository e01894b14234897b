#pragma once
// A form's own window saved as a screenshot, for the screen tests of forms that are not hosted.

#include "hostwindow.h"

#include "scl/ui/iwindow.h"

#include <QString>
#include <QTest>
#include <QWidget>

namespace formstest
{

// Shows and raises the window, waits until it is exposed and saves it as <name>.png (with
// KAV_SCREENSHOT_SUFFIX) in the screenshot folder; the path, empty when it failed.
inline QString saveWindowShot(Poker::scl::IWindow* window, const char* name)
{
    auto* widget = qobject_cast<QWidget*>(window->qObject());
    if (!widget)
        return QString();
    widget->show();
    widget->raise();
    if (!QTest::qWaitForWindowExposed(widget))
        return QString();
    QTest::qWait(50);
    const QString path =
        kavtest::screenshotDir() + "/" + name + qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
    return widget->grab().save(path) ? path : QString();
}

} // namespace formstest
