#pragma once

#include "logic/cgameparameters.h"

#include <cstdint>

// The wire codes and kinds of game the game server's parts share.

namespace localroom
{

inline constexpr int kTableClosedEvent = 1;
inline constexpr int kCommandSitOut = 13;
inline constexpr std::uint32_t kBuyInRangeSeconds = 60;
// "GoToTable" for a player without a seat: the client reads 255 as "no seat of his own".
inline constexpr int kGoToNoSeat = 255;
inline bool dealtByTheRoom(int gameType)
{
    return gameType == 'H' || gameType == '6' || gameType == 'O' || gameType == 'P' || gameType == 'X' ||
           gameType == 'S' || gameType == 'R' || gameType == 'D' || gameType == 'B' ||
           Poker::CGameParameters::isChineseFamilyGame(gameType);
}

} // namespace localroom
