/*
 * Describes CGameInfo in one tuple, from which the closing macro builds its bytes and its text. A
 * wire entry counts for the bytes alone and a textOnly or textItem entry for the text alone, so
 * m_gameType and m_potType are listed twice to take different places in the two. Moving a wire or
 * field entry changes the byte order.
 */
#include "records/game/cgameinfo.h"

#include "../base/recordfields.h"
#include "logic/cardutils.h"
#include "records/base/codekeys.h"

namespace Poker
{

using namespace recordfields;

namespace
{

struct CardCodes
{
    static void append(CString& text, const std::vector<int>& v) { text += cardsAsStringNoNLS(v); }
};

// The text prints the codes after the ids and the period last.
constexpr std::tuple kGameInfoFields{
    field<U32>("id", &CGameInfo::m_id),
    field<U32>("tabId", &CGameInfo::m_tabId),
    field<U32>("ffRealTabId", &CGameInfo::m_ffRealTabId),
    textOnly<Key<gameTypeKey>>("gameType", &CGameInfo::m_gameType),
    textOnly<Key<potTypeKey>>("potType", &CGameInfo::m_potType),
    wire<Str>(&CGameInfo::m_startedStamp),
    wire<Str>(&CGameInfo::m_endedStamp),
    field<P64, Funds>("rake", &CGameInfo::m_rake),
    field<Cards<>, CardCodes>("", &CGameInfo::m_firstCards),
    field<Cards<>, CardCodes>("", &CGameInfo::m_secondCards),
    field<Cards<>, CardCodes>("", &CGameInfo::m_thirdCards),
    textItem<CGameInfo>("", appendPeriod<CGameInfo>),
    wire<I8>(&CGameInfo::m_gameType),
    wire<I8>(&CGameInfo::m_potType),
};

} // namespace

KAV_RECORD_FROM_FIELDS(CGameInfo, kGameInfoFields, "CGameInfo( ", ", ", " )")

} // namespace Poker
