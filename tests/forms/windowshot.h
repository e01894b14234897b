#pragma once
// A form's own window saved as a screenshot, for the screen tests of forms that are not hosted.

#include "hostwindow.h"

#include "scl/ui/iwindow.h"

#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QTest>
#include <QTextDocument>
#include <QWidget>

#include <string>
#include <vector>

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

// The texts of the window's visible labels that do not show whole: cut with "…", or wrapped into
// more lines than the label's height holds.
inline std::vector<std::string> cutTexts(Poker::scl::IWindow* window)
{
    std::vector<std::string> cut;
    auto* widget = window != nullptr ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
    if (widget == nullptr)
        return {"no window"};
    for (QLabel* label : widget->findChildren<QLabel*>())
    {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        // A link's markup is measured by the words it shows.
        QString text = label->text();
        if (Qt::mightBeRichText(text))
        {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        const bool whole =
            !text.contains(QChar(0x2026)) &&
            (label->wordWrap() ? metrics.boundingRect(room, Qt::TextWordWrap, text).height() <= room.height()
                               : metrics.horizontalAdvance(text) <= room.width());
        if (!whole)
            cut.push_back(text.toStdString());
    }
    return cut;
}

} // namespace formstest
