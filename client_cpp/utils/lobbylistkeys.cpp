#include "utils/lobbylistkeys.h"

#include "config/valueconverters.h"
#include "gui/base/cskinls.h"
#include "logic/cgameparameters.h"
#include "utils/crecordstyle.h"
#include "utils/pokerformatter.h"

#include <set>
#include <string>
#include <unordered_map>

namespace Poker::utils::lobbylist
{

using lum::base::CStringUtf8;

bool firstReportOf(const CStringUtf8& key)
{
    // GUI thread only, like the lists.
    static std::set<std::string> reported;
    return reported.insert(key.toStdString()).second;
}

int32_t normalisedGameType(int32_t gameType)
{
    // GUI thread only, like the lists.
    static std::unordered_map<int32_t, int32_t> cache;
    const auto it = cache.find(gameType);
    if (it != cache.end())
        return it->second;
    const int32_t normalised = CGameParameters(gameType).m_gameType;
    if (cache.size() < 256)
        cache.emplace(gameType, normalised);
    return normalised;
}

bool isOpenFaceChinese(int32_t gameType)
{
    return gameType == 'F' || gameType == 'I' || gameType == 'L' || gameType == 'M' || gameType == 'U';
}

bool isChinesePoker(int32_t gameType)
{
    return CGameParameters::isChineseFamilyGame(gameType);
}

CStringUtf8 gameTypeText(int32_t gameType)
{
    return gameTypeConverter().findByValue(gameType).text;
}

CStringUtf8 gameTypeKey(int32_t gameType)
{
    return gameTypeConverter().findByValue(gameType).key;
}

CStringUtf8 potTypeText(int32_t potType)
{
    return potTypeConverter().findByValue(potType).text;
}

CStringUtf8 potTypeKey(int32_t potType)
{
    return potTypeConverter().findByValue(potType).key;
}

CStringUtf8 moneyTypeText(int32_t moneyType)
{
    return moneyTypeConverter().findByValue(moneyType).text;
}

CStringUtf8 speedText(int32_t speed)
{
    return gameSpeedConverter().findByValue(speed).text;
}

CStringUtf8 noneValue(const gui::CSkinLS& skin)
{
    return skin.getText("common-string.none-value");
}

CStringUtf8 skinTextOr(const gui::CSkinLS& skin, const CStringUtf8& key, const CStringUtf8& fallback)
{
    return skin.hasText(key) ? skin.getText(key) : fallback;
}

CStringUtf8 amount(int64_t value, int32_t moneyType)
{
    return formatFunds(value, moneyType, true, true, false);
}

CStringUtf8 styleLabel(const CStringUtf8& style)
{
    if (style.empty())
        return CStringUtf8();
    static std::unordered_map<CStringUtf8, CStringUtf8> cache;
    const auto it = cache.find(style);
    if (it != cache.end())
        return it->second;
    if (cache.size() >= 1024)
        cache.clear();
    return cache.emplace(style, CRecordStyle(style).label).first->second;
}

} // namespace Poker::utils::lobbylist
