/*
 * Checks how game, money, chat and tournament records travel as bytes and print as text. Most
 * tests fill a record, write it with the wire helpers and read it back, often into an object that
 * already holds data, to show that reading replaces old values. Others patch single bytes to pin
 * field widths, signs and count limits. The text tests depend on process-wide state, the value
 * converters and the currency source, so two fixtures install known values before a test and undo
 * that afterwards.
 */
#include "wirehelpers.h"

#include "config/cvaluetextconverter.h"
#include "config/valueconverters.h"
#include "logic/ccurrencyinfosourceholder.h"
#include "logic/icurrencyinfosource.h"
#include "records/game/cgamedonecallback.h"
#include "records/game/cgameinfo.h"
#include "records/game/chandhistoryrec.h"
#include "records/game/cparticipationinfo.h"
#include "records/money/ccashinfo.h"
#include "records/money/ccouponinfo.h"
#include "records/money/ccurrencyinfo.h"
#include "records/money/ctranshistoryrec.h"
#include "records/room/cchatmessageinfo.h"
#include "records/tournament/cbuyinandentryfeereturn.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace Poker::test::gamehistoryrecordstest
{
namespace
{

using lum::base::CStringUtf8;

// Builds the string from pointer and size, so a zero byte inside the text does not cut it short.
std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

// Runs write, expecting the given logic error and that nothing reached the stream.
void expectRefusedWrite(const ISerializable& record, const char* message)
{
    std::ostringstream out;
    try
    {
        record.write(out);
        // Reached when write returns normally. The failure is recorded and the stream check below
        // still runs.
        ADD_FAILURE() << "no exception";
    }
    catch (const lum::base::ELogicError& error)
    {
        EXPECT_STREQ(error.what(), message);
    }
    // A record that wrote its leading fields before noticing the bad list would throw the right
    // message and still fail here.
    EXPECT_EQ(out.str().size(), 0u) << "bytes written before the refusal";
}

// Values run from 0 to 52 and then repeat, so the card at index 255 is 43. Each fits one byte,
// which leaves the length of the list as the thing under test.
std::vector<int> cards(std::size_t count)
{
    std::vector<int> list(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        list[i] = static_cast<int>(i % 53);
    }
    return list;
}

// Known converter items for the duration of a test; the previous items come back after it.
class WithConverters : public ::testing::Test
{
protected:
    // Each converter is left with a single known item, so the expected texts do not depend on what
    // was loaded earlier.
    void SetUp() override
    {
        save(gameTypeConverter(), {{'O', "gt.omaha", "Omaha", "%1"}});
        save(potTypeConverter(), {{'P', "pt.pot-limit", "PL", "%1"}});
        save(moneyTypeConverter(), {{'R', "mt.money-01", "Money 1", "%1"}});
    }
    // Puts the old items back even when the test body failed, because later tests share these
    // converters.
    void TearDown() override
    {
        for (auto& [converter, items] : m_saved)
        {
            converter->setItems(items);
        }
    }

private:
    // Copies the current items key by key and then swaps in the new ones. The copy has to come
    // first, since setItems replaces what findByKey would return.
    void save(CValueTextConverter& converter, std::vector<CValueTextItem> items)
    {
        std::vector<CStringUtf8> keys;
        converter.getKeys(keys);
        std::vector<CValueTextItem> previous;
        for (const auto& key : keys)
        {
            previous.push_back(converter.findByKey(key));
        }
        m_saved.emplace_back(&converter, previous);
        converter.setItems(items);
    }

    // Holds pointers to the shared converters, not copies, so TearDown changes the same objects
    // that SetUp changed.
    std::vector<std::pair<CValueTextConverter*, std::vector<CValueTextItem>>> m_saved;
};

TEST_F(WithConverters, CodesPrintAsConverterKeys)
{
    CGameInfo game;
    game.m_gameType = 'O';
    game.m_potType = 'P';
    const std::string text = str(game.toString());
    // The code 'O' prints as the item's key, gt.omaha, and not as its display name Omaha.
    EXPECT_NE(text.find(", gameType=gt.omaha, potType=pt.pot-limit, "), std::string::npos) << text;

    EXPECT_EQ(str(CCashInfo('R', 5).toString()), "cashInfo( mt=mt.money-01, ma=5 )");
    // A code without an item prints as default instead of failing.
    EXPECT_EQ(str(CCashInfo('?', 5).toString()), "cashInfo( mt=default, ma=5 )");
}

// --- CGameInfo --------------------------------------------------------------------------

TEST(GameInfo, CardListsHoldAtMost255Cards)
{
    CGameInfo game;
    // 255 is the largest count that fits the one-byte length in front of a list.
    game.m_thirdCards = cards(255);
    const std::string bytes = wireOf(game);
    EXPECT_EQ(bytes.size(), game.size());
    EXPECT_EQ(readFrom<CGameInfo>(bytes).m_thirdCards, game.m_thirdCards);

    // One list at a time is too long. The refusal has to come before any output even for the third
    // list, so all three lengths are checked up front.
    for (auto list : {&CGameInfo::m_firstCards, &CGameInfo::m_secondCards, &CGameInfo::m_thirdCards})
    {
        CGameInfo tooMany;
        tooMany.*list = cards(256);
        expectRefusedWrite(tooMany, "vector size too long");
    }
}

TEST(GameInfo, ReadingReplacesTheCardListsAndKeepsHiddenCards)
{
    CGameInfo sent;
    sent.m_firstCards = {-1, 51};
    CGameInfo back;
    // The target starts with more cards than are sent, so appending or leaving a tail behind would
    // show. The second list also has to become empty, because an empty list was sent.
    back.m_firstCards = {1, 2, 3, 4};
    back.m_secondCards = {5};
    EXPECT_EQ(readInto(back, wireOf(sent)), 0u);
    EXPECT_EQ(back.m_firstCards, (std::vector<int>{-1, 51}));
    EXPECT_TRUE(back.m_secondCards.empty());
    EXPECT_TRUE(back == sent);
}

// --- participations -----------------------------------------------------------------------

TEST(ParticipationInfo, PointsAreZigzagVarintsAndThousandthsPrintAsUnits)
{
    CParticipationInfo p;
    // Zigzag maps n to 2n, and a negative n to -2n - 1: -3 gives 5, 64 gives 128 and -65 gives
    // 129. Values from 128 up need two varint bytes, so the three fields take 1 + 2 + 2 = 5 bytes.
    p.m_scorePoints = -3;
    p.m_wonPoints = 64;
    p.m_totalPoints = -65;
    p.m_rake = 1500;
    p.m_ratePoints = -1;
    const std::string bytes = wireOf(p);
    // The three varsint32 fields end the record: -3 is 05, 64 is 80 01, -65 is 81 01.
    EXPECT_EQ(toHex(bytes.substr(bytes.size() - 5)), "05 80 01 81 01");
    EXPECT_EQ(p.size(), bytes.size());
    const std::string text = str(p.toString());
    // Rake and rate points are divided by 1000 for the text alone: 1500 prints as 1.5 and -1 as
    // -0.001.
    EXPECT_NE(text.find(", rake=1.5, ratePoints=-0.001, "), std::string::npos) << text;
}

TEST(GameDoneCallbackParticipation, CopiesTheSharedFieldsAndKeepsTheCombination)
{
    CParticipationInfo full;
    full.m_plId = 77;
    full.m_plEntryIdx = 3;
    // Bet, pot and rake get different numbers, so a copy into the wrong field would change the
    // bytes compared below.
    full.m_bet = 10;
    full.m_pot = 20;
    full.m_rake = 30;
    full.m_isOut = true;
    full.m_outRnd = 4;
    full.m_isWin = true;
    full.m_isAway = true;
    full.m_isSB = true;
    full.m_isBB = true;
    full.m_cards.setCards({1, 2});

    CGameDoneCallbackParticipation compact;
    // Set before the copy, because the copy has to leave the combination alone. The entry index
    // and the cards of the full record have no counterpart in the expected record and must not
    // affect the result.
    compact.m_highComb.setCards({51, 50});
    compact.copyFromParticipation(full);

    CGameDoneCallbackParticipation expected;
    expected.m_playerId = 77;
    expected.m_bet = 10;
    expected.m_pot = 20;
    expected.m_rake = 30;
    expected.m_isOut = true;
    expected.m_outRound = 4;
    expected.m_isWin = true;
    expected.m_isAway = true;
    expected.m_isSB = true;
    expected.m_isBB = true;
    expected.m_highComb.setCards({51, 50});
    // The wire forms are compared, so every serialised field counts, including those the copy
    // should not touch.
    EXPECT_EQ(toHex(wireOf(compact)), toHex(wireOf(expected)));
}

// --- CGameDoneCallback ----------------------------------------------------------------------

TEST(GameDoneCallback, CountTravelsAsOneSignedByte)
{
    CGameDoneCallback report;
    report.m_participations.resize(CGameDoneCallback::kMaxParticipations);
    const std::string bytes = wireOf(report);
    EXPECT_EQ(bytes.size(), report.size());
    // Thirteen bytes precede the count in this report, so the count sits at index 13. 0x7F is 127,
    // the largest value of a signed byte.
    EXPECT_EQ(static_cast<unsigned char>(bytes[13]), 0x7F);
    EXPECT_EQ(readFrom<CGameDoneCallback>(bytes).m_participations.size(), 127u);

    // 128 would read back as -128 from a signed byte, so the writer refuses it.
    report.m_participations.resize(128);
    expectRefusedWrite(report, "CGameDoneCallback: too many participations");
}

// The parameter is the raw count byte placed in the input.
class GameDoneCallbackBadCount : public ::testing::TestWithParam<unsigned char>
{
};

TEST_P(GameDoneCallbackBadCount, NegativeCountIsRefusedAndChangesNothing)
{
    // A count byte with its high bit set, followed by plenty of bytes.
    std::string bytes = hexBytes("01 00 00 00 02 00 00 00 00 00 00 00 00");
    bytes.push_back(static_cast<char>(GetParam()));
    // The zeros give the reader data after the count, so the exception comes from the count itself
    // and not from a stream that ends there.
    bytes += std::string(4096, '\0');

    CGameDoneCallback report;
    report.m_gameId = 9;
    report.m_participations.resize(2);
    // A snapshot of the bytes lets the test compare the whole report after the failed read,
    // including the game id of 9 and the two participations.
    const std::string before = wireOf(report);
    std::istringstream in(bytes);
    EXPECT_THROW(report.read(in), lum::base::ELogicError);
    EXPECT_EQ(toHex(wireOf(report)), toHex(before));
}

// As signed bytes these are -128, -56 and -1: both ends of the negative range and a value between
// them.
INSTANTIATE_TEST_SUITE_P(Counts, GameDoneCallbackBadCount, ::testing::Values(0x80, 0xC8, 0xFF));

TEST(GameDoneCallback, TextWithoutParticipationsEndsWithTheCount)
{
    CGameDoneCallback report;
    EXPECT_EQ(str(report.toString()),
              "CGameDoneCallback gameId=0, tableId=0, totalRake=0, [ - ], participations=0");
}

// --- CHandHistoryRec ------------------------------------------------------------------------

TEST(HandHistoryRec, ReadingACardListReplacesTheCards)
{
    CHandHistoryRec sent;
    sent.m_tableCards.setCards({10, -1, 20});
    sent.m_handCards.setCards({51, 50});

    CHandHistoryRec back;
    // Both sets start longer than what is sent, so a leftover fourth or fifth card would break the
    // comparison. The order of the cards and the hidden -1 have to survive as well.
    back.m_tableCards.setCards({1, 2, 3, 4, 5});
    back.m_handCards.setCards({1, 2, 3, 4, 5});
    EXPECT_EQ(readInto(back, wireOf(sent)), 0u);
    EXPECT_EQ(back.m_tableCards.cards(), (std::vector<int>{10, -1, 20}));
    EXPECT_EQ(back.m_handCards.cards(), (std::vector<int>{51, 50}));
}

TEST(HandHistoryRec, GroupsStayWhileTheyFitTheCardsRead)
{
    CHandHistoryRec sent;
    sent.m_tableCards.setCards({1, 2, 3, 4});
    sent.m_handCards.setCards({5});

    CHandHistoryRec back;
    back.m_tableCards.setCards({9, 9, 9});
    // Groups of 1 and 2 cover three cards. They still fit the four table cards that arrive, so
    // they stay, but not the single hand card, so they are dropped there. The sender has set no
    // groups, so the ones that remain are the receiver's own.
    back.m_tableCards.setGroups({1, 2});
    back.m_handCards.setCards({9, 9, 9});
    back.m_handCards.setGroups({1, 2});
    EXPECT_EQ(readInto(back, wireOf(sent)), 0u);
    EXPECT_EQ(back.m_tableCards.groups(), (std::vector<uint64_t>{1, 2}));
    // Groups of three cards cannot describe a set of one card.
    EXPECT_TRUE(back.m_handCards.groups().empty());
    EXPECT_EQ(back.m_handCards.cards(), (std::vector<int>{5}));
}

TEST(HandHistoryRec, MoreThan255CardsAreRefused)
{
    for (auto set : {&CHandHistoryRec::m_tableCards, &CHandHistoryRec::m_handCards})
    {
        // A fresh record for each set keeps the other one empty, so the refusal can be traced to
        // the set under test.
        CHandHistoryRec rec;
        (rec.*set).setCards(cards(255));
        EXPECT_EQ(wireOf(rec).size(), rec.size());
        (rec.*set).setCards(cards(256));
        expectRefusedWrite(rec, "vector size too long");
    }
}

// --- CTransHistoryRec ------------------------------------------------------------------------

struct TypeTextCase
{
    int32_t type;
    const char* text;
};

class TransHistoryType : public ::testing::TestWithParam<TypeTextCase>
{
};

// The separators on both sides of the expected text make the match exact, so "D" cannot match the
// start of a longer value. The type itself travels at full width: 255 and -1 print alike but are
// read back as different numbers.
TEST_P(TransHistoryType, TypePrintsAsCharacterUpTo255)
{
    CTransHistoryRec rec;
    rec.m_type = GetParam().type;
    const std::string text = str(rec.toString());
    const std::string expected = std::string(", type=") + GetParam().text + ", subType=";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_EQ(readFrom<CTransHistoryRec>(wireOf(rec)).m_type, GetParam().type);
}

// From 256 up the number is printed. 0x141 is 321 and its low byte is 0x41, so cutting it to one
// byte would print "A". Unprintable values such as 0 and 255 print as escapes.
INSTANTIATE_TEST_SUITE_P(Types, TransHistoryType,
                         ::testing::Values(TypeTextCase{68, "D"}, TypeTextCase{300, "300"},
                                           TypeTextCase{256, "256"}, TypeTextCase{0, "\\0"},
                                           TypeTextCase{255, "\\xFF"}, TypeTextCase{-1, "\\xFF"},
                                           TypeTextCase{0x141, "321"}));

// A currency source that knows 'R' (euros) and -1 (the money type of game rakes).
class COneCurrency : public ICurrencyInfoSource
{
public:
    bool getCurrencyInfo(CCurrencyInfo& out, int32_t moneyType, const CStringUtf8&,
                         const CStringUtf8&) override
    {
        // The output is reset before the lookup, so a caller that gets false holds a blank record
        // and not data from an earlier call.
        out = CCurrencyInfo();
        if (moneyType != 'R' && moneyType != -1)
        {
            return false;
        }
        out.m_id = 1;
        out.m_mt = moneyType;
        out.m_prec = 2;
        out.m_precShow = 2;
        // The two formats differ, so the printed unit shows which money type the record asked for.
        out.m_format = moneyType == 'R' ? "%1 EUR" : "%1 units";
        return true;
    }
};

class MoneyTexts : public ::testing::Test
{
protected:
    void SetUp() override { CCurrencyInfoSourceHolder::install(&m_source); }
    // Runs before the fixture and its m_source are destroyed, so the holder does not keep a source
    // that is gone.
    void TearDown() override { CCurrencyInfoSourceHolder::remove(); }

    COneCurrency m_source;
};

TEST_F(MoneyTexts, AmountsPrintInTheRecordsOwnCurrency)
{
    CTransHistoryRec rec;
    // The default money type is 95, the code of '_'. The source does not know it, so the amounts
    // print as bare numbers.
    EXPECT_EQ(str(rec.toString()),
              "CTransHistoryRec( transactionId=0, stamp=, type=_, subType=0, amount=0, notes=, "
              "moneyType=95, bb=0, ba=0)");
    rec.m_moneyType = 'R';
    rec.m_amount = 12345;
    rec.m_bb = 50;
    rec.m_ba = -100;
    const std::string text = str(rec.toString());
    EXPECT_NE(text.find(", amount=123.45 EUR, "), std::string::npos) << text;
    // Two decimals turn 50 into 0.50, while -100 is a whole -1 and prints without decimals. The
    // money type itself prints as a number, 82 for 'R'.
    EXPECT_NE(text.find(", moneyType=82, bb=0.50 EUR, ba=-1 EUR)"), std::string::npos) << text;
}

TEST_F(MoneyTexts, GameRakePrintsWithMoneyTypeMinusOne)
{
    CGameInfo game;
    // The game has no money type of its own set here. The text "units" proves that its rake was
    // looked up with -1.
    game.m_rake = 150;
    const std::string text = str(game.toString());
    EXPECT_NE(text.find(", rake=1.50 units, "), std::string::npos) << text;
}

TEST(TransHistoryRec, MoneyTypeTravelsAsOneSignedByte)
{
    CTransHistoryRec rec;
    rec.m_moneyType = 0xF0;
    const std::string bytes = wireOf(rec);
    // 0xF0 is 240, which as a signed byte is 240 - 256 = -16. The value read therefore differs
    // from the value set.
    EXPECT_EQ(readFrom<CTransHistoryRec>(bytes).m_moneyType, -16);
}

// --- small account records ---------------------------------------------------------------------

using ChatChange = std::function<void(CChatMessageInfo&)>;

// Each parameter pairs a field name with a change to that one field.
class ChatEquality : public ::testing::TestWithParam<std::pair<const char*, ChatChange>>
{
};

TEST_P(ChatEquality, AnyComparedFieldMakesLinesDiffer)
{
    CChatMessageInfo a;
    a.m_message = "hello";
    // The copy must compare equal first. Otherwise a difference that was there all along would
    // look like the effect of the change.
    CChatMessageInfo b = a;
    EXPECT_TRUE(a == b);
    GetParam().second(b);
    EXPECT_FALSE(a == b) << GetParam().first;
    EXPECT_TRUE(a != b);
}

// The last argument names each test after its field, so these names must be unique and contain
// only characters that the test framework accepts. The message case differs in one capital letter,
// so the comparison has to be case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    Fields, ChatEquality,
    ::testing::Values(
        std::make_pair("level", ChatChange([](CChatMessageInfo& c) { c.m_level = 1; })),
        std::make_pair("authorId", ChatChange([](CChatMessageInfo& c) { c.m_authorId = 1; })),
        std::make_pair("author", ChatChange([](CChatMessageInfo& c) { c.m_author = "x"; })),
        std::make_pair("creationTime", ChatChange([](CChatMessageInfo& c) { c.m_creationTime = "x"; })),
        std::make_pair("message", ChatChange([](CChatMessageInfo& c) { c.m_message = "hellO"; })),
        std::make_pair("mColor", ChatChange([](CChatMessageInfo& c) { c.m_mColor = "red"; })),
        std::make_pair("messageType", ChatChange([](CChatMessageInfo& c) { c.m_messageType = 2; }))),
    [](const auto& info) { return std::string(info.param.first); });

TEST(ChatMessageInfo, EscapeMessageTurnsMarkupIntoEntities)
{
    CChatMessageInfo line;
    line.m_author = "<b>";
    line.m_message = "a<b>&\"c\"\n\r'";
    line.escapeMessage();
    // Each character is escaped once: "<" becomes "&lt;" and its new ampersand is not escaped
    // again. Line breaks become numeric entities, the apostrophe stays, and the author is not
    // touched.
    EXPECT_EQ(str(line.m_message), "a&lt;b&gt;&amp;&quot;c&quot;&#10;&#13;'");
    EXPECT_EQ(str(line.m_author), "<b>");
}

TEST(ChatMessageInfo, MessageTypeIsASignedByte)
{
    CChatMessageInfo line;
    std::string bytes = wireOf(line);
    // Index 14 is the message type in the bytes of this default line. 0xFF has to read as -1, not
    // 255.
    bytes[14] = static_cast<char>(0xFF);
    const auto back = readFrom<CChatMessageInfo>(bytes);
    EXPECT_EQ(back.m_messageType, -1);
    EXPECT_NE(str(back.toString()).find(", messageType=-1, "), std::string::npos);
}

TEST(CouponInfo, TypeZeroAndUsedPrintAsDigits)
{
    CCouponInfo coupon;
    coupon.m_type = 0;
    EXPECT_EQ(str(coupon.toString()), "CCouponInfo( id=0 value=0 type=\\0 expDate= plId=0 used=0 )");

    std::string bytes = wireOf(coupon);
    // The used flag is the last byte. Any value other than 0, such as 7, reads as true, and
    // writing the coupon again yields 01.
    bytes.back() = 7;
    const auto back = readFrom<CCouponInfo>(bytes);
    EXPECT_TRUE(back.m_used);
    EXPECT_EQ(str(back.toStringFields()), "id=0 value=0 type=\\0 expDate= plId=0 used=1");
    EXPECT_EQ(toHex(wireOf(back).substr(bytes.size() - 1)), "01");
}

TEST(BuyInAndEntryFeeReturn, EntryIndexKeepsItsLowByte)
{
    CBuyInAndEntryFeeReturn ret;
    ret.m_plEntryIdx = 300;
    const std::string bytes = wireOf(ret);
    // 300 is 0x12C, so the low byte 0x2C is sent and comes back as 44.
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 0x2C);
    EXPECT_EQ(readFrom<CBuyInAndEntryFeeReturn>(bytes).m_plEntryIdx, 44u);
}

TEST(CashInfo, MoneyTypeIsSignExtended)
{
    // C8 is 200, or 200 - 256 = -56 as a signed byte. The amount 01 reads as 1, where zigzag would
    // give -1.
    const auto back = readFrom<CCashInfo>(hexBytes("C8 01"));
    EXPECT_EQ(back.m_mt, -56);
    EXPECT_EQ(back.m_ma, 1);
}

} // namespace
} // namespace Poker::test::gamehistoryrecordstest
