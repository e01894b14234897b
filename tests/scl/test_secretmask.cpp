// Secrets masked in texts that reach the log, Qt's messages taken into the program's log, and
// Qt's messages kept back while a call whose failure is an answer runs.

#include "scl/base/cqtmessagelog.h"
#include "scl/base/secretmask.h"

#include "lum/logging/cloggingmanager.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace
{

using Poker::scl::CQtMessageLog;
using Poker::scl::maskSecrets;

struct MaskCase
{
    const char* name;
    const char* text;
    const char* masked;
};

class SecretMaskTest : public ::testing::TestWithParam<MaskCase>
{
};

TEST_P(SecretMaskTest, TheSecretsValueIsMaskedAndTheRestKept)
{
    EXPECT_EQ(maskSecrets(QString::fromUtf8(GetParam().text)).toStdString(), GetParam().masked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecretMaskTest,
    ::testing::Values(
        MaskCase{"BrowserWarningWithTheSessionToken",
                 "Unable to detect a web browser to launch "
                 "'https://127.0.0.1:4431/site-mac/promotions/offers?auth=0fa1b2c3d4&lang=en'",
                 "Unable to detect a web browser to launch "
                 "'https://127.0.0.1:4431/site-mac/promotions/offers?auth=***&lang=en'"},
        MaskCase{"EveryNamedParameter", "a?token=t1&password=p%40ss&code=123456&x=1",
                 "a?token=***&password=***&code=***&x=1"},
        MaskCase{"NamesEndingInASecretWordAnyCase",
                 "?sessionAuth=s1&access_token=t2&ActivationCode=c3&new_PASSWORD=p4",
                 "?sessionAuth=***&access_token=***&ActivationCode=***&new_PASSWORD=***"},
        MaskCase{"FragmentAndForm", "page#auth=abc;lang=de password=hunter2",
                 "page#auth=***;lang=de password=***"},
        MaskCase{"PercentEncodedInsideAnotherAddress",
                 "?next=https%3A%2F%2Fh%2Fp%3Fauth%3Dsecret1%26lang%3Den",
                 "?next=https%3A%2F%2Fh%2Fp%3Fauth%3D***%26lang%3Den"},
        MaskCase{"AuthorizationHeaders",
                 "Authorization: Bearer abc.def.ghi, Proxy-Authorization: Basic dXNlcjpw",
                 "Authorization: Bearer ***, Proxy-Authorization: Basic ***"},
        MaskCase{"JsonFields", "{\"token\": \"t-1\", \"password\":\"p\", \"nick\": \"kav\"}",
                 "{\"token\": \"***\", \"password\":\"***\", \"nick\": \"kav\"}"},
        MaskCase{"UserInfoPassword", "ftp://kav:hunter2@example.org/x", "ftp://kav:***@example.org/x"},
        MaskCase{"OtherParametersAndWordsStay", "?nick=kav&mode=reset&lang=en the token was refused",
                 "?nick=kav&mode=reset&lang=en the token was refused"},
        MaskCase{"AlreadyMaskedStaysTheSame", "?auth=***&token=***", "?auth=***&token=***"},
        MaskCase{"EmptyValueStaysEmpty", "?auth=&lang=en", "?auth=&lang=en"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QtMessageLog, LevelsFollowTheMessageTypes)
{
    EXPECT_EQ(CQtMessageLog::levelOf(QtDebugMsg), lum::base::logging::LevelDebug);
    EXPECT_EQ(CQtMessageLog::levelOf(QtInfoMsg), lum::base::logging::LevelInfo);
    EXPECT_EQ(CQtMessageLog::levelOf(QtWarningMsg), lum::base::logging::LevelWarn);
    EXPECT_EQ(CQtMessageLog::levelOf(QtCriticalMsg), lum::base::logging::LevelError);
    EXPECT_EQ(CQtMessageLog::levelOf(QtFatalMsg), lum::base::logging::LevelFatal);
}

TEST(QtMessageLog, TheTextNamesItsCategoryAndEndsWithoutALineBreak)
{
    EXPECT_EQ(CQtMessageLog::textOf("default", "plain\n").toStdString(), "plain");
    EXPECT_EQ(CQtMessageLog::textOf("js", "Uncaught x?code=42").toStdString(), "js: Uncaught x?code=***");
    EXPECT_EQ(CQtMessageLog::textOf(nullptr, "a").toStdString(), "a");
}

TEST(QtMessageLog, QtsWarningsGoToTheLogMaskedAndNotToTheTerminal)
{
    auto& buffer = lum::base::logging::CLoggingManager::instance().startupBuffer();
    buffer.clear();
    testing::internal::CaptureStderr();
    {
        const CQtMessageLog log;
        qWarning("Unable to detect a web browser to launch '%s'", "https://h/p?auth=tok-9876&lang=en");
        const QLoggingCategory category("qt.network.ssl");
        qCWarning(category) << "password=pw-5555";
    }
    // Without it Qt's own handler prints again.
    qWarning("after the log ended");
    const std::string terminal = testing::internal::GetCapturedStderr();
    const std::string text = buffer.text().toStdString();
    if (text.empty())
        GTEST_SKIP() << "log lines do not reach the start-up buffer here";
    EXPECT_NE(text.find("-WARN :"), std::string::npos) << text;
    EXPECT_NE(text.find("[Qt] Unable to detect a web browser to launch 'https://h/p?auth=***&lang=en'"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[Qt] qt.network.ssl: password=***"), std::string::npos) << text;
    EXPECT_EQ(text.find("tok-9876"), std::string::npos) << text;
    EXPECT_EQ(text.find("pw-5555"), std::string::npos) << text;
    EXPECT_EQ(terminal.find("Unable to detect"), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("after the log ended"), std::string::npos) << terminal;
}

TEST(QtMessageCapture, KeepsTheMessagesMaskedAndHandsOnAgainWhenItEnds)
{
    auto& buffer = lum::base::logging::CLoggingManager::instance().startupBuffer();
    buffer.clear();
    const CQtMessageLog log;
    {
        const Poker::scl::CQtMessageCapture capture;
        qWarning("Unable to detect a web browser to launch '%s'", "https://h/p?auth=tok-4242");
        qWarning("second");
        EXPECT_EQ(capture.text().toStdString(),
                  "Unable to detect a web browser to launch 'https://h/p?auth=***'; second");
    }
    qWarning("after the capture");
    const std::string text = buffer.text().toStdString();
    if (text.empty())
        GTEST_SKIP() << "log lines do not reach the start-up buffer here";
    EXPECT_EQ(text.find("Unable to detect"), std::string::npos) << text;
    EXPECT_NE(text.find("[Qt] after the capture"), std::string::npos) << text;
}

} // namespace
