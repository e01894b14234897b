#pragma once
// Helpers shared by the tables and tournaments list presentation.

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker::gui
{
class CSkinLS;
}

namespace Poker::utils::lobbylist
{

// -1 when a sorts first, 1 when b does, 0 when equal.
template <typename T> int compareAscending(const T& a, const T& b)
{
    if (a < b)
        return -1;
    if (b < a)
        return 1;
    return 0;
}

template <typename T> int compareByDirection(const T& a, const T& b, bool ascending)
{
    const int c = compareAscending(a, b);
    return ascending ? c : -c;
}

// The game type that the game parameters give for a code (cached per code).
int32_t normalisedGameType(int32_t gameType);
bool isOpenFaceChinese(int32_t gameType);
bool isChinesePoker(int32_t gameType);

// True the first time a list asks about the key (a column id it has no cell text for): the
// lists paint their rows over and over, and a repeated condition is logged once.
bool firstReportOf(const lum::base::CStringUtf8& key);

lum::base::CStringUtf8 gameTypeText(int32_t gameType);
lum::base::CStringUtf8 gameTypeKey(int32_t gameType);
lum::base::CStringUtf8 potTypeText(int32_t potType);
lum::base::CStringUtf8 potTypeKey(int32_t potType);
lum::base::CStringUtf8 moneyTypeText(int32_t moneyType);
lum::base::CStringUtf8 speedText(int32_t speed);

lum::base::CStringUtf8 noneValue(const gui::CSkinLS& skin);
// The skin's text of the key when it has one, else the fallback.
lum::base::CStringUtf8 skinTextOr(const gui::CSkinLS& skin, const lum::base::CStringUtf8& key,
                                  const lum::base::CStringUtf8& fallback);
lum::base::CStringUtf8 amount(int64_t value, int32_t moneyType);
// The label of a record's display style; parsed styles are cached by their text.
lum::base::CStringUtf8 styleLabel(const lum::base::CStringUtf8& style);

} // namespace Poker::utils::lobbylist
