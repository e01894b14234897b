// Table events and server records.

#include "lobbytesthelpers.h"
#include "records/base/codekeys.h"
#include "records/room/cserverinfo.h"
#include "records/table/ctableevent.h"

#include <gtest/gtest.h>

using namespace Poker;
using namespace Poker::test;

// A default event takes eight bytes: four for the table id, one each for the entry index and the
// event type, and two for the length of an empty text. The single-byte fields narrow what memory
// holds, so the test reads the event back before it checks values.
TEST(TableEvent, WireAndText)
{
    const CTableEvent empty;
    EXPECT_EQ(toHex(bytesOf(empty)), "00 00 00 00 00 00 00 00");
    EXPECT_EQ(empty.size(), 8u);
    CTableEvent event;
    event.m_tableId = 5;
    // 258 is 0x102, and the one byte on the wire keeps 0x02.
    event.m_playerEntryIdx = 258;
    // The byte FF is read with a sign, so 255 in memory comes back as -1.
    event.m_eventType = 0xFF;
    event.m_text = "closed";
    const CTableEvent back = readFrom<CTableEvent>(bytesOf(event));
    EXPECT_EQ(back.m_playerEntryIdx, 2u);
    EXPECT_EQ(back.m_eventType, -1);
    EXPECT_STREQ(back.toString().c_str(),
                 "CTableEvent( tableId=5, playerEntryIdx=2, eventType=-1, text=closed )");
    // The round trip starts from the record already read, because the first event holds values
    // that one byte cannot carry.
    expectRoundTrip(back);
    expectTruncatedReadKeepsRecord(back, CTableEvent());
}

TEST(ServerInfo, WireAndText)
{
    const CServerInfo empty;
    const std::string bytes = bytesOf(empty);
    // The game types close the record, so its last four bytes are their count, here zero.
    EXPECT_EQ(toHex(bytes.substr(bytes.size() - 4)), "00 00 00 00");
    EXPECT_EQ(empty.size(), bytes.size());
    EXPECT_STREQ(empty.toString().c_str(),
                 "CServerInfo( id=0, slot=, terminating=no, upTime=0, isAppServer=no, "
                 "host=, port=0, gameTypes= )");

    CServerInfo server;
    server.m_id = 3;
    server.m_slot = "game";
    server.m_terminating = true;
    server.m_isAppServer = true;
    server.m_upTime = 99;
    server.m_host = "127.0.0.1";
    server.m_port = 4443;
    server.m_gameTypes = {'H', 'O'};
    expectRoundTrip(server);
    // The expected text takes its keys from gameTypeKey, so this test checks how they are joined
    // and does not fix their spelling.
    const std::string h = gameTypeKey('H').c_str();
    const std::string o = gameTypeKey('O').c_str();
    EXPECT_STREQ(server.toString().c_str(), ("CServerInfo( id=3, slot=game, terminating=yes, upTime=99, "
                                             "isAppServer=yes, host=127.0.0.1, port=4443, gameTypes=" +
                                             h + "," + o + " )")
                                                .c_str());
    EXPECT_TRUE(server.servesGameType('O'));
    EXPECT_FALSE(server.servesGameType('S'));
}

TEST(ServerInfo, ReadReplacesTheGameTypes)
{
    CServerInfo wide;
    wide.m_gameTypes = {200};
    const std::string bytes = bytesOf(wide);
    // The count takes four bytes and each type one byte. 200 is written as C8 and read with a sign
    // as 200 - 256 = -56.
    EXPECT_EQ(toHex(bytes.substr(bytes.size() - 5)), "01 00 00 00 C8");

    CServerInfo target;
    // Three old types against one on the wire show whether the read appends or replaces.
    target.m_gameTypes = {'H', 'O', 'S'};
    EXPECT_EQ(readInto(target, bytes), 0u);
    EXPECT_EQ(target.m_gameTypes, std::vector<int32_t>{-56});

    // A count beyond the data fails and keeps the record.
    CServerInfo kept;
    kept.m_gameTypes = {'H'};
    std::string cut = bytesOf(CServerInfo());
    // This swaps the zero count for 0x7FFFFFFF with a single byte of data behind it, so the read
    // must fail on the missing data.
    cut.replace(cut.size() - 4, 4, hexBytes("FF FF FF 7F 48"));
    std::istringstream in(cut);
    EXPECT_ANY_THROW(kept.read(in));
    EXPECT_EQ(kept.m_gameTypes, std::vector<int32_t>{'H'});
}
