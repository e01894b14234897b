// Arbitrary bytes never crash a record's read: it either fails with an exception
// and keeps the record, or yields a record that writes, sizes and prints itself
// consistently.

#include "logic/cdesk.h"
#include "logic/crndblock.h"
#include "records/ccurrencyinfo.h"
#include "wirehelpers.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

namespace
{

template <class R> void checkArbitraryInput(const R& seed, unsigned runs)
{
    std::mt19937 random(12345);
    const std::string valid = Poker::test::wireOf(seed);
    for (unsigned run = 0; run < runs; ++run)
    {
        std::string bytes = valid;
        // Flip a few bytes, or cut or extend the valid form.
        const unsigned edits = 1 + random() % 4;
        for (unsigned e = 0; e < edits && !bytes.empty(); ++e)
        {
            switch (random() % 3)
            {
            case 0:
                bytes[random() % bytes.size()] = static_cast<char>(random());
                break;
            case 1:
                bytes.resize(random() % bytes.size());
                break;
            default:
                bytes.push_back(static_cast<char>(random()));
                break;
            }
        }
        R record = seed;
        std::istringstream in(bytes);
        try
        {
            record.read(in);
        }
        catch (const lum::base::EException&)
        {
            ASSERT_EQ(record, seed) << "a failed read changed the record, run " << run;
            continue;
        }
        const std::string written = Poker::test::wireOf(record);
        ASSERT_EQ(record.size(), written.size()) << "run " << run;
        ASSERT_EQ(Poker::test::readFrom<R>(written), record) << "run " << run;
        try
        {
            record.toString();
        }
        catch (const lum::base::EException& e)
        {
            FAIL() << "toString failed: " << e.what() << ", run " << run;
        }
    }
}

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
