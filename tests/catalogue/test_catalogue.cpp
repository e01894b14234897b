/*
 * Checks the message catalogue as registered in a protocol: the ids and counts of its table, field
 * names and kinds, the exact bytes of chosen messages, a write, read and write again of each type,
 * and the masking of secrets in dumps. The fixture registers the catalogue once and the tests
 * share it. To fill a message, the helpers try one value kind after another on each field's holder
 * until one fits, ending with the list of record classes; a record's value comes from a
 * specialization, the record table or a few common members, in that order.
 */
#include "catalogue/catalogue.h"
#include "serializer/cmemorystream.h"

#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestate.h"
#include "gamestate/cclientseat.h"
#include "gamestate/crummyclientgamestate.h"
#include "logic/cardsset.h"
#include "logic/crndblock.h"
#include "records/club/cclubfeatureinfo.h"
#include "records/club/cclubfinancialhistoryinfo.h"
#include "records/club/cclubinfo.h"
#include "records/club/cclubmembershipinviteinfo.h"
#include "records/club/cclubmembershiprequestinfo.h"
#include "records/club/cclubownerhistoryinfofortable.h"
#include "records/club/cclubownerhistoryinfofortournament.h"
#include "records/club/cclubplayerhistoryinfofortable.h"
#include "records/club/cclubplayerhistoryinfofortournament.h"
#include "records/club/cclubtableparticipationrequestinfo.h"
#include "records/club/cclubtableplayerinfoex.h"
#include "records/club/cclubtournamentregistrationrequestinfo.h"
#include "records/club/cclubunionfinancialhistoryinfo.h"
#include "records/club/cclubunioninfo.h"
#include "records/club/cclubunionmembershiprequestinfo.h"
#include "records/game/cgamedonecallback.h"
#include "records/game/cgameinfo.h"
#include "records/game/cgamereplayinfo.h"
#include "records/game/chandhistoryrec.h"
#include "records/game/cjackpotcandidateinfo.h"
#include "records/game/cjackpotgameinfo.h"
#include "records/game/cparticipationinfo.h"
#include "records/game/cpersonaljackpot.h"
#include "records/money/ccashinfo.h"
#include "records/money/ccouponinfo.h"
#include "records/money/ccurrencyexchangerateinfo.h"
#include "records/money/ccurrencyinfo.h"
#include "records/money/ctranshistoryrec.h"
#include "records/player/cconnectedplayerinfo.h"
#include "records/player/cfinanciallimitsinfo.h"
#include "records/player/cinterserverachievement.h"
#include "records/player/cplayerachievement.h"
#include "records/player/cplayerfeatureinfo.h"
#include "records/player/cplayergroupassignment.h"
#include "records/player/cplayerinfo.h"
#include "records/player/cplayerlevelinfo.h"
#include "records/player/cplayerlimitsinfo.h"
#include "records/player/cplayeroptioninfo.h"
#include "records/player/cplayerstatisticinfo.h"
#include "records/room/cchatmessageinfo.h"
#include "records/room/ccountryinfo.h"
#include "records/room/clistenerinfo.h"
#include "records/room/clobbystatdetail.h"
#include "records/room/cnametranslation.h"
#include "records/room/cserverinfo.h"
#include "records/room/ctranslation.h"
#include "records/table/cinsuranceoffer.h"
#include "records/table/ctableevent.h"
#include "records/table/ctableinfo.h"
#include "records/table/ctableinfostate.h"
#include "records/table/ctableplayerinfo.h"
#include "records/table/ctableseat.h"
#include "records/tournament/cbountyknockoutinfo.h"
#include "records/tournament/cbountyplayerinfo.h"
#include "records/tournament/cbuyinandentryfeereturn.h"
#include "records/tournament/cgrantticketinfo.h"
#include "records/tournament/chistoryplayerintournamentrec.h"
#include "records/tournament/clevelsconfig.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "records/tournament/cprizeconfig.h"
#include "records/tournament/ctournamentfutureprizedistribution.h"
#include "records/tournament/ctournamentgroupactivityassignementinfo.h"
#include "records/tournament/ctournamentinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "records/tournament/ctournamentplayerseateddown.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "records/tournament/ctournamentprizescheme.h"

#include "recordtable.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

using namespace Poker;
using lum::base::CStringUtf8;

namespace
{

std::string hex(const std::string& s)
{
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: as a signed char, 0xC3 shifted right would give a negative index.
    // Here it gives digits 12 and 3, printed as "C3".
    for (unsigned char c : s)
    {
        if (!out.empty())
            out.push_back(' ');
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

std::string bytesOf(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

// Length-prefixed text as strings travel.
std::string text(const std::string& t)
{
    // The length takes two bytes, low byte first, so "pw12" becomes 04 00 70 77 31 32. A text
    // longer than 65535 bytes would not fit this form.
    return bytesOf({static_cast<int>(t.size() & 0xFF), static_cast<int>(t.size() >> 8)}) + t;
}

std::string u32(unsigned int v)
{
    // The low byte goes first: 0x01020304 becomes 04 03 02 01.
    return bytesOf({static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                    static_cast<int>((v >> 16) & 0xFF), static_cast<int>(v >> 24)});
}

// Gives the message as it is written: two bytes of type id, four of message id, then the fields.
// The 6 in the size checks further down is this head.
std::string body(const CMessage& m)
{
    std::string out;
    CStringOutStream os(out);
    m.write(os);
    return out;
}

class CatalogueTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // A protocol of its own keeps the suite apart from CProtocol::instance(). As the tests
        // share it, none of them should register or change types.
        s_protocol = new CProtocol();
        catalogue::registerCatalogue(*s_protocol);
    }
    static void TearDownTestSuite()
    {
        delete s_protocol;
        s_protocol = nullptr;
    }

    std::unique_ptr<CMessage> create(int id)
    {
        auto m = s_protocol->createMessage(nullptr, id);
        // The four bytes of this id all differ, so a wrong byte order shows up in the expected
        // bodies.
        m->setMessageId(0x01020304);
        return m;
    }
    std::unique_ptr<CMessage> read(const std::string& bytes)
    {
        CMemoryInStream is(bytes);
        return s_protocol->readMessage(nullptr, is);
    }

    static CProtocol* s_protocol;
};

CProtocol* CatalogueTest::s_protocol = nullptr;

struct CRow
{
    int id;
    std::string name;
    std::size_t fields;
};

// Every row of the table, in registration order.
std::vector<CRow> allRows()
{
    std::vector<CRow> rows;
    for (const auto& d : catalogue::definitions())
        rows.push_back({d.id, d.name, d.fields.size()});
    return rows;
}

TEST_F(CatalogueTest, TableHoldsTheWholeCatalogue)
{
    const auto rows = allRows();
    std::size_t fields = 0, fieldless = 0;
    std::set<int> ids;
    int maxId = -1;
    for (const auto& r : rows)
    {
        fields += r.fields;
        fieldless += r.fields == 0 ? 1 : 0;
        // insert() reports false for an id that is already in the set, which names the duplicate
        // instead of only upsetting a total.
        EXPECT_TRUE(ids.insert(r.id).second) << "id " << r.id << " twice";
        maxId = std::max(maxId, r.id);
    }
    EXPECT_EQ(rows.size(), catalogue::kTypeCount);
    EXPECT_EQ(fields, catalogue::kFieldCount);
    EXPECT_EQ(fieldless, 38u);
    EXPECT_EQ(maxId, 617);
    // The ids have gaps, and the whole set of gaps is compared, so giving a free id to a new type
    // fails just as dropping a type does. Of the 618 ids from 0 to 617 these 27 are free, which
    // leaves 591 in use.
    const std::set<int> freeIds = {74,  77,  147, 148, 149, 150, 208, 209, 226, 233, 301, 302, 303, 305,
                                   306, 372, 373, 374, 375, 376, 377, 378, 379, 380, 392, 393, 396};
    std::set<int> missing;
    for (int id = 0; id <= maxId; ++id)
        if (ids.count(id) == 0)
            missing.insert(id);
    EXPECT_EQ(missing, freeIds);
}

TEST_F(CatalogueTest, RegistersEveryDefinition)
{
    const auto& defs = catalogue::definitions();
    // Equal counts show that no definition pushed another out, even where two of them share a
    // name.
    EXPECT_EQ(s_protocol->typeCount(), defs.size());
    for (const auto& d : defs)
    {
        const CMessageType* t = s_protocol->messageType(d.id);
        // The lines below go through this pointer, so a missing type must end the test here.
        ASSERT_NE(t, nullptr) << d.id;
        EXPECT_STREQ(t->name().c_str(), d.name);
        // The loop uses one index for both lists, so their lengths have to agree before it starts.
        ASSERT_EQ(t->fieldCount(), d.fields.size()) << d.name;
        for (std::size_t i = 0; i < d.fields.size(); ++i)
        {
            EXPECT_STREQ(t->field(i).name(), d.fields[i].name);
            EXPECT_STREQ(t->field(i).description(), d.fields[i].description);
        }
    }
}

TEST_F(CatalogueTest, LaterRegistrationWinsTheName)
{
    std::map<std::string, int> last;
    // Each assignment overwrites the one before, so the map ends with the last id of each name,
    // the one that lookup by name has to return.
    for (const auto& d : catalogue::definitions())
        last[d.name] = d.id;
    for (const auto& [name, id] : last)
        EXPECT_EQ(s_protocol->messageType(name.c_str())->id(), id) << name;

    // An earlier type that lost its name to a later one must still be reachable by id: 210 and 371
    // are both found by number, while the shared name leads to 371. The same holds for 568 and
    // 569.
    ASSERT_NE(s_protocol->messageType(210), nullptr);
    EXPECT_STREQ(s_protocol->messageType(210)->field(0).name(), "playerNick");
    EXPECT_STREQ(s_protocol->messageType(371)->field(0).name(), "email");
    EXPECT_EQ(s_protocol->messageType("GetPlayerIdByNick")->id(), 371);
    ASSERT_NE(s_protocol->messageType(568), nullptr);
    EXPECT_EQ(s_protocol->messageType("ClubTournamentRegistrationRequestList")->id(), 569);
    EXPECT_STREQ(s_protocol->messageType(120)->name().c_str(), "Server Result");
}

// A field name does not settle the field's kind: "password" is a PasswordString in type 4 but a
// plain string in types 9 and 11, so a change made by name alone would break one of them.
TEST_F(CatalogueTest, SameFieldNameKeepsItsKindPerType)
{
    struct Case
    {
        int type;
        const char* field;
        const char* typeName;
    };
    const Case cases[] = {
        {60, "moneyType", "int"},  {38, "moneyType", "int"},   {4, "password", "PasswordString"},
        {9, "password", "string"}, {11, "password", "string"}, {39, "newPassword", "PasswordString"},
        {58, "auth", "string"},    {4, "oldAuth", "string"},   {114, "activationCode", "string"},
    };
    for (const auto& c : cases)
    {
        const CMessageType* t = s_protocol->messageType(c.type);
        ASSERT_NE(t, nullptr) << c.type;
        EXPECT_STREQ(t->field(t->fieldIndex(c.field)).typeName(), c.typeName) << c.type << "." << c.field;
    }
    // One byte for int as char, four for int.
    auto a = create(60);
    auto b = create(38);
    // Both fields report the type name "int", so only their size tells them apart. Six bytes of
    // head and four of field make a body of 10 bytes for type 38.
    EXPECT_EQ(body(*b).size(), 6u + 4u);
    EXPECT_EQ(a->fieldAt(a->type().fieldIndex("moneyType")).size(), 1u);
}

// Sets a field to a value that differs from a new holder's, whatever its kind. Returns false for an
// unknown holder class.
template <class T> bool setValue(CHolder& h, const T& value)
{
    // A pointer cast to the wrong holder class gives null, so a T that does not fit leaves the
    // field untouched and the caller can try the next one.
    if (auto* v = dynamic_cast<CVHolder<T>*>(&h))
    {
        v->set(value);
        return true;
    }
    if (auto* l = dynamic_cast<CVecHolderBase<T>*>(&h))
    {
        // With two elements, reading has to find where the first one ends, which a single element
        // would not test.
        l->append(value);
        l->append(value);
        return true;
    }
    return false;
}

// The record table, built once for every record class that looks into it.
const std::vector<test::CRecordCase>& recordTableRows()
{
    static const auto rows = test::allRecordCases();
    return rows;
}

// The filled value of R from the record table, if the table has a row for R.
template <class R> std::optional<R> tableSample()
{
    for (const auto& row : recordTableRows())
    {
        const auto record = row.makeFilled();
        const ISerializable& value = *record;
        // typeid compares the exact dynamic class, so a row holding a class derived from R is
        // passed over. The cast alone would accept it and copy only its base part.
        if (typeid(value) == typeid(R))
            return dynamic_cast<const R&>(value);
    }
    return std::nullopt;
}

// Calls set(record) when the expression it applies fits R (its return type drops it otherwise).
template <class R, class F> void setIfMember(R& record, F set)
{
    // For an R without m_cash, say, the lambda's return type cannot be formed. That removes the
    // call instead of stopping the build, is_invocable_v turns false and the record stays as it
    // was.
    if constexpr (std::is_invocable_v<F, R&>)
        set(record);
}

// A record to put in a field: the record table's filled value, else one with its usual key members
// set.
template <class R> R sample()
{
    // Classes with a specialization below do not come through here, so a row for them in the
    // record table is not used. For the others, a missing row leaves only the members tried below,
    // and a class with none of them stays at its defaults, which RecordSamplesAreNotDefaults
    // reports.
    if (auto filled = tableSample<R>())
        return *filled;
    R record;
    setIfMember(record, [](auto& r) -> decltype(r.m_id = 4242, void()) { r.m_id = 4242; });
    setIfMember(record,
                [](auto& r) -> decltype(r.m_name = CStringUtf8(), void())
                { r.m_name = CStringUtf8("sample"); });
    setIfMember(record, [](auto& r) -> decltype(r.m_gameId = 991, void()) { r.m_gameId = 991; });
    setIfMember(record, [](auto& r) -> decltype(r.m_tableId = 77, void()) { r.m_tableId = 77; });
    setIfMember(record, [](auto& r) -> decltype(r.m_cash = 1500, void()) { r.m_cash = 1500; });
    setIfMember(record, [](auto& r) -> decltype(r.m_funds = 250, void()) { r.m_funds = 250; });
    return record;
}
// A specialization has to be declared before the first use that would instantiate the general
// template for its class, so new ones belong here, ahead of setRecord().
template <> CRndBlock sample<CRndBlock>()
{
    CRndBlock::CBytes bytes{};
    // Gives 1, 8, 15, 22 and so on, cut to eight bits. As 7 is odd, no value repeats within 256
    // bytes, so a lost or swapped byte changes the block.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return CRndBlock(bytes);
}
template <> CFinancialLimitsInfo sample<CFinancialLimitsInfo>()
{
    CFinancialLimitsInfo limits;
    limits.m_mt = 'R';
    limits.m_lcsh = 50000;
    return limits;
}
template <> CLevelsConfig sample<CLevelsConfig>()
{
    CLevelsConfig config;
    config.m_levelTables.push_back({CStringUtf8("turbo"), {{10, 0}, {20, 5}}});
    return config;
}
template <> CPersonalJackpot sample<CPersonalJackpot>()
{
    CPersonalJackpot jackpot;
    jackpot.m_playerId = 31;
    jackpot.m_amount = 125000;
    return jackpot;
}
template <> CPlayerGroupAssignment sample<CPlayerGroupAssignment>()
{
    CPlayerGroupAssignment assignment;
    assignment.m_playerId = 31;
    assignment.m_canPlay = true;
    return assignment;
}
template <> CPrizeConfig sample<CPrizeConfig>()
{
    CPrizeConfig config;
    CPrizeTable table;
    table.m_placeRanges = {{1, 1}, {2, 3}};
    table.m_sizeRanges = {{2, 10}};
    // One size range and two place ranges need one row of two shares. Counted once for each place,
    // 70 + 2 x 15 makes 100.
    table.m_shares = {{70.0, 15.0}};
    config.setPrizeTable(CStringUtf8("small"), table);
    return config;
}
template <> CTournamentFuturePrizeDistribution sample<CTournamentFuturePrizeDistribution>()
{
    CTournamentFuturePrizeDistribution future;
    future.m_playersFrom = 10;
    future.m_playersTo = 18;
    return future;
}
template <> CTournamentPrizeDistribution sample<CTournamentPrizeDistribution>()
{
    CTournamentPrizeDistribution prize;
    prize.m_placeFrom = 1;
    prize.m_placeTo = 1;
    prize.m_mainPrizeAmount = 90000;
    return prize;
}
template <> CTranslation sample<CTranslation>()
{
    CTranslation translation;
    translation.m_key = CStringUtf8("lobby.title");
    translation.m_text = CStringUtf8("Lobby");
    return translation;
}
template <> CCardsSet sample<CCardsSet>()
{
    return CCardsSet(std::vector<int>{12, 25, 51});
}

template <class R> bool setRecord(CHolder& h)
{
    // Single records sit in another holder class than plain values, hence this counterpart to
    // setValue(). The sample is built only after a cast has matched, so the many classes that do
    // not fit cost no more than two casts.
    if (auto* o = dynamic_cast<CSelfHolder<R>*>(&h))
    {
        o->set(sample<R>());
        return true;
    }
    if (auto* l = dynamic_cast<CVecHolderBase<R>*>(&h))
    {
        l->append(sample<R>());
        l->append(sample<R>());
        return true;
    }
    return false;
}

// Every record class that a registered type carries.
template <class... R> struct CRecordList
{
};
using CatalogueRecords = CRecordList<
    CAnimationEvent, CBountyKnockoutInfo, CBountyPlayerInfo, CBuyInAndEntryFeeReturn, CCardsSet, CCashInfo,
    CChatMessageInfo, CClientGameState, CClientSeat, CClubFeatureInfo, CClubFinancialHistoryInfo, CClubInfo,
    CClubMembershipInviteInfo, CClubMembershipRequestInfo, CClubOwnerHistoryInfoForTable,
    CClubOwnerHistoryInfoForTournament, CClubPlayerHistoryInfoForTable, CClubPlayerHistoryInfoForTournament,
    CClubTableParticipationRequestInfo, CClubTablePlayerInfoEx, CClubTournamentRegistrationRequestInfo,
    CClubUnionFinancialHistoryInfo, CClubUnionInfo, CClubUnionMembershipRequestInfo, CConnectedPlayerInfo,
    CCountryInfo, CCouponInfo, CCurrencyExchangeRateInfo, CCurrencyInfo, CFinancialLimitsInfo,
    CGameDoneCallback, CGameInfo, CGameReplayInfo, CGrantTicketInfo, CHandHistoryRec,
    CHistoryPlayerInTournamentRec, CInsuranceOffer, CInterserverAchievement,
    CInterserverCurrencyCacheCurrencyInfo, CInterserverTournamentsCacheTournamentInfoEx,
    CJackpotCandidateInfo, CJackpotGameInfo, CLevelsConfig, CListenerInfo, CLobbyStatDetail, CNameTranslation,
    CParticipationInfo, CPersonalJackpot, CPlayerAchievement, CPlayerFeatureInfo, CPlayerGroupAssignment,
    CPlayerInTournamentInfo, CPlayerInfo, CPlayerInfoLight, CPlayerLevelInfo, CPlayerLimitsInfo,
    CPlayerOptionInfo, CPlayerStatisticInfo, CPrizeConfig, CRndBlock, CRummyClientGameState, CServerInfo,
    CTableEvent, CTableInfo, CTableInfoState, CTablePlayerInfo, CTablePlayerInfoEx, CTableSeat,
    CTournamentFuturePrizeDistribution, CTournamentGroupActivityAssignementInfo, CTournamentInfo,
    CTournamentInfoEx, CTournamentPlayerSeatedDown, CTournamentPrizeDistribution, CTournamentPrizeScheme,
    CTransHistoryRec, CTranslation>;

template <class... R> bool setAnyRecord(CHolder& h, CRecordList<R...>)
{
    // The fold stops at the first class that fits. When a new field carries a record class that is
    // not in the list, every cast fails and the false result surfaces in EveryTypeRoundTrips.
    return (setRecord<R>(h) || ...);
}

bool fill(CHolder& h, int seed)
{
    // The seed is the field's index, so number fields of one kind differ within a message: ints at
    // 0 and 1 get -7 and -8, and a swap is noticed. The first value has the top bit set, which
    // tells unsigned from signed handling. The text has four characters in five bytes, so a length
    // counted in characters would fail.
    return setValue<unsigned int>(h, 0x80000001u + seed) || setValue<int>(h, -7 - seed) ||
           setValue<long long>(h, 1234567890123LL + seed) || setValue<double>(h, 2.5 + seed) ||
           setValue<bool>(h, true) || setValue<CStringUtf8>(h, CStringUtf8("v\xC3\xA9rt")) ||
           setAnyRecord(h, CatalogueRecords());
}

template <class... R> std::vector<std::string> samplesLikeDefaults(CRecordList<R...>)
{
    std::vector<std::string> same;
    auto check = [&](const ISerializable& filled, const ISerializable& empty)
    {
        // Records are compared by the bytes they write, since that is what a round trip can see. A
        // member that is set but not written does not make a sample count as different.
        std::string a, b;
        CStringOutStream fa(a), fb(b);
        filled.write(fa);
        empty.write(fb);
        if (a == b)
            same.push_back(typeid(filled).name());
    };
    (check(sample<R>(), R()), ...);
    return same;
}

// Guards the round trip test: if a sample wrote the same bytes as a new record, a reader that
// dropped its contents would go unnoticed. Comparing whole lists makes a failure print the class
// names.
TEST_F(CatalogueTest, RecordSamplesAreNotDefaults)
{
    EXPECT_EQ(samplesLikeDefaults(CatalogueRecords()), std::vector<std::string>());
}

TEST_F(CatalogueTest, EveryTypeRoundTrips)
{
    for (const auto& d : catalogue::definitions())
    {
        SCOPED_TRACE(d.name);
        auto m = create(d.id);
        for (std::size_t i = 0; i < m->fieldCount(); ++i)
        {
            // False means a holder kind or record class that fill() does not know. The assertion
            // leaves the whole test, so the types after this one are not checked until it is
            // handled.
            ASSERT_TRUE(fill(m->fieldAt(i), static_cast<int>(i))) << d.fields[i].name;
            EXPECT_TRUE(m->fieldAt(i).isSet()) << d.fields[i].name;
        }
        const std::string first = body(*m);
        // size() is worked out apart from write(), so the two must be kept in step when a field's
        // format changes.
        EXPECT_EQ(first.size(), m->size());
        if (m->fieldCount() == 0)
        {
            EXPECT_EQ(first.size(), 6u);
        }
        auto back = read(first);
        ASSERT_EQ(back->typeId(), d.id);
        EXPECT_EQ(back->messageId(), m->messageId());
        // Comparing the bytes written again covers every field without asking the record classes
        // for an equality operator. Hex text makes the differing byte easy to find.
        EXPECT_EQ(hex(body(*back)), hex(first));
        EXPECT_STREQ(back->toString().c_str(), m->toString().c_str());
    }
}

// Spells out the expected bytes by hand, because a round trip alone would still pass if writing
// and reading shared the same mistake. A failure here means that the wire format has changed for
// the other side as well.
TEST_F(CatalogueTest, GoldenBodiesOfConnectionStart)
{
    const std::string head = u32(0x01020304);

    auto version = create(6);
    version->set("clientVersion", "1.2");
    version->set("locale", "en");
    version->set<unsigned int>("protocolVersion", 42);
    version->set("skinName", "sk");
    // The body starts 06 00 for the type and 04 03 02 01 for the message id; clientVersion follows
    // as 03 00 31 2E 32.
    EXPECT_EQ(hex(body(*version)),
              hex(bytesOf({6, 0}) + head + text("1.2") + text("en") + u32(42) + text("sk")));

    auto login = create(4);
    login->set("login", "bob");
    login->set("password", "pw12");
    login->set("oldAuth", "oa");
    login->set("tfaAuth", "t");
    // Set as an int but written as one byte, like resultCode in type 1 below, so the C++ type does
    // not show a field's width on the wire.
    login->set<int>("tfaType", 2);
    EXPECT_EQ(hex(body(*login)), hex(bytesOf({4, 0}) + head + text("bob") + text("pw12") + text("oa") +
                                     text("t") + bytesOf({2})));

    auto result = create(1);
    result->set<unsigned int>("srcMsgId", 7);
    result->set<int>("resultCode", 1);
    result->set("text", "OK");
    EXPECT_EQ(hex(body(*result)), hex(bytesOf({1, 0}) + head + u32(7) + bytesOf({1}) + text("OK")));

    auto sit = create(11);
    sit->set<unsigned int>("tableId", 0x10);
    // This int takes four bytes, so -1 is expected as FF FF FF FF.
    sit->set<int>("seatIdx", -1);
    sit->set<long long>("cash", 100);
    sit->set("password", "pw");
    sit->set<unsigned int>("entryCnt", 1);
    sit->set<unsigned int>("playerEntryIdx", 0);
    sit->set<bool>("useCurrencyConversion", true);
    sit->set<unsigned int>("srcCurrencyId", 3);
    sit->set<long long>("acceptedExchangeRate", -1);
    sit->set<unsigned int>("acceptedPrecision", 2);
    sit->set<unsigned int>("paymentClubId", 0);
    // cash 100: low five bits 4 with the three-byte mark, then 3; -1: sign bit and 1.
    EXPECT_EQ(hex(body(*sit)),
              hex(bytesOf({11, 0}) + head + u32(0x10) + u32(0xFFFFFFFF) + bytesOf({0x44, 0x03, 0x00}) +
                  text("pw") + u32(1) + u32(0) + bytesOf({1}) + u32(3) + bytesOf({0x21}) + u32(2) + u32(0)));

    // The type id 307 is 0x0133, the only one in this test that needs both bytes, so 33 01 fixes
    // their order.
    auto play = create(307);
    play->set<unsigned int>("tableId", 9);
    play->set<int>("action", 4);
    play->set<long long>("funds", 0);
    // The two appended values travel as a two-byte count, 02 00, followed by four bytes for each
    // element. The zero in funds before them takes a single byte.
    play->append<int>("cardIndexes", 1);
    play->append<int>("cardIndexes", 3);
    play->set<unsigned int>("playerEntryIdx", 2);
    EXPECT_EQ(hex(body(*play)), hex(bytesOf({0x33, 0x01}) + head + u32(9) + bytesOf({4}) + bytesOf({0}) +
                                    bytesOf({2, 0}) + u32(1) + u32(3) + u32(2)));
}

TEST_F(CatalogueTest, SecretsAreMaskedInDumpsOnly)
{
    struct Case
    {
        int type;
        std::vector<const char*> secrets;
    };
    // Several of these fields, such as the password of types 9 and 11, report the plain type name
    // "string", so masking cannot be decided by that name. A new field that holds a secret needs
    // its own entry here.
    const Case cases[] = {
        {4, {"password", "oldAuth", "tfaAuth"}},
        {11, {"password"}},
        {58, {"auth"}},
        {9, {"password"}},
        {114, {"activationCode"}},
        {248, {"activationCode"}},
    };
    for (const auto& c : cases)
    {
        auto m = create(c.type);
        const std::string secret = "Sup3rSecretValue";
        for (const char* f : c.secrets)
            m->set(f, secret.c_str());
        const std::string wire = body(*m);
        // The written bytes must still carry the real value, or the receiver could not use it.
        EXPECT_NE(wire.find(secret), std::string::npos) << c.type;
        const std::string dump = m->toString().c_str();
        EXPECT_EQ(dump.find(secret), std::string::npos) << c.type << ": " << dump;
        // The tail is searched for on its own, so a mask that hides just the first characters
        // fails as well.
        EXPECT_EQ(dump.find("ecretValue"), std::string::npos) << c.type << ": " << dump;
        // Reading the bytes back and asking for the field shows that masking touches the dump and
        // not the stored value.
        auto back = read(wire);
        for (const char* f : c.secrets)
            EXPECT_STREQ(back->get<CStringUtf8>(f).c_str(), secret.c_str());
    }
}

} // namespace
