/*
 * Adapts the shared table helper to rummy by giving it rummy states and rummy layout paths.
 * Construction runs the base first and then swaps in states sized by the table's seats, which is
 * what lets drawingState cast the shared drawing state to the rummy type. The path is worked out
 * anew at each call from the skin's nodes, the orientation and the phone flag.
 */
#include "table/cgamedatahelperrummy.h"

#include "gui/base/cresloader.h"
#include "utils/imodelservices.h"
#include "utils/lobbydatasources.h"

#include "lum/base/conversions.h"

#include <memory>
#include <typeinfo>

namespace Poker::gui
{

using lum::base::CStringUtf8;

CGameDataHelperRummy::CGameDataHelperRummy(const CTableInfoPermanent& table, int playerEntryIdx,
                                           bool isReplay, const utils::ILobbyDataSources* sources,
                                           const utils::IModelServices* services)
    : CGameDataHelperBase(table, playerEntryIdx, isReplay, sources, services)
{
    const size_t seats = static_cast<size_t>(m_tableInfo.m_seats);
    // The drawing state and the frame state are separate objects, so neither starts out as an
    // alias of the other.
    resetStates(std::make_shared<CRummyClientGameState>(seats),
                std::make_shared<CRummyClientGameState>(seats));
}

CGameDataHelperRummy::CGameDataHelperRummy(const CTableInfoPermanent& table, int playerEntryIdx,
                                           bool isReplay)
    : CGameDataHelperRummy(table, playerEntryIdx, isReplay, utils::lobbyDataSources(), utils::modelServices())
{
}

CGameDataHelperRummy::~CGameDataHelperRummy() = default;

const CRummyClientGameState& CGameDataHelperRummy::drawingState() const
{
    return dynamic_cast<const CRummyClientGameState&>(drawingStateBase());
}

CStringUtf8 CGameDataHelperRummy::tableGraphicsPath(const CResLoader& loader, int orientation,
                                                    bool* vertical) const
{
    const CStringUtf8 suffix = m_isPhoneLayout ? CStringUtf8("_xphone") : CStringUtf8();
    const CStringUtf8 node = CStringUtf8("/table_rummy_vertical") + suffix;
    const bool available =
        loader.hasNode(node) &&
        loader.hasNode(node + lum::base::formatPlaceholders("/tablegraphics/tables/table[seats=%1]",
                                                            m_tableInfo.m_seats));
    // Reports what the skin offers, whatever orientation was asked for.
    if (vertical != nullptr)
        *vertical = available;
    CStringUtf8 path("/table_rummy");
    if (orientation == 1 && available)
        path += "_vertical";
    // With orientation 1 on a phone this gives "/table_rummy_vertical_xphone" if available, else
    // "/table_rummy_xphone".
    return path + suffix;
}

} // namespace Poker::gui
