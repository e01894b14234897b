#pragma once

#include "table/cgamedatahelperbase.h"

#include "gamestate/crummyclientgamestate.h"

namespace Poker::gui
{

// The game data of a rummy table: the drawing state is a rummy state, and the layout is the
// skin's rummy table.
class CGameDataHelperRummy : public CGameDataHelperBase
{
public:
    CGameDataHelperRummy(const CTableInfoPermanent& table, int playerEntryIdx, bool isReplay,
                         const utils::ILobbyDataSources* sources, const utils::IModelServices* services);
    CGameDataHelperRummy(const CTableInfoPermanent& table, int playerEntryIdx, bool isReplay);
    ~CGameDataHelperRummy() override;

    // std::bad_cast when the drawing state is not a rummy state.
    const CRummyClientGameState& drawingState() const;
    // "/table_rummy", with "_vertical" for orientation 1 when the skin has that layout for the
    // seat count, then "_xphone" on a phone layout.
    lum::base::CStringUtf8 tableGraphicsPath(const CResLoader& loader, int orientation,
                                             bool* vertical = nullptr) const override;
};

} // namespace Poker::gui
