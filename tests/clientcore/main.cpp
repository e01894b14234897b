// Test entry: a core application (a GUI one on the offscreen platform where
// images are needed), with the per-user configuration folder moved into a
// temporary folder for the run. After each test suite the process-wide state
// the suites change (the settings folder, the loaded texts) is set back, so
// that the suites of one program do not depend on their order.
#include "config/clocalizedstringbundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

class SuiteStateReset : public ::testing::EmptyTestEventListener
{
public:
    explicit SuiteStateReset(QString configHome) : m_configHome(std::move(configHome)) {}

    void OnTestSuiteEnd(const ::testing::TestSuite&) override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_configHome);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_configHome);
        Poker::CLocalizedStringBundle::instance().loadLines({});
        Poker::CLocalizedStringBundle::instance().setSuffix("");
    }

private:
    QString m_configHome;
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    const QString configHome = QDir(home.path()).filePath("config");
    qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
#ifdef CLIENTCORE_TEST_GUI
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QCoreApplication::setOrganizationDomain("kavpoker.test");
    QCoreApplication::setApplicationName("Kav Poker");
    ::testing::UnitTest::GetInstance()->listeners().Append(new SuiteStateReset(configHome));
    return RUN_ALL_TESTS();
}
