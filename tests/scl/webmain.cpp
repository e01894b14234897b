// Test entry for web banners: the web engine is prepared before the application exists.
#include "scl/base/sclimage.h"
#include "scl/private/web/sclweb.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace
{
// The Mesa driver that draws for the web engine is unloaded at exit, after which the leak
// check cannot name it: kept loaded, its own leaks are matched by their library's name.
void keepGlDriversLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*)
        {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The web engine's sandbox does not start as root, which CI runs as.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Quick banners draw on the software scene graph, as every Quick test does.
    qputenv("QT_QUICK_BACKEND", "software");
    Poker::scl::web::prepareWebEngine();
    int rc = 0;
    {
        QApplication app(argc, argv);
        Poker::scl::web::installWebEngineBanners();
        rc = RUN_ALL_TESTS();
        keepGlDriversLoaded();
        Poker::scl::CImage::clearCaches();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return rc;
}
