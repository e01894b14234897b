/*
 * Pins down how an animation event is written, sized, printed and read back. A table with a row
 * for each kind of event drives the byte, text, round-trip and truncation tests, so a new kind is
 * covered by adding its row. The separate tests after it hold rules a single row cannot show:
 * which types carry texts, how marks are answered, what a read leaves alone in an event that is
 * used again, and that a failed read changes nothing.
 */
#include "gamestate/canimationevent.h"

#include "../records/wirehelpers.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Poker::test
{
namespace
{

// One row of the table: an event from its factory, with the type code, the wire bytes as spaced
// hex and the printed text expected of it.
struct CEventCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    CAnimationEvent event;
    int32_t type;
    std::string hex;
    std::string text;
};

// The printed form of types without combination texts: the two mnemonic labels appear without a U
// or L suffix and stay empty. Seat 255 is how an event without a seat prints.
std::string plainText(const char* key, int action, long long funds, unsigned seat)
{
    return std::string("CAnimationEvent( type=") + key + ", action=" + std::to_string(action) +
           ", funds=" + std::to_string(funds) + ", seatIdx=" + std::to_string(seat) +
           " highCMnemo= lowCMnemo= tableMessage= )";
}

// The form for types that carry texts. The parameters follow the order of the wire and of the
// playerWin factory: high and low U, then high and low L.
std::string textsText(const char* key, int action, long long funds, unsigned seat, const char* hu,
                      const char* lu, const char* hl, const char* ll)
{
    return std::string("CAnimationEvent( type=") + key + ", action=" + std::to_string(action) +
           ", funds=" + std::to_string(funds) + ", seatIdx=" + std::to_string(seat) + " highCMnemoU=" + hu +
           " lowCMnemoU=" + lu + " highCMnemoL=" + hl + " lowCMnemoL=" + ll + " tableMessage= )";
}

// Four empty texts, each written as a two-byte length of zero.
const char* const kNoTexts = "00 00 00 00 00 00 00 00";

std::vector<CEventCase> eventCases()
{
    using E = CAnimationEvent;
    // An event is written as type, action, funds and seat, then any texts, each after a two-byte
    // length with the low byte first. Funds vary in length: 100 takes two bytes, 44 03, where 4 +
    // 3 * 32 = 100, while -5 fits in one, 25, which is 5 with the sign bit 0x20. Action has a
    // single byte, so 0x101 goes out as 01 and 0x105 as 05. A type without a known key, such as
    // 34, still writes normally and prints as "default".
    return {
        {"None", E(), 0, "00 00 00 FF", plainText("at.none", 0, 0, 255)},
        {"CardToPlayer", E::cardToPlayer(3), 1, "01 00 00 03", plainText("at.card-to-player", 0, 0, 3)},
        {"CardToPlayerNoSeat", E::cardToPlayer(), 1, "01 00 00 FF",
         plainText("at.card-to-player", 0, 0, 255)},
        {"CardToTableKeepsLowByteOfBoard", E::cardToTable(0x101), 2, "02 01 00 FF",
         plainText("at.card-to-table", 1, 0, 255)},
        {"CardToTableForSeat", E::cardToTableForSeat(4), 2, "02 00 00 04",
         plainText("at.card-to-table", 0, 0, 4)},
        {"BetsToPot", E::betsToPot(), 3, "03 00 00 FF", plainText("at.bets-to-pot", 0, 0, 255)},
        {"ChangeBet", E::changeBet(2, 100), 4, "04 00 44 03 00 02", plainText("at.change-bet", 0, 100, 2)},
        {"ChangeDealer", E::changeDealer(1), 5, "05 00 00 01", plainText("at.change-dealer", 0, 0, 1)},
        {"ChangeActive", E::changeActive(0), 6, "06 00 00 00", plainText("at.change-active", 0, 0, 0)},
        {"PotToPlayerUncalled", E::potToPlayer(5, 7, 1, true), 7, "07 01 07 05 02 00 55 42 00 00 00 00 00 00",
         textsText("at.pot-to-player", 1, 7, 5, "UB", "", "", "")},
        {"PotToRake", E::potToRake(3, 0), 8, "08 00 03 FF", plainText("at.pot-to-rake", 0, 3, 255)},
        {"PlayerActionTimeout", E::playerAction(2, 1, 0, true), 9,
         "09 01 00 02 02 00 54 4F 00 00 00 00 00 00",
         textsText("at.player-action", 1, 0, 2, "TO", "", "", "")},
        {"PlayerWinWithTexts", E::playerWin(4, -5, "a", "b", "c", "d"), 10,
         "0A 00 25 04 01 00 61 01 00 62 01 00 63 01 00 64",
         textsText("at.player-win", 0, -5, 4, "a", "b", "c", "d")},
        {"PlayerWin", E::playerWin(4, 6), 10, std::string("0A 00 06 04 ") + kNoTexts,
         textsText("at.player-win", 0, 6, 4, "", "", "", "")},
        {"SingleBetToPot", E::singleBetToPot(1), 11, "0B 00 00 01",
         plainText("at.single-bet-to-pot", 0, 0, 1)},
        {"PotToCash", E::potToCash(0, 20, 2), 12, std::string("0C 02 14 00 ") + kNoTexts,
         textsText("at.pot-to-cash", 2, 20, 0, "", "", "", "")},
        {"EndState", E(atEndState), 13, "0D 00 00 FF", plainText("at.end-state", 0, 0, 255)},
        {"EndData", E(atEndData), 14, "0E 00 00 FF", plainText("at.end-data", 0, 0, 255)},
        {"TableMessage", E::tableMessageEvent(2, std::make_shared<CTableMessageObject>()), 15,
         "0F 00 00 02 00 00",
         "CAnimationEvent( type=at.table-message, action=0, funds=0, seatIdx=2 highCMnemo= lowCMnemo= "
         "tableMessage=/ )"},
        {"CardToWidow", E::cardToWidow(1, 2), 16, "10 02 00 01", plainText("at.card-to-widow", 2, 0, 1)},
        {"DealerSelected", E::dealerSelected(3), 17, "11 00 00 03", plainText("at.dealer-selected", 0, 0, 3)},
        {"Pause", E::pause(30), 18, "12 00 1E FF", plainText("at.pause", 0, 30, 255)},
        {"BetToWinner", E::betToWinner(1, 3, 10), 19, "13 03 0A 01", plainText("at.bet-to-winner", 3, 10, 1)},
        {"HighlightSeatKeepsLowByte", E::highlightSeat(2, 0x105), 20, "14 05 00 02",
         plainText("at.highlight-seat", 5, 0, 2)},
        {"MarkSeat", E::markSeat(2, 1), 21, "15 01 00 02", plainText("at.mark-seat", 1, 0, 2)},
        {"BetToRake", E::betToRake(0, 2), 22, "16 00 02 00", plainText("at.bet-to-rake", 0, 2, 0)},
        {"AnteToPot", E::anteToPot(), 23, "17 00 00 FF", plainText("at.ante-to-pot", 0, 0, 255)},
        {"ChangeAnte", E::changeAnte(5, 1), 24, "18 00 01 05", plainText("at.change-ante", 0, 1, 5)},
        {"PlayerShowCards", E::playerShowCards(3), 25, "19 00 00 03",
         plainText("at.player-show-cards", 0, 0, 3)},
        {"RummyCardToWildJoker", E::rummyCardToWildJoker(), 26, "1A 00 00 FF",
         plainText("at.rummy.card-to-wild-joker", 0, 0, 255)},
        {"RummyCardToOpenDeck", E::rummyCardToOpenDeck(1), 27, "1B 00 00 01",
         plainText("at.rummy.card-to-open-deck", 0, 0, 1)},
        {"RummyCardFromOpenDeck", E::rummyCardFromOpenDeck(2), 28, "1C 00 00 02",
         plainText("at.rummy.card-from-open-deck", 0, 0, 2)},
        {"RummyCardToFinishSlot", E::rummyCardToFinishSlot(3), 29, "1D 00 00 03",
         plainText("at.rummy.card-to-finish-slot", 0, 0, 3)},
        {"RummyDiscardFinishSlot", E::rummyDiscardFinishSlot(4), 30, "1E 00 00 04",
         plainText("at.rummy.discard-finish-slot", 0, 0, 4)},
        {"PotToWinningBet", E::potToWinningBet(2, 9, 1), 31, "1F 01 09 02",
         plainText("at.pot-to-winning-bet", 1, 9, 2)},
        {"WinningBetToCash", E::winningBetToCash(2, 9), 32, "20 00 09 02",
         plainText("at.winning-bet-to-cash", 0, 9, 2)},
        {"ExtraTimeBank", E::extraTimeBank(1, 15), 33, "21 00 0F 01",
         plainText("at.extra-time-bank", 0, 15, 1)},
        {"UnknownTypePrintsDefault", E(34), 34, "22 00 00 FF", plainText("default", 0, 0, 255)},
    };
}

class AnimationEventKinds : public ::testing::TestWithParam<CEventCase>
{
};

TEST_P(AnimationEventKinds, WritesItsBytesAndSize)
{
    const auto& row = GetParam();
    EXPECT_EQ(row.event.m_type, row.type);
    const auto bytes = wireOf(row.event);
    // Passing the expected hex through hexBytes and toHex gives both sides the same spacing, and a
    // mismatch is reported as readable hex.
    EXPECT_EQ(toHex(bytes), toHex(hexBytes(row.hex)));
    // size() is worked out apart from write(), so a change to the layout has to be made in both.
    EXPECT_EQ(row.event.size(), bytes.size());
}

TEST_P(AnimationEventKinds, Prints)
{
    const auto& row = GetParam();
    EXPECT_EQ(std::string(row.event.toString().c_str()), row.text);
}

TEST_P(AnimationEventKinds, RoundTripsIntoANewEvent)
{
    const auto& row = GetParam();
    const auto bytes = wireOf(row.event);
    CAnimationEvent copy;
    // readInto returns the number of bytes left unread; zero shows that the reader took exactly
    // what the writer produced.
    EXPECT_EQ(readInto(copy, bytes), 0u);
    // Fields are compared one by one because the events need not be equal as a whole: args and the
    // table message object do not travel, as the last two checks confirm.
    EXPECT_EQ(copy.m_type, row.event.m_type);
    EXPECT_EQ(copy.m_action, row.event.m_action);
    EXPECT_EQ(copy.m_funds, row.event.m_funds);
    EXPECT_EQ(copy.m_seatIdx, row.event.m_seatIdx);
    EXPECT_EQ(copy.m_highCMnemoU, row.event.m_highCMnemoU);
    EXPECT_EQ(copy.m_lowCMnemoL, row.event.m_lowCMnemoL);
    EXPECT_EQ(toHex(wireOf(copy)), toHex(bytes));
    EXPECT_EQ(copy.toString(), row.event.toString());
    EXPECT_TRUE(copy.m_args.empty());
    EXPECT_EQ(copy.m_tableMessageObject, nullptr);
}

TEST_P(AnimationEventKinds, TruncatedInputFailsAndChangesNothing)
{
    const auto& row = GetParam();
    const auto bytes = wireOf(row.event);
    // Tries every proper prefix, from no bytes at all to one byte short, so each field is cut off
    // at least once.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
    {
        // The target starts with values unlike the defaults, so a read that stored some fields
        // before failing would show up in the comparison.
        CAnimationEvent target = CAnimationEvent::changeBet(7, 1234);
        // Set by hand, since a bet change carries no texts of its own; it reveals a text
        // overwritten too early.
        target.m_highCMnemoU = "keep";
        const auto before = target;
        std::istringstream in(bytes.substr(0, cut));
        EXPECT_ANY_THROW(target.read(in)) << "cut at " << cut;
        EXPECT_EQ(target, before) << "cut at " << cut;
    }
}

// Runs each of the four tests above once per row, with the row's name as suffix, so a failure
// points at the kind of event.
INSTANTIATE_TEST_SUITE_P(AllKinds, AnimationEventKinds, ::testing::ValuesIn(eventCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnimationEvent, DefaultsAndCopies)
{
    CAnimationEvent event;
    EXPECT_EQ(event.m_type, 0);
    // 255 means no seat; a default of 0 would point at the first seat.
    EXPECT_EQ(event.m_seatIdx, 255u);
    EXPECT_EQ(event.m_action, 0);
    EXPECT_EQ(event.m_funds, 0);
    EXPECT_TRUE(event.m_args.empty());
    EXPECT_EQ(event.m_tableMessageObject, nullptr);

    auto message = CAnimationEvent::tableMessageEvent(1, std::make_shared<CTableMessageObject>());
    message.m_args = {1, 2};
    message.setTableMessageExtra("extra");
    const auto copy = message;
    EXPECT_EQ(copy, message);
    // Comparing the raw pointers proves that the copy refers to the same object, so a change made
    // through one event is seen through the other.
    EXPECT_EQ(copy.m_tableMessageObject.get(), message.m_tableMessageObject.get()) << "the object is shared";
    EXPECT_EQ(copy.m_tableMessageExtra, "extra");
}

// A mark put on an event of some type, and the answers expected from the uncalled-bet and timeout
// questions.
struct CMarkCase
{
    int32_t type;
    const char* mark;
    bool uncalledBet;
    bool timeout;
};

class AnimationEventMarks : public ::testing::TestWithParam<CMarkCase>
{
};

TEST_P(AnimationEventMarks, AnswerByTypeAndMark)
{
    const auto& row = GetParam();
    CAnimationEvent event(row.type);
    // The marks live in the first combination text, the same field that holds a winner's high
    // combination, which is why the type has to be checked along with the text.
    event.m_highCMnemoU = row.mark;
    // The marks survive the wire for the types that carry texts.
    const auto read = readFrom<CAnimationEvent>(wireOf(event));
    // The event as built and its copy read from the wire must give the same answers.
    const CAnimationEvent* const both[] = {&event, &read};
    for (const auto* e : both)
    {
        EXPECT_EQ(e->isUncalledBetReturn(), row.uncalledBet);
        EXPECT_EQ(e->isTimeoutAction(), row.timeout);
        EXPECT_EQ(e->isTimeOut(), row.timeout);
    }
}

// "UB" counts only on types 7 and 12, and "TO" only on type 9. The match is exact: "ub" and "TOO"
// are refused, and so is a right mark on a wrong type, such as "UB" on type 9.
INSTANTIATE_TEST_SUITE_P(Marks, AnimationEventMarks,
                         ::testing::Values(CMarkCase{7, "UB", true, false}, CMarkCase{12, "UB", true, false},
                                           CMarkCase{7, "", false, false}, CMarkCase{7, "ub", false, false},
                                           CMarkCase{9, "UB", false, false}, CMarkCase{9, "TO", false, true},
                                           CMarkCase{10, "TO", false, false},
                                           CMarkCase{12, "TO", false, false},
                                           CMarkCase{9, "TOO", false, false}),
                         [](const auto& info)
                         {
                             // An empty mark is spelled out, giving names such as Type7MarkNone
                             // and Type7MarkUB.
                             return "Type" + std::to_string(info.param.type) + "Mark" +
                                    (*info.param.mark ? std::string(info.param.mark) : std::string("None"));
                         });

TEST(AnimationEvent, CombinationTextsTravelOnlyForTheirTypes)
{
    // The range goes past both ends of the known codes, so negative and unknown types are shown to
    // carry no texts either.
    for (int32_t type = -2; type < 40; ++type)
    {
        const bool expected = type == 7 || type == 9 || type == 10 || type == 12;
        EXPECT_EQ(CAnimationEvent::hasCombinationTexts(type), expected) << type;
        CAnimationEvent event(type);
        event.m_lowCMnemoL = "xyz";
        const auto bytes = wireOf(event);
        const std::size_t tableMessage = type == 15 ? 2 : 0;
        // Four bytes are the fixed part, as zero funds take one byte. Texts add four two-byte
        // lengths and the three letters of "xyz", 8 + 3 = 11. So type 7 takes 15 bytes, type 15
        // takes 6 with its empty message, and the rest take 4, dropping the text that was set.
        EXPECT_EQ(bytes.size(), 4 + tableMessage + (expected ? 11 : 0)) << type;
    }
}

TEST(AnimationEvent, TypeAndActionAreSignExtended)
{
    // FF and FE come back as -1 and -2, whereas the seat byte is read unsigned; otherwise FF could
    // not come back as seat 255.
    const auto event = readFrom<CAnimationEvent>(hexBytes("FF FE 00 10"));
    EXPECT_EQ(event.m_type, -1);
    EXPECT_EQ(event.m_action, -2);
    EXPECT_EQ(event.m_seatIdx, 16u);
    EXPECT_EQ(toHex(wireOf(event)), "FF FE 00 10");
}

TEST(AnimationEvent, ReadTableMessageIsKeptButNotWrittenAgain)
{
    const auto bytes = hexBytes("0F 00 00 01 05 00 68 65 6C 6C 6F");
    const auto event = readFrom<CAnimationEvent>(bytes);
    EXPECT_EQ(event.m_tableMessage, "hello");
    EXPECT_EQ(event.m_tableMessageObject, nullptr);
    EXPECT_EQ(std::string(event.toString().c_str()),
              "CAnimationEvent( type=at.table-message, action=0, funds=0, seatIdx=1 highCMnemo= lowCMnemo= "
              "tableMessage=/hello )");
    // The message object has no text in the client, and without an object the text is empty.
    EXPECT_EQ(toHex(wireOf(event)), "0F 00 00 01 00 00");
    // size() tells what write() would produce now, not what was read: the 11 bytes read shrink to
    // 6 because the five letters of "hello" are not sent.
    EXPECT_EQ(event.size(), bytes.size() - 5);
}

TEST(AnimationEvent, TableMessageOfOtherTypesIsNeitherReadNorPrinted)
{
    CAnimationEvent event(atChangeActive);
    event.m_tableMessage = "stale";
    EXPECT_EQ(std::string(event.toString().c_str()),
              "CAnimationEvent( type=at.change-active, action=0, funds=0, seatIdx=255 highCMnemo= lowCMnemo= "
              "tableMessage= )");
    // The last two bytes would pass for a text length of 5 if the reader looked for one. It stops
    // after the four bytes of the event and leaves them for whatever follows in the stream.
    EXPECT_EQ(readInto(event, hexBytes("06 00 00 02 05 00")), 2u) << "no text follows a type-6 event";
    EXPECT_EQ(event.m_tableMessage, "stale");
}

// Reading into a used event replaces only what the stream holds for that type. Code that needs an
// event free of earlier texts or args has to read into a new one.
TEST(AnimationEvent, ReadKeepsWhatTheStreamDoesNotCarry)
{
    CAnimationEvent event = CAnimationEvent::playerWin(1, 2, "hu", "lu", "hl", "ll");
    event.m_args = {4, 5, 6};
    event.setTableMessageExtra("extra");
    event.m_tableMessage = "message";
    auto object = std::make_shared<CTableMessageObject>();
    event.m_tableMessageObject = object;

    // A type-1 event carries no texts: the held texts stay.
    readInto(event, hexBytes("01 00 00 03"));
    EXPECT_EQ(event.m_type, 1);
    EXPECT_EQ(event.m_seatIdx, 3u);
    // The funds of 2 are overwritten by the zero on the wire: the fixed fields are replaced on
    // every successful read.
    EXPECT_EQ(event.m_funds, 0);
    EXPECT_EQ(event.m_highCMnemoU, "hu");
    EXPECT_EQ(event.m_lowCMnemoL, "ll");
    EXPECT_EQ(event.m_args, (std::vector<uint64_t>{4, 5, 6}));
    EXPECT_EQ(event.m_tableMessageExtra, "extra");
    EXPECT_EQ(event.m_tableMessage, "message");
    EXPECT_EQ(event.m_tableMessageObject, object);

    // A type-9 event replaces the four texts, and only them.
    readInto(event, hexBytes("09 03 00 02 02 00 54 4F 00 00 00 00 00 00"));
    EXPECT_EQ(event.m_highCMnemoU, "TO");
    // An empty text on the wire is a value too, and clears the "lu" held before.
    EXPECT_EQ(event.m_lowCMnemoU, "");
    EXPECT_EQ(event.m_highCMnemoL, "");
    EXPECT_EQ(event.m_lowCMnemoL, "");
    EXPECT_EQ(event.m_tableMessage, "message");
    EXPECT_EQ(event.m_args.size(), 3u);
}

TEST(AnimationEvent, BadStringFailsAndChangesNothing)
{
    // A text length that runs past the end of the data.
    CAnimationEvent event = CAnimationEvent::changeBet(1, 1);
    const auto before = event;
    // The length announces 16 bytes and only one follows. Type, action, funds and seat are already
    // readable by then, so the unchanged event shows that nothing is stored until the whole event
    // has been read.
    std::istringstream in(hexBytes("0A 00 00 01 10 00 41"));
    EXPECT_ANY_THROW(event.read(in));
    EXPECT_EQ(event, before);
}

} // namespace
} // namespace Poker::test
