// Image loading through the pixmap cache (hit against miss) and recolouring.
#include "scl/base/sclimage.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using Poker::scl::CColor;
using Poker::scl::CImage;

namespace
{
QTemporaryDir* g_dir = nullptr;

lum::base::CStringUtf8 skinFile()
{
    static lum::base::CStringUtf8 name;
    if (name.empty())
    {
        QImage img(128, 64, QImage::Format_ARGB32);
        img.fill(QColor(200, 100, 50));
        QPainter(&img).fillRect(32, 16, 64, 32, QColor(10, 200, 10, 128));
        const QString path = g_dir->filePath("button.png");
        img.save(path);
        const QByteArray utf8 = path.toUtf8();
        name = lum::base::CStringUtf8(utf8.constData(), static_cast<size_t>(utf8.size()));
    }
    return name;
}

void BM_LoadCacheHit(benchmark::State& state)
{
    const auto file = skinFile();
    CImage::clearCaches();
    CImage warm;
    warm.load(file);
    for (auto _ : state)
    {
        CImage img;
        benchmark::DoNotOptimize(img.load(file));
    }
    state.SetLabel("load of a cached 128x64 PNG");
}
BENCHMARK(BM_LoadCacheHit);

void BM_LoadCacheMiss(benchmark::State& state)
{
    const auto file = skinFile();
    for (auto _ : state)
    {
        CImage::clearCaches();
        CImage img;
        benchmark::DoNotOptimize(img.load(file));
    }
    state.SetLabel("load and decode of a 128x64 PNG");
}
BENCHMARK(BM_LoadCacheMiss);

void BM_Tinted(benchmark::State& state)
{
    CImage img;
    img.load(skinFile());
    const bool exactOnly = state.range(0) != 0;
    for (auto _ : state)
    {
        CImage out = CImage::tinted(img, CColor(200, 100, 50), CColor(20, 40, 220), exactOnly);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations() * 128 * 64);
    state.SetLabel(exactOnly ? "pixels, exact colour only" : "pixels, shades too");
}
BENCHMARK(BM_Tinted)->Arg(1)->Arg(0);
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CImage::clearCaches();
    return 0;
}
