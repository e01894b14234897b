/*
 * Checks the byte form, money operations, board access, equality and text of a desk. The wire
 * tests write a desk to bytes, compare them with a fixed hex text and read them back into a second
 * desk. The failure tests also look at what is left behind: a refused read or money operation must
 * leave the desk as it was, and a refused write must leave the stream empty.
 */
#include "logic/cdesk.h"

#include "wirehelpers.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

namespace desktest
{

using Poker::CDesk;
using Poker::test::hexBytes;
using Poker::test::readFrom;
using Poker::test::toHex;
using Poker::test::wireOf;

namespace
{

std::string str(const lum::base::CStringUtf8& s)
{
    return std::string(s.c_str(), s.size());
}

CDesk filledDesk()
{
    CDesk desk;
    // Cards are rank times four plus suit, and -1 is a hidden card: 5 is 1 * 4 + 1, the 3d, and 51
    // is 12 * 4 + 3, the As.
    desk.m_board = {-1, 5, 51};
    desk.m_secondBoard = {32, 0};
    desk.m_pot = 2097152;
    desk.m_rake = 31;
    desk.m_rh = true;
    return desk;
}

TEST(Desk, EmptyDeskIsFiveZeroBytes)
{
    const CDesk desk;
    // One byte each for the two card counts, the pot, the rake and the flag.
    EXPECT_EQ(toHex(wireOf(desk)), "00 00 00 00 00");
    EXPECT_EQ(desk.size(), 5u);
    EXPECT_EQ(readFrom<CDesk>(wireOf(desk)), desk);
    EXPECT_GE(desk.m_board.capacity(), 5u);
    EXPECT_GE(desk.m_secondBoard.capacity(), 5u);
}

TEST(Desk, HiddenCardsSurviveTheWire)
{
    CDesk desk;
    desk.m_board = {-1, 5};
    EXPECT_EQ(toHex(wireOf(desk)), "02 FF 05 00 00 00 00");

    const CDesk filled = filledDesk();
    const std::string bytes = wireOf(filled);
    // Count 3 and its cards, count 2 and its cards, five bytes for the pot, then 1F for the rake
    // of 31 and 01 for the flag. The hidden card travels as FF and must come back as -1, not 255.
    EXPECT_EQ(toHex(bytes), "03 FF 05 33 02 20 00 80 00 00 01 00 1F 01");
    EXPECT_EQ(filled.size(), bytes.size());
    const CDesk back = readFrom<CDesk>(bytes);
    EXPECT_EQ(back, filled);
    EXPECT_EQ(back.m_board[0], -1);
    // Any non-zero flag byte reads as true.
    EXPECT_TRUE(readFrom<CDesk>(hexBytes("00 00 00 00 07")).m_rh);
}

TEST(Desk, TruncatedInputFailsAndKeepsTheDesk)
{
    const std::string bytes = wireOf(filledDesk());
    // Each strict prefix must throw, even the one that lacks just the final flag byte. The pot of
    // 77 and the empty board show that fields parsed before the end of input do not leak into the
    // desk.
    for (size_t cut = 0; cut < bytes.size(); ++cut)
    {
        CDesk desk;
        desk.m_pot = 77;
        std::istringstream in(bytes.substr(0, cut));
        EXPECT_THROW(desk.read(in), lum::base::ELogicError) << "cut at " << cut;
        EXPECT_EQ(desk.m_pot, 77);
        EXPECT_TRUE(desk.m_board.empty());
    }
    // The largest count that arrives is taken.
    std::string big = hexBytes("FF") + std::string(255, '\x01') + hexBytes("00 00 00 00");
    EXPECT_EQ(readFrom<CDesk>(big).m_board.size(), 255u);
}

TEST(Desk, BoardOfTooManyCardsIsRefusedBeforeAnythingIsWritten)
{
    // With which = 1 the first board is valid, so an empty stream proves that both lengths are
    // checked before the first byte goes out.
    for (int which : {0, 1})
    {
        CDesk desk;
        desk.cards(which).assign(256, 3);
        std::ostringstream out;
        try
        {
            desk.write(out);
            ADD_FAILURE() << "no exception";
        }
        catch (const lum::base::ELogicError& e)
        {
            EXPECT_STREQ(e.what(), "vector size too long");
        }
        EXPECT_TRUE(out.str().empty());
    }
}

TEST(Desk, MoneyOperations)
{
    CDesk desk;
    desk.addFundsToPot(100);
    desk.moveFundsFromPotToRake(10);
    EXPECT_EQ(desk.m_pot, 90);
    EXPECT_EQ(desk.m_rake, 10);
    desk.moveFundsFromPot(90);
    EXPECT_EQ(desk.m_pot, 0);
    desk.addFundsToRake(-4);
    EXPECT_EQ(desk.m_rake, 6);

    struct Refused
    {
        void (CDesk::*operation)(long long);
        long long funds;
        const char* message;
    };
    // Each row starts from pot 50 and rake 5, so 51 is one more than the pot holds. The largest
    // value overflows when added to 50 or 5, and the smallest overflows when subtracted from the
    // pot.
    const Refused refused[] = {
        {&CDesk::addFundsToPot, -1, "CDesk::addFundsToPot funds < 0"},
        {&CDesk::moveFundsFromPot, -1, "CDesk::moveFundsFromPot funds < 0"},
        {&CDesk::moveFundsFromPot, 51, "CDesk::moveFundsFromPot funds > m_pot"},
        {&CDesk::moveFundsFromPotToRake, 51, "CDesk::moveFundsFromPotToRake funds > m_pot"},
        {&CDesk::addFundsToPot, std::numeric_limits<long long>::max(),
         "CDesk::addFundsToPot amount out of range"},
        {&CDesk::addFundsToRake, std::numeric_limits<long long>::max(),
         "CDesk::addFundsToRake amount out of range"},
        {&CDesk::moveFundsFromPotToRake, std::numeric_limits<long long>::min(),
         "CDesk::moveFundsFromPotToRake amount out of range"},
    };
    for (const Refused& r : refused)
    {
        CDesk d;
        d.m_pot = 50;
        d.m_rake = 5;
        const CDesk before = d;
        try
        {
            (d.*r.operation)(r.funds);
            ADD_FAILURE() << "no exception for " << r.message;
        }
        catch (const lum::base::ELogicError& e)
        {
            EXPECT_STREQ(e.what(), r.message);
        }
        EXPECT_EQ(d, before) << r.message;
    }

    // A negative amount moved to the rake passes.
    CDesk d;
    d.m_pot = 5;
    // The pot becomes 5 - (-3) = 8 and the rake 0 + (-3) = -3, so the sum of the two stays 5.
    d.moveFundsFromPotToRake(-3);
    EXPECT_EQ(d.m_pot, 8);
    EXPECT_EQ(d.m_rake, -3);
}

TEST(Desk, BoardsClearAndEquality)
{
    CDesk desk = filledDesk();
    EXPECT_EQ(&desk.cards(1), &desk.m_secondBoard);
    EXPECT_EQ(&desk.cards(0), &desk.m_board);
    // Index 2 falls back to the main board instead of failing.
    EXPECT_EQ(&desk.cards(2), &desk.m_board);
    EXPECT_TRUE(desk.hasSecondBoard());

    CDesk other = desk;
    EXPECT_EQ(other, desk);
    other.m_rh = false;
    EXPECT_NE(other, desk);
    other = desk;
    other.m_secondBoard.pop_back();
    EXPECT_NE(other, desk);

    desk.copyBoardToSecondBoard();
    EXPECT_EQ(desk.m_secondBoard, desk.m_board);
    desk.clear();
    EXPECT_TRUE(desk.m_board.empty());
    EXPECT_FALSE(desk.hasSecondBoard());
    EXPECT_EQ(desk.m_pot, 0);
    EXPECT_EQ(desk.m_rake, 0);
    // Clearing empties the boards and the money but keeps this flag, which filledDesk had set.
    EXPECT_TRUE(desk.m_rh);
}

TEST(Desk, TextForm)
{
    EXPECT_EQ(str(filledDesk().toString()), "CDesk({## 3d As}, {10c 2c} pot = 2097152, rake = 31, rh = 1)");
    EXPECT_EQ(str(CDesk().toString()), "CDesk({}, {} pot = 0, rake = 0, rh = 0)");
}

} // namespace

} // namespace desktest
