// The start's own work, each part apart:
// - BM_InstallFirstStart: 5,000 bundle files (50 folders) copied into an empty content folder
//   with their times; items = files.
// - BM_InstallNormalStart: the same build again: every file compared, none copied.
// - BM_InstallNewRevision: another build ran last: the content folder removed and filled again.
// - BM_LoadStrings: the content's strings.txt into the string bundle, then the language chosen.
// - BM_LoadFonts: the compiled-in fonts (none: the Debian families serve).
// - BM_LoadSkins: the seven skin kinds of the content rescanned and the client skins loaded.
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/platform/platformhelpers.h"
#include "clientcore/settings/cappsettings.h"
#include "gui/base/skinsstartup.h"

#include "config/clocalizedstringbundle.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

using lum::base::CStringUtf8;

constexpr int kFiles = 5000;
constexpr int kFolders = 50;

// A home with a bundle of kFiles small files.
class CBenchHome
{
public:
    CBenchHome()
    {
        qputenv("XDG_DATA_HOME", (m_dir.path() + "/data").toUtf8());
        qputenv("XDG_CACHE_HOME", (m_dir.path() + "/cache").toUtf8());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path() + "/config");
        const QString bundle = m_dir.path() + "/app/content/";
        for (int folder = 0; folder < kFolders; ++folder)
        {
            const QString dir = bundle + QString("skins/kind%1/").arg(folder);
            QDir().mkpath(dir);
            for (int i = 0; i < kFiles / kFolders; ++i)
            {
                QFile file(dir + QString("file%1.txt").arg(i));
                if (file.open(QIODevice::WriteOnly))
                    file.write(QByteArray(512, 'x'));
            }
        }
        Poker::cc::setAppFolder(CStringUtf8((m_dir.path() + "/app/").toUtf8().constData()));
    }
    ~CBenchHome() { Poker::cc::setAppFolder(CStringUtf8()); }

private:
    QTemporaryDir m_dir;
};

CBenchHome& home()
{
    static CBenchHome instance;
    return instance;
}

void setRevision(const char* revision)
{
    Poker::cc::CAppSettings settings;
    settings.setString("LastRunningRevision", revision);
}

void BM_InstallFirstStart(benchmark::State& state)
{
    home();
    Poker::cc::CAppManager manager(nullptr);
    for (auto _ : state)
    {
        state.PauseTiming();
        manager.clearContentCache();
        setRevision(Poker::cc::CSimpleAppManager::kBuildRevision);
        state.ResumeTiming();
        manager.installContent();
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_InstallFirstStart)->Unit(benchmark::kMillisecond);

void BM_InstallNormalStart(benchmark::State& state)
{
    home();
    Poker::cc::CAppManager manager(nullptr);
    setRevision(Poker::cc::CSimpleAppManager::kBuildRevision);
    manager.installContent();
    for (auto _ : state)
        manager.installContent();
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_InstallNormalStart)->Unit(benchmark::kMillisecond);

void BM_InstallNewRevision(benchmark::State& state)
{
    home();
    Poker::cc::CAppManager manager(nullptr);
    manager.installContent();
    for (auto _ : state)
    {
        state.PauseTiming();
        setRevision("0");
        state.ResumeTiming();
        manager.installContent();
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_InstallNewRevision)->Unit(benchmark::kMillisecond);

// The content folder the build writes, used as the installed one.
class CRealContent
{
public:
    CRealContent()
    {
        qputenv("XDG_CACHE_HOME", (m_dir.path() + "/cache").toUtf8());
        Poker::cc::CAppManager manager(nullptr);
        QDir().mkpath(m_dir.path() + "/app");
        QFile::link(KAV_CONTENT_DIR, m_dir.path() + "/app/content");
        Poker::cc::setAppFolder(CStringUtf8((m_dir.path() + "/app/").toUtf8().constData()));
        setRevision(Poker::cc::CSimpleAppManager::kBuildRevision);
        manager.installContent();
    }

private:
    QTemporaryDir m_dir;
};

void BM_LoadStrings(benchmark::State& state)
{
    static CRealContent content;
    Poker::cc::CAppManager manager(nullptr);
    for (auto _ : state)
        manager.loadStrings();
    state.counters["strings"] =
        static_cast<double>(Poker::CLocalizedStringBundle::instance().bundle().size());
}
BENCHMARK(BM_LoadStrings)->Unit(benchmark::kMillisecond);

void BM_LoadFonts(benchmark::State& state)
{
    Poker::cc::CAppManager manager(nullptr);
    for (auto _ : state)
        manager.loadFonts();
}
BENCHMARK(BM_LoadFonts)->Unit(benchmark::kMicrosecond);

void BM_LoadSkins(benchmark::State& state)
{
    static CRealContent content;
    Poker::cc::CAppManager manager(nullptr);
    manager.setSkinsLoader([](const CStringUtf8& dir, const CStringUtf8& language)
                           { Poker::gui::loadSkins(dir, language); });
    for (auto _ : state)
        manager.loadSkins();
}
BENCHMARK(BM_LoadSkins)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
