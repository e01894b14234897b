/*
 * One table of fields gives this record both its wire form and its text: field entries serve both,
 * while textOnly and wire entries serve a single form, so the two type codes can print early as
 * keys yet travel last as bytes.
 */
#include "records/cgameinfo.h"

#include "logic/cardutils.h"
#include "recordfields.h"
#include "records/codekeys.h"

namespace Poker
{

using namespace recordfields;

namespace
{

using C = CGameInfo;

// Only the text of a card field comes from here; Cards<> handles its bytes.
struct CardCodes
{
    static void append(CString& text, const std::vector<int>& v) { text += cardsAsStringNoNLS(v); }
};

// The text prints the codes after the ids and the period last.
constexpr std::tuple kFields{
    field<U32>("id", &C::m_id),
    field<U32>("tabId", &C::m_tabId),
    field<U32>("ffRealTabId", &C::m_ffRealTabId),
    textOnly<Key<gameTypeKey>>("gameType", &C::m_gameType),
    textOnly<Key<potTypeKey>>("potType", &C::m_potType),
    wire<Str>(&C::m_startedStamp),
    wire<Str>(&C::m_endedStamp),
    field<P64, Funds>("rake", &C::m_rake),
    field<Cards<>, CardCodes>("", &C::m_firstCards),
    field<Cards<>, CardCodes>("", &C::m_secondCards),
    field<Cards<>, CardCodes>("", &C::m_thirdCards),
    textItem<C>("", appendPeriod<C>),
    wire<I8>(&C::m_gameType),
    wire<I8>(&C::m_potType),
};

} // namespace

KAV_RECORD_FROM_FIELDS(CGameInfo, kFields, "CGameInfo( ", ", ", " )")

} // namespace Poker
