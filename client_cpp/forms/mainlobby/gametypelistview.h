#pragma once

#include "utils/lobbylistkeys.h"

#include <cstdint>

namespace Poker::forms
{

// The list a tab of the tiled lobby shows: the list kind (0 none, 1 one game's tables, 2 all tables,
// 3 private tables, 4 fast-fold tables, 5 scheduled tournaments, 6 sit-and-go, 7 spin-and-go, 8 the
// player's tournaments) and, for kind 1, the game code (0: no game chosen).
struct GameTypeListView
{
    int32_t listKind = 0;
    int32_t gameCode = 0;

    GameTypeListView() = default;
    GameTypeListView(int32_t kind, int32_t code) : listKind(kind), gameCode(code) {}

    bool isTournaments() const { return listKind > 4; }
    bool isScheduledTournaments() const { return listKind == 5; }
    bool isSitAndGo() const { return listKind == 6; }
    bool isSpinAndGo() const { return listKind == 7; }
    bool isMyTournaments() const { return listKind == 8; }
    bool isGameTables() const { return listKind == 1 && gameCode != 0; }
    bool isChineseTables() const { return listKind == 1 && gameCode == 'N'; }
    // Kind 1 on an open-face Chinese code ('F', 'I', 'L', 'M', 'U').
    bool isChineseOFTables() const { return listKind == 1 && utils::lobbylist::isOpenFaceChinese(gameCode); }
    bool isAllTables() const { return listKind == 2; }
    bool isPrivateTables() const { return listKind == 3; }
    bool isFastFoldTables() const { return listKind == 4; }

    bool operator==(const GameTypeListView& other) const
    {
        return listKind == other.listKind && gameCode == other.gameCode;
    }
    bool operator!=(const GameTypeListView& other) const { return !(*this == other); }
};

} // namespace Poker::forms
