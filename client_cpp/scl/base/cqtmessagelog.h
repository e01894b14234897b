#pragma once

#include "lum/base/cstringutf8.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Poker::scl
{

// While it lives, every message of Qt and its modules (warnings, the web engine's, "js" console
// lines) goes to the program's log on the logger "Qt" (a category other than "default" stands
// before the text) with its secrets masked, instead of to the terminal. A fatal message is also
// written, masked, to the standard error before Qt ends the program. The handler before it comes
// back when it ends.
class CQtMessageLog
{
public:
    CQtMessageLog();
    ~CQtMessageLog();
    CQtMessageLog(const CQtMessageLog&) = delete;
    CQtMessageLog& operator=(const CQtMessageLog&) = delete;

    // The logging level of a message type.
    static int levelOf(QtMsgType type);
    // The log text of one message: "<category>: " unless the category is "default", then the
    // message, its secrets masked and trailing line breaks dropped.
    static lum::base::CStringUtf8 textOf(const char* category, const QString& message);
    // The handler itself.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

private:
    QtMessageHandler m_previous;
};

// While it lives, Qt's messages are kept (in the order they came) instead of handed on: for a call
// whose failure Qt reports as a warning while the program handles it as an expected answer. One at a
// time, on the thread that made it; the handler before it comes back when it ends.
class CQtMessageCapture
{
public:
    CQtMessageCapture();
    ~CQtMessageCapture();
    CQtMessageCapture(const CQtMessageCapture&) = delete;
    CQtMessageCapture& operator=(const CQtMessageCapture&) = delete;

    // The messages so far, their secrets masked, joined by "; ".
    QString text() const;

private:
    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler m_previous;
};

} // namespace Poker::scl
