/*
 * Takes only the left and top from the node's "pos"; both early returns come before the write, so
 * the caller's position is then untouched.
 */
#include "forms/lobbygames/panelplace.h"

#include "gui/base/cresloader.h"
#include "scl/base/sclposition.h"

namespace Poker::forms
{

void placeAtNode(gui::CResLoader& loader, const lum::base::CStringUtf8& path, scl::CPosition& position)
{
    if (path.empty() || !loader.hasNode(path))
        return;
    scl::CPosition place;
    if (!loader.getPosition(path, place, "pos"))
        return;
    position = scl::CPosition(place.left(), place.top(), position.width, position.height);
}

} // namespace Poker::forms
