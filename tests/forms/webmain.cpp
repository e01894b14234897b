// Test entry of the web-view forms on Qt WebEngine: the web engine prepared before the
// application, the content folder loaded as the client's skin.
#include "../support/guitestmain.h"

#include "scl/private/web/sclweb.h"

int main(int argc, char** argv)
{
    // The web engine's sandbox does not start as root, which CI runs as.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    Poker::scl::web::prepareWebEngine();
    return Poker::testsupport::runGuiTests(argc, argv, "XYZ-3", KAV_CONTENT_DIR);
}
