/*
 * Fills the nick-change state from a web reply, correcting the point counts.
 */
#include "clientcore/appmanager/ccanchangenickinfo.h"

#include "clientcore/web/cwebservicesdataitem.h"

#include <algorithm>

namespace Poker::cc
{

void CCanChangeNickInfo::readFrom(const CWebServicesDataItem& result)
{
    const CWebServicesDataItem& data = result.item("data");
    canChange = data.itemValue("canChange") == "true";
    requiredPoints = data.itemInt("requiredPoints");
    remainingPoints = data.itemInt("remainingPoints");
    receivedPoints = data.itemInt("receivedPoints");
    // Needed before the clamp, whose upper bound must not be below 0: required 0 and remaining 250
    // become 100 and 100.
    if (requiredPoints < 1)
        requiredPoints = 100;
    remainingPoints = std::clamp(remainingPoints, 0, requiredPoints);
}

} // namespace Poker::cc
