#include "forms/lobbygames/panelplace.h"

#include "gui/base/cresloader.h"
#include "scl/ui/iwindow.h"

namespace Poker::forms
{

void placeAtNode(gui::CResLoader& loader, scl::IWindow& panel, const lum::base::CStringUtf8& path)
{
    if (path.empty() || !panel.isWindow() || !loader.hasNode(path))
        return;
    scl::CPosition place;
    if (!loader.getPosition(path, place, "pos"))
        return;
    const scl::CPosition own = panel.windowRect();
    panel.setWindowRect(scl::CPosition(place.left(), place.top(), own.width, own.height));
}

} // namespace Poker::forms
