// Arbitrary bytes never crash a record's read: it either fails with an exception
// and keeps the record, or yields a record that writes, sizes and prints itself
// consistently.

#include "arbitraryinput.h"
#include "logic/cdesk.h"
#include "logic/crndblock.h"
#include "records/money/ccurrencyinfo.h"

#include <gtest/gtest.h>

namespace
{

using Poker::test::checkArbitraryInput;

TEST(RecordRobustness, CurrencyInfo)
{
    Poker::CCurrencyInfo info;
    info.m_id = 3;
    info.m_alias = "abc";
    info.m_name = "\xC3\xA9t\xC3\xA9";
    info.m_prec = 2;
    info.m_precShow = 2;
    info.m_digitGroupSep = ",";
    info.m_digitGroupType = 'A';
    checkArbitraryInput(info, 3000);
}

TEST(RecordRobustness, Desk)
{
    Poker::CDesk desk;
    desk.m_board = {-1, 5, 51, 12};
    desk.m_secondBoard = {7};
    desk.m_pot = 123456789;
    desk.m_rake = 40;
    checkArbitraryInput(desk, 3000);
}

TEST(RecordRobustness, RndBlock)
{
    Poker::CRndBlock::CBytes bytes{};
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        bytes[i] = static_cast<uint8_t>(i * 7);
    }
    checkArbitraryInput(Poker::CRndBlock(bytes), 500);
}

} // namespace
