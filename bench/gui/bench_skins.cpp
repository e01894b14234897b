// Skin file tests and text lookups, over a skin folder of 200 files in a temporary folder:
// - BM_FileExists/cached and /uncached: one existence test of a present or missing file
//   (the argument: 1 present, 0 missing), with the process-wide caches on or off.
// - BM_VariantImageSize: the language-variant provider's image size of a picture without
//   a variant (two tests, then the size cache of the control layer), caches on.
// - BM_GetText: CSkinLS lookups with language "de" of an id in the skin bundle
//   (tagged), in the process-wide bundle only, and in neither; 2000 texts per bundle.
#include "config/clocalizedstringbundle.h"
#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cresfsdataproviderwithnls.h"
#include "gui/base/cskinls.h"
#include "scl/base/sclposition.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{

using lum::base::CStringUtf8;
using Poker::gui::CResFSDataProvider;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    static bool filled = false;
    if (!filled)
    {
        filled = true;
        QDir().mkpath(dir.path() + "/images");
        for (int i = 0; i < 200; ++i)
        {
            QFile file(dir.path() + QString("/images/f%1.txt").arg(i));
            file.open(QIODevice::WriteOnly);
            file.write("x");
        }
        QImage image(32, 16, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        image.save(dir.path() + "/images/btn.png", "PNG");
    }
    return dir;
}

CStringUtf8 utf8(const QString& text)
{
    return CStringUtf8(text.toUtf8().constData());
}

void BM_FileExists(benchmark::State& state, bool cached)
{
    const bool present = state.range(0) != 0;
    std::vector<CStringUtf8> paths;
    for (int i = 0; i < 200; ++i)
        paths.push_back(
            utf8(folder().path() + QString(present ? "/images/f%1.txt" : "/images/g%1.txt").arg(i)));
    if (cached)
        CResFSDataProvider::setCacheEnabled(true);
    size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CResFSDataProvider::fileExists(paths[i]));
        i = (i + 1) % paths.size();
    }
    if (cached)
        CResFSDataProvider::setCacheEnabled(false);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_FileExists, cached, true)->Arg(1)->Arg(0);
BENCHMARK_CAPTURE(BM_FileExists, uncached, false)->Arg(1)->Arg(0);

void BM_VariantImageSize(benchmark::State& state)
{
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    CResFSDataProvider::setContentFolder(utf8(folder().path()));
    Poker::gui::CResFSDataProviderWithNLS provider;
    provider.setRootPath(utf8(folder().path()));
    CResFSDataProvider::setCacheEnabled(true);
    Poker::scl::CSize size;
    for (auto _ : state)
        benchmark::DoNotOptimize(provider.imageSize("images/btn.png", size));
    CResFSDataProvider::setCacheEnabled(false);
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_VariantImageSize);

class CTexts : public Poker::gui::CSkinLS
{
public:
    Poker::CLocalizedStringBundle& stringBundle() const override { return m_bundle; }
    mutable Poker::CLocalizedStringBundle m_bundle;
};

void BM_GetText(benchmark::State& state)
{
    CTexts texts;
    std::vector<CStringUtf8> skin;
    std::vector<CStringUtf8> global;
    for (int i = 0; i < 2000; ++i)
    {
        const std::string n = std::to_string(i);
        skin.push_back(CStringUtf8(("dlg.skin.text-" + n + ".de:=Text " + n).c_str()));
        global.push_back(CStringUtf8(("dlg.global.text-" + n + ":=Text " + n).c_str()));
    }
    texts.m_bundle.loadLines(skin);
    texts.m_bundle.setSuffix("de");
    Poker::CLocalizedStringBundle::instance().loadLines(global);
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    const char* ids[] = {"dlg.skin.text-1234", "dlg.global.text-1234", "dlg.none.text-1234"};
    const CStringUtf8 id(ids[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(texts.getText(id));
    Poker::CLocalizedStringBundle::instance().loadLines({});
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(state.range(0) == 0 ? "skin" : state.range(0) == 1 ? "global" : "missing");
}
BENCHMARK(BM_GetText)->Arg(0)->Arg(1)->Arg(2);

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
