#pragma once

class QQuickWebEngineProfile;
class QWebEngineProfile;

namespace Poker::scl::web
{

// Before QApplication: registers the page command schemes, shares OpenGL contexts and,
// when the program runs as root, turns the web engine's sandbox off (with a warning).
void prepareWebEngine();
// After QApplication: the factory that gives widget banners their web views. The banners'
// profile, scheme handlers and page script come with the first page (or bannerProfile()), so the
// web engine does not start before the program's first window. Chooses the scene graph first.
void installWebEngineBanners();
// After QApplication, before the first Quick window or web view: where OpenGL draws on the
// processor (Mesa's llvmpipe on a display without a graphics card) or not at all, Quick scenes and
// web views take the software scene graph, so a window holding a web view is not composed through
// OpenGL on every repaint. QT_QUICK_BACKEND or an earlier choice is kept. True when software.
bool chooseSceneBackend();
// Gives a Quick banner's profile the command schemes' handlers, which load nothing.
void installBannerSchemes(QQuickWebEngineProfile* profile);
// The profile every banner page uses (off the record), made on first use; null before
// installation and once the application installing it is gone.
QWebEngineProfile* bannerProfile();

// How long evaluateJavaScript waits for a result; 2000 ms unless set.
void setScriptTimeout(int ms);
int scriptTimeout();
// How long a page stays frozen off the screen before it is discarded, its renderer released
// (loaded again when shown); 60000 ms unless set.
void setDiscardDelay(int ms);
int discardDelay();

} // namespace Poker::scl::web
