// Resource loader reads over a res.xml of 500 elements under one form:
// - BM_TaggedLookup: getNode with language "de" of a control whose tagged name exists
//   (arg 1) or not (arg 0), asked again (the loader keeps its answers).
// - BM_FirstLookups: getNode of each of the 500 controls once after the document is loaded
//   (every tagged candidate fails before the plain path).
// - BM_ScaledPosition: getPosition of a control in two nested positions with a "K" rule
//   found on the form, at 150 % of the design size.
// - BM_VariantSearch: a scaled image element whose size variants 1..3 exist, the density
//   search included (file sizes answered by the provider's caches).
#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cresloader.h"
#include "gui/base/nlstagprovider.h"
#include "scl/base/sclimage.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using lum::base::CStringUtf8;
using Poker::gui::CResFSDataProvider;
using Poker::gui::CResLoader;

class CTagDe : public Poker::gui::INLSTagProvider
{
public:
    CStringUtf8 tag(const CStringUtf8& name) const override { return name + ".de"; }
};

struct Fixture
{
    QTemporaryDir dir;
    CStringUtf8 resPath;
    CResFSDataProvider provider;
    CTagDe tags;
    std::unique_ptr<CResLoader> loader;

    Fixture()
    {
        std::string xml =
            "<skin><form><resize x='K' y='K' w='K' h='K'/><pos x='10' y='10'/><panel><pos x='5' y='5'/>";
        for (int i = 0; i < 500; ++i)
        {
            const std::string n = std::to_string(i);
            xml += "<c" + n + "><pos x='" + n + "' y='3' w='40' h='20'/></c" + n + ">";
        }
        xml += "<c250.de/><img src='felt.png'/></panel></form></skin>";
        QFile file(dir.path() + "/res.xml");
        file.open(QIODevice::WriteOnly);
        file.write(xml.c_str());
        file.close();
        const struct
        {
            const char* name;
            int w, h;
        } images[] = {{"felt.png", 200, 133},
                      {"felt.1.png", 250, 166},
                      {"felt.2.png", 300, 200},
                      {"felt.3.png", 450, 300}};
        for (const auto& i : images)
        {
            QImage image(i.w, i.h, QImage::Format_ARGB32);
            image.fill(Qt::red);
            image.save(dir.path() + "/" + i.name, "PNG");
        }
        const QByteArray root = (dir.path() + "/").toUtf8();
        provider.setRootPath(CStringUtf8(root.constData(), size_t(root.size())));
        loader = std::make_unique<CResLoader>(&provider, &tags);
        const QByteArray res = (dir.path() + "/res.xml").toUtf8();
        resPath = CStringUtf8(res.constData(), size_t(res.size()));
        loader->loadDocument(resPath);
        loader->setAspectRatioKind(9);
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_TaggedLookup(benchmark::State& state)
{
    const CStringUtf8 path = state.range(0) ? "/form/panel/c250" : "/form/panel/c499";
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture().loader->getNode(path));
}
BENCHMARK(BM_TaggedLookup)->Arg(1)->Arg(0);

void BM_FirstLookups(benchmark::State& state)
{
    Fixture& f = fixture();
    std::vector<CStringUtf8> paths;
    for (int i = 0; i < 500; ++i)
        paths.push_back(CStringUtf8(("/form/panel/c" + std::to_string(i)).c_str()));
    for (auto _ : state)
    {
        state.PauseTiming();
        f.loader->loadDocument(f.resPath);
        state.ResumeTiming();
        for (const CStringUtf8& path : paths)
            benchmark::DoNotOptimize(f.loader->getNode(path));
    }
}
BENCHMARK(BM_FirstLookups);

void BM_ScaledPosition(benchmark::State& state)
{
    CResLoader& loader = *fixture().loader;
    loader.setScaling(Poker::scl::CSize(800, 600), Poker::scl::CSize(1200, 900));
    Poker::scl::CPosition p;
    for (auto _ : state)
    {
        loader.getPosition("/form/panel/c400", p, "pos");
        benchmark::DoNotOptimize(p);
    }
    loader.resetScaling();
}
BENCHMARK(BM_ScaledPosition);

void BM_VariantSearch(benchmark::State& state)
{
    CResLoader& loader = *fixture().loader;
    loader.setScaling(Poker::scl::CSize(800, 600), Poker::scl::CSize(1200, 900));
    const auto element = loader.getNode("/form/panel/img");
    Poker::scl::CImage image;
    bool converted = false;
    Poker::scl::CSize size;
    for (auto _ : state)
        benchmark::DoNotOptimize(loader.loadImageElement(element, image, converted, size, "", 1, 1));
    loader.resetScaling();
}
BENCHMARK(BM_VariantSearch);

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
