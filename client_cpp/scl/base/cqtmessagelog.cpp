/*
 * Two objects take over Qt's process-wide message handler while they live: one sends messages to
 * the log, the other collects them in a shared list for its owner to read. Each remembers the
 * handler it replaced and puts it back, so nested objects must end in reverse order of their
 * creation. Text is masked on its way out of either one.
 */
#include "scl/base/cqtmessagelog.h"

#include "scl/base/sclqstring.h"
#include "scl/base/secretmask.h"

#include "lum/logging/cfileappender.h"
#include "lum/logging/clogger.h"
#include "lum/logging/cloggingmanager.h"

#include <cstdio>
#include <cstring>

namespace Poker::scl
{

namespace
{
lum::base::logging::CLogger s_qtLogger("Qt");

// The list is shared because Qt calls a plain function that gets no object.
QStringList& capturedMessages()
{
    static QStringList messages;
    return messages;
}
} // namespace

CQtMessageLog::CQtMessageLog() : m_previous(qInstallMessageHandler(&CQtMessageLog::handle)) {}

CQtMessageLog::~CQtMessageLog()
{
    qInstallMessageHandler(m_previous);
}

int CQtMessageLog::levelOf(QtMsgType type)
{
    switch (type)
    {
    case QtDebugMsg:
        return lum::base::logging::LevelDebug;
    case QtInfoMsg:
        return lum::base::logging::LevelInfo;
    case QtWarningMsg:
        return lum::base::logging::LevelWarn;
    case QtCriticalMsg:
        return lum::base::logging::LevelError;
    case QtFatalMsg:
        return lum::base::logging::LevelFatal;
    }
    // A type outside the cases above counts as a warning.
    return lum::base::logging::LevelWarn;
}

lum::base::CStringUtf8 CQtMessageLog::textOf(const char* category, const QString& message)
{
    QString text = maskSecrets(message);
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    // Category "js" with the message "x" and a line break gives "js: x"; a null or empty category
    // adds no prefix.
    if (category != nullptr && *category != '\0' && std::strcmp(category, "default") != 0)
        text = QString::fromUtf8(category) + QStringLiteral(": ") + text;
    return fromQString(text);
}

void CQtMessageLog::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const int level = levelOf(type);
    // A fatal message continues even when its level is off, since the flush and the terminal line
    // below must still happen.
    if (!s_qtLogger.isEnabled(level) && type != QtFatalMsg)
        return;
    const lum::base::CStringUtf8 text = textOf(context.category, message);
    s_qtLogger.log(level, text);
    if (type == QtFatalMsg)
    {
        // Qt ends the program after this: the reason reaches the log's file and the terminal.
        if (auto* main = dynamic_cast<lum::base::logging::CFileAppender*>(
                lum::base::logging::CLoggingManager::instance().findAppender("main")))
            main->flush();
        std::fprintf(stderr, "%s\n", text.c_str());
        std::fflush(stderr);
    }
}

CQtMessageCapture::CQtMessageCapture() : m_previous(qInstallMessageHandler(&CQtMessageCapture::keep))
{
    capturedMessages().clear();
}

CQtMessageCapture::~CQtMessageCapture()
{
    qInstallMessageHandler(m_previous);
    capturedMessages().clear();
}

QString CQtMessageCapture::text() const
{
    // The list holds the raw messages; masking happens here, on the joined text.
    return maskSecrets(capturedMessages().join(QStringLiteral("; ")));
}

void CQtMessageCapture::keep(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Qt ends the program after a fatal message, so a kept one would never be read; it goes
    // straight to the log handler instead.
    if (type == QtFatalMsg)
    {
        CQtMessageLog::handle(type, context, message);
        return;
    }
    capturedMessages() << message;
}

} // namespace Poker::scl
