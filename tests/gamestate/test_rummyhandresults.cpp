/*
 * Checks the results of one rummy hand, kept per seat, through setting, lookup, printing and the
 * wire. The tests fill seats with the setter, write them to bytes and read them back, in some
 * cases into an object that already holds other seats. A read replaces the old content, or leaves
 * it untouched when it fails, and a write refuses a seat number or a seat count above 255.
 */
#include "records/game/crummyhandresults.h"

#include "../records/wirehelpers.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Poker::test
{
namespace
{

// Seat 2 is set before seat 0, so the ascending order in the bytes and the text cannot come from
// the order of the calls.
CRummyHandResults twoSeats()
{
    CRummyHandResults results;
    results.m_handNumber = 3;
    results.setSeatResult(2, -20, 15, 100, CRummySeatResult::Won);
    results.setSeatResult(0, 7, -1, -5, CRummySeatResult::Dropped);
    return results;
}

TEST(RummyHandResults, SeatsTravelInAscendingOrderWithSignedPoints)
{
    const auto results = twoSeats();
    // seat 0: won -1 (FF FF), score 7, funds -5 (25), type 2; seat 2: won 15, score -20, funds 100, type 0.
    const char* const expected = "03 02 00 FF FF 07 00 25 02 02 0F 00 EC FF 44 03 00 00";
    const auto bytes = wireOf(results);
    EXPECT_EQ(toHex(bytes), toHex(hexBytes(expected)));
    EXPECT_EQ(results.size(), bytes.size());

    const auto read = readFrom<CRummyHandResults>(bytes);
    EXPECT_EQ(read, results);
    EXPECT_EQ(read.seatResult(0).m_won, -1);
    EXPECT_EQ(read.seatResult(2).m_score, -20);
}

TEST(RummyHandResults, DefaultWritesTwoZeroBytes)
{
    const CRummyHandResults results;
    EXPECT_EQ(toHex(wireOf(results)), "00 00");
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(std::string(results.toString().c_str()), "CRummyHandResults( handNumber=0 )");
}

TEST(RummyHandResults, Prints)
{
    EXPECT_EQ(std::string(twoSeats().toString().c_str()),
              "CRummyHandResults( handNumber=3, [seat=0, type=2, score=7, won=-1, funds=-5], "
              "[seat=2, type=0, score=-20, won=15, funds=100] )");
}

TEST(RummyHandResults, SeatWithoutResultIsStillPlaying)
{
    const auto results = twoSeats();
    const auto none = results.seatResult(5);
    // Type 0 means Won, so a zero-filled result would pass for a win; an absent seat has to report
    // Playing explicitly. The object is const, so the lookup cannot add the seat.
    EXPECT_EQ(none.m_type, CRummySeatResult::Playing);
    EXPECT_EQ(none.m_score, 0);
    EXPECT_EQ(none.m_won, 0);
    EXPECT_EQ(none.m_funds, 0);
    EXPECT_EQ(results.resultForSeat(2), results.seatResult(2));
}

TEST(RummyHandResults, SetOverwritesTheSeat)
{
    auto results = twoSeats();
    results.setResult(2, 1, 2, 3, CRummySeatResult::Lost);
    EXPECT_EQ(results.m_seats.size(), 2u);
    EXPECT_EQ(results.seatResult(2), (CRummySeatResult{1, 2, 3, CRummySeatResult::Lost}));
    EXPECT_NE(results, twoSeats());
}

TEST(RummyHandResults, ReadReplacesStaleSeats)
{
    auto results = twoSeats();
    results.setSeatResult(9, 1, 1, 1, CRummySeatResult::Lost);
    // hand 1 with seat 2 only
    readInto(results, hexBytes("01 01 02 0F 00 EC FF 00 00"));
    EXPECT_EQ(results.m_handNumber, 1);
    ASSERT_EQ(results.m_seats.size(), 1u);
    // The braces take score, won, funds, type, whereas the bytes carry won first: 0F 00 is 15 and
    // EC FF is -20.
    EXPECT_EQ(results.seatResult(2), (CRummySeatResult{-20, 15, 0, CRummySeatResult::Won}));
}

TEST(RummyHandResults, TruncatedInputFailsAndChangesNothing)
{
    const auto bytes = wireOf(twoSeats());
    // The full length is left out because that read succeeds. The last cut, 17 of 18 bytes, drops
    // just the type of the second seat.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
    {
        CRummyHandResults results;
        results.setSeatResult(4, 4, 4, 4, CRummySeatResult::Lost);
        const auto before = results;
        std::istringstream in(bytes.substr(0, cut));
        EXPECT_ANY_THROW(results.read(in)) << "cut at " << cut;
        EXPECT_EQ(results, before) << "cut at " << cut;
    }
}

TEST(RummyHandResults, WriteRefusesWhatOneByteCannotCarry)
{
    CRummyHandResults highSeat;
    highSeat.setSeatResult(256, 0, 0, 0, 0);
    CRummyHandResults tooMany;
    // Seat numbers 0 to 255 each fit a byte, but there are 256 of them, so here the count is what
    // cannot travel.
    for (uint64_t seat = 0; seat <= 255; ++seat)
    {
        tooMany.setSeatResult(seat, 0, 0, 0, 0);
    }
    for (const auto* results : {&highSeat, &tooMany})
    {
        std::ostringstream out;
        EXPECT_THROW(results->write(out), lum::base::ELogicError);
    }
    // 255 seats is the most that travels.
    tooMany.m_seats.erase(255);
    const auto read = readFrom<CRummyHandResults>(wireOf(tooMany));
    EXPECT_EQ(read.m_seats.size(), 255u);
}

} // namespace
} // namespace Poker::test
