/*
 * Checks how messages are built, numbered, written to bytes and read back, and which error texts
 * appear when that fails. Each test gets a fresh protocol object with three registered types, so
 * ids and types added in one test never reach another. Messages come from createMessage, which
 * takes the next id from the protocol's counter, or from a body whose first six bytes hold type
 * and id. Field values follow in registration order without names, so reordering fields changes
 * the bytes. Some results are spelled out by hand, because a round trip alone would hide a mistake
 * made alike in both directions.
 */
#include "testrecord.h"
#include "testutil.h"

#include "serializer/cprotocol.h"

#include <cstring>
#include <set>
#include <thread>
#include <vector>

using namespace Poker;
using lum::base::CStringUtf8;
using ptest::bytes;
using ptest::CTestRecord;
using ptest::hex;
using ptest::logicErrorOf;
using ptest::writtenObject;

namespace
{

// Gives fixed session numbers, so a test can choose what the message texts print. Messages receive
// it as a raw pointer, so declare it before the messages that use it and it will outlive them.
class CTestSession : public IMessageSession
{
public:
    CTestSession(std::uint32_t sid, std::uint32_t srid) : m_sid(sid), m_srid(srid) {}
    std::uint32_t sid() const override { return m_sid; }
    std::uint32_t srid() const override { return m_srid; }

private:
    std::uint32_t m_sid;
    std::uint32_t m_srid;
};

// Fifteen bytes, low byte first: type 1 in two bytes, id 5 in four, srcMsgId 7 in four, resultCode
// 1 in one, then the text as a two-byte length of 2 and the letters O and K. Writing and reading
// tests share this constant, so neither direction can change the layout alone.
const std::string kResultBody =
    bytes({0x01, 0x00, 0x05, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x01, 0x02, 0x00, 0x4F, 0x4B});

class ProtocolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The field list of type 2 is mirrored by the zero count in
        // UnsetFieldsTravelAsZeroAndEmpty and by the names table in
        // FieldsKeepDescriptionsAndTypeNames; a new field has to be added there too. Registration
        // also counts on exactly three types being present at the start.
        m_protocol.addMessageTypes({
            {1, "Result", {uintField("srcMsgId"), intAsCharField("resultCode"), stringField("text")}},
            {7, "Empty", {}},
            {2,
             "AllKinds",
             {uintField("u", "an unsigned"), intField("i"), fundsField("funds"), doubleField("d"),
              stringField("s"), boolAsCharField("b"), intAsCharField("c"), passwordField("password"),
              listField<unsigned int>("ul"), listField<int>("il"), listField<long long>("fl"),
              listField<CStringUtf8>("sl"), recordListField<CTestRecord>("rl", "CTestRecordList"),
              vectorField<CTestRecord>("rv", "CTestRecords"),
              objectField<CTestRecord>("obj", "CTestRecord")}},
        });
    }

    // Takes the next id from the counter, so a test that cares about the id sets the counter
    // first. The template arguments must match the registered field types exactly, because set
    // does not convert between int and unsigned.
    std::unique_ptr<CMessage> result(std::uint32_t src, int code, const char* text)
    {
        auto m = m_protocol.createMessage(nullptr, 1);
        m->set<unsigned int>("srcMsgId", src);
        m->set<int>("resultCode", code);
        m->set("text", text);
        return m;
    }

    // The stream is local and gone when this returns, so the message has to hold its own field
    // values. Errors from reading pass straight through to the caller, where logicErrorOf picks up
    // their text.
    std::unique_ptr<CMessage> read(const std::string& body)
    {
        CMemoryInStream is(body);
        return m_protocol.readMessage(nullptr, is);
    }

    CProtocol m_protocol;
};

TEST_F(ProtocolTest, ResultWorkedExample)
{
    // The counter holds the last id given out, not the next one: 4 here makes the message number
    // 5, as in kResultBody.
    m_protocol.setMessageIdCounter(4);
    auto m = result(7, 1, "OK");
    EXPECT_EQ(m->messageId(), 5u);
    EXPECT_EQ(hex(writtenObject(*m)), hex(kResultBody));
    EXPECT_EQ(m->size(), 15u);
    EXPECT_STREQ(m->toString().c_str(),
                 "MESSAGE Result[id=5 size=15]\n  srcMsgId=[j] 7\n  resultCode=[i] 1\n  text=OK");
    EXPECT_STREQ(m->toShortString().c_str(), "MSG[t=1;id=5;size=15]");
}

TEST_F(ProtocolTest, ReadsTheWorkedExample)
{
    auto m = read(kResultBody);
    EXPECT_EQ(m->typeId(), 1);
    EXPECT_EQ(m->messageId(), 5u);
    EXPECT_EQ(m->get<unsigned int>("srcMsgId"), 7u);
    EXPECT_EQ(m->get<int>("resultCode"), 1);
    EXPECT_STREQ(m->get<CStringUtf8>("text").c_str(), "OK");
    for (const char* f : {"srcMsgId", "resultCode", "text"})
        EXPECT_TRUE(m->isSet(f));
}

TEST_F(ProtocolTest, ExtraBytesAfterTheLastFieldAreIgnored)
{
    // The two extra bytes come after a complete text, whose own length of 2 already says where it
    // ends.
    auto m = read(kResultBody + bytes({0xAA, 0xBB}));
    EXPECT_STREQ(m->get<CStringUtf8>("text").c_str(), "OK");
}

TEST_F(ProtocolTest, EveryShortBodyFailsInsteadOfKeepingStaleValues)
{
    for (std::size_t n = 0; n < kResultBody.size(); ++n)
    {
        // With 0 or 1 bytes there is no complete type id, which is reported as an unknown type.
        // From 2 bytes on type 1 is known, so a cut in the id, a number, the text length or the
        // text itself is reported as the end of the data.
        const std::string expected =
            n < 2 ? "ERROR: Trying restore from stream message of unknown type" : kErrorEndOfData;
        EXPECT_EQ(logicErrorOf([&] { read(kResultBody.substr(0, n)); }), expected) << n << " bytes";
    }
}

TEST_F(ProtocolTest, UnknownTypes)
{
    EXPECT_EQ(logicErrorOf(
                  [&] {
                      // The type bytes read low byte first as 0x8000, one above the largest id
                      // that can be registered. The bytes 0x63, 0x00 below give 99, which is in
                      // range but not registered.
                      read(bytes({0x00, 0x80, 0, 0, 0, 0}));
                  }),
              "ERROR: Trying restore from stream message of unknown type");
    EXPECT_EQ(logicErrorOf(
                  [&] {
                      read(bytes({0x63, 0x00, 0, 0, 0, 0}));
                  }),
              "ERROR: Trying restore from stream message of unknown type");
    EXPECT_EQ(logicErrorOf([&] { m_protocol.createMessage(nullptr, 99); }),
              "ERROR: Trying create message of unknown type");
    EXPECT_EQ(logicErrorOf([&] { m_protocol.createMessage(nullptr, -1); }),
              "ERROR: Trying create message of unknown type");
}

TEST_F(ProtocolTest, Registration)
{
    // The refused type must leave no trace: id 1 still leads to the first type, and the new name
    // is not found.
    EXPECT_EQ(logicErrorOf([&] { m_protocol.addMessageType(new CMessageType(1, CStringUtf8("Other"))); }),
              "ERROR: Message type already exists!!!");
    EXPECT_STREQ(m_protocol.messageType(1)->name().c_str(), "Result");
    EXPECT_EQ(m_protocol.messageType("Other"), nullptr);

    // A second type under a taken name: both stay reachable by id, the name finds the newer.
    m_protocol.addMessageType(new CMessageType(9, CStringUtf8("Result")));
    EXPECT_EQ(m_protocol.messageType("Result"), m_protocol.messageType(9));
    EXPECT_STREQ(m_protocol.messageType(1)->name().c_str(), "Result");
    // Three types from SetUp plus type 9. The refused one is not counted, and the reused name does
    // not replace type 1.
    EXPECT_EQ(m_protocol.typeCount(), 4u);

    EXPECT_EQ(logicErrorOf([&] { m_protocol.addMessageType(new CMessageType(0x8000, CStringUtf8("Big"))); }),
              "ERROR: Message type id out of range");
    // 0x7FFF is the highest id accepted. Reading it back from the bytes 0xFF, 0x7F shows that the
    // limit itself also works on the wire.
    m_protocol.addMessageType(new CMessageType(0x7FFF, CStringUtf8("Top")));
    EXPECT_EQ(read(bytes({0xFF, 0x7F, 1, 0, 0, 0}))->typeId(), 0x7FFF);
}

TEST_F(ProtocolTest, TypeWithoutFields)
{
    auto m = m_protocol.createMessage(nullptr, 7);
    // Only the header is left: two bytes of type and four of id.
    EXPECT_EQ(writtenObject(*m).size(), 6u);
    EXPECT_EQ(m->size(), 6u);
    EXPECT_STREQ(m->toString().c_str(), "MESSAGE Empty[id=1 size=6]");
}

TEST_F(ProtocolTest, MessageIdsStartAtOneAndSkipZero)
{
    EXPECT_EQ(m_protocol.createMessage(nullptr, 7)->messageId(), 1u);
    EXPECT_EQ(m_protocol.createMessage(nullptr, 7)->messageId(), 2u);
    EXPECT_EQ(m_protocol.nextMessageId(), 3u);
    // After 4294967294 comes 4294967295, the largest 32-bit value. The next step would wrap to 0,
    // which is skipped, so 1 follows.
    m_protocol.setMessageIdCounter(4294967294u);
    EXPECT_EQ(m_protocol.nextMessageId(), 4294967295u);
    EXPECT_EQ(m_protocol.nextMessageId(), 1u);
    // createMessage has to skip zero as well, not just a direct call of nextMessageId.
    m_protocol.setMessageIdCounter(4294967295u);
    EXPECT_EQ(m_protocol.createMessage(nullptr, 7)->messageId(), 1u);
}

TEST_F(ProtocolTest, MessageIdsFromTwoThreadsAreUnique)
{
    constexpr int kPerThread = 20000;
    std::vector<std::uint32_t> a, b;
    // Each thread fills a vector of its own, so the protocol's counter is the only thing they
    // share. The vectors are read only after both joins.
    auto run = [&](std::vector<std::uint32_t>& out)
    {
        out.reserve(kPerThread);
        for (int i = 0; i < kPerThread; ++i)
            out.push_back(m_protocol.nextMessageId());
    };
    std::thread t1(run, std::ref(a));
    std::thread t2(run, std::ref(b));
    t1.join();
    t2.join();
    std::set<std::uint32_t> all(a.begin(), a.end());
    all.insert(b.begin(), b.end());
    // A duplicate id would make the set smaller than 40000. With the lowest at 1 and the highest
    // at 40000 as well, no number was left out either.
    EXPECT_EQ(all.size(), 2u * kPerThread);
    EXPECT_EQ(*all.begin(), 1u);
    EXPECT_EQ(*all.rbegin(), 2u * kPerThread);
}

TEST_F(ProtocolTest, ReadWithNewIdReplacesTheWireId)
{
    m_protocol.setMessageIdCounter(41);
    CMemoryInStream is(kResultBody);
    auto m = m_protocol.readMessageWithNewId(nullptr, is);
    // The wire carries id 5, but the message takes 42, the one after 41. The field values still
    // come from the wire.
    EXPECT_EQ(m->messageId(), 42u);
    EXPECT_EQ(m->get<unsigned int>("srcMsgId"), 7u);
}

TEST_F(ProtocolTest, FieldAccessErrors)
{
    auto m = result(1, 0, "x");
    EXPECT_EQ(logicErrorOf([&] { m->field("foo"); }), "ERROR: unknown field: Result.foo");
    EXPECT_EQ(logicErrorOf([&] { m->holder<CVHolder<int>>("text"); }), "Wrong holder type:text");
    // srcMsgId is registered as unsigned, so an int is refused even though the value 1 would fit.
    EXPECT_EQ(logicErrorOf([&] { m->set<int>("srcMsgId", 1); }), "Wrong holder type:srcMsgId");
    EXPECT_EQ(m->type().fieldIndex("text"), 2);
    EXPECT_FALSE(m->type().hasField("foo"));
    // The int-as-char holder is a CVHolder<int> for its callers.
    EXPECT_EQ(m->holder<CVHolder<int>>("resultCode").value(), 0);
}

// Lookups remember the address a name came from: one buffer holding name after name, and a
// field's own name, must each find their own field (or none), however often they are asked.
TEST_F(ProtocolTest, ANameAtAnAddressThatHeldAnotherFindsItsOwnField)
{
    const CMessageType& type = *m_protocol.messageType(1);
    // Has to hold the longest name below with its terminator: resultCode needs 11 of the 16 bytes.
    char asked[16];
    const struct
    {
        // The order matters: the same buffer holds a different name from one case to the next, so
        // an answer remembered by address alone would be wrong. The near misses tex and texts
        // catch a comparison that stops at the shorter name.
        const char* name;
        int index;
    } cases[] = {{"text", 2}, {"resultCode", 1}, {"text", 2}, {"foo", -1},     {"srcMsgId", 0},
                 {"tex", -1}, {"texts", -1},     {"", -1},    {"srcMsgId", 0}, {"text", 2}};
    // Later rounds ask again after earlier answers could have been remembered, including the
    // failed ones.
    for (int round = 0; round < 3; ++round)
        for (const auto& c : cases)
        {
            std::strcpy(asked, c.name);
            EXPECT_EQ(type.findField(asked), c.index) << c.name;
            // Asks through the field's own name between two uses of the buffer, so both kinds of
            // address take turns.
            EXPECT_EQ(type.findField(type.field(2).name()), 2);
        }
    auto m = result(1, 0, "x");
    std::strcpy(asked, "text");
    EXPECT_STREQ(m->get<CStringUtf8>(asked).c_str(), "x");
    std::strcpy(asked, "foo");
    EXPECT_EQ(logicErrorOf([&] { m->field(asked); }), "ERROR: unknown field: Result.foo");
}

TEST_F(ProtocolTest, SessionShowsInTheTexts)
{
    CTestSession withSrid(5, 9), withoutSrid(5, 0);
    CMessage a(*m_protocol.messageType(7), &withSrid, 3);
    CMessage b(*m_protocol.messageType(7), &withoutSrid, 3);
    // An srid of 0 counts as none and is left out, as the second message shows. The short text
    // gives the sid but not the srid.
    EXPECT_STREQ(a.toString().c_str(), "MESSAGE Empty[id=3 sid=5 srid=9 size=6]");
    EXPECT_STREQ(b.toString().c_str(), "MESSAGE Empty[id=3 sid=5 size=6]");
    EXPECT_STREQ(a.toShortString().c_str(), "MSG[t=7;id=3;size=6;sid=5]");
}

TEST_F(ProtocolTest, UnsetFieldsTravelAsZeroAndEmpty)
{
    auto m = m_protocol.createMessage(nullptr, 2);
    const std::string wire = writtenObject(*m);
    EXPECT_EQ(wire.size(), m->size());
    // u, i, funds, d, s, b, c, password, 6 empty lists, an empty record.
    std::string expected = bytes({0x02, 0x00, 0x01, 0x00, 0x00, 0x00});
    // The fields take 4 + 4 + 1 + 8 + 2 + 1 + 1 + 2 = 23 bytes, the six lists two bytes each, and
    // the record six, which makes 41 zero bytes after the header. A zero funds value needs just
    // one byte.
    expected += std::string(4 + 4 + 1 + 8 + 2 + 1 + 1 + 2 + 6 * 2 + 6, '\0');
    EXPECT_EQ(hex(wire), hex(expected));
    EXPECT_FALSE(m->isSet("u"));
    // A list counts as set even when nothing was appended to it, unlike a plain field such as u.
    EXPECT_TRUE(m->isSet("ul"));
}

TEST_F(ProtocolTest, AllKindsRoundTripAndClone)
{
    auto m = m_protocol.createMessage(nullptr, 2);
    // Above 2147483647, so it would come back negative if it were handled as a signed 32-bit
    // number.
    m->set<unsigned int>("u", 4000000000u);
    m->set<int>("i", -7);
    m->set<long long>("funds", -123456789012LL);
    m->set<double>("d", 2.25);
    m->set("s", "text");
    m->set<bool>("b", true);
    // Travels in a single byte, so the sign has to survive being narrowed and widened again;
    // comparing the two dumps would show a change.
    m->set<int>("c", -3);
    m->set("password", "hunter22");
    m->append<unsigned int>("ul", 4);
    m->append<int>("il", -4);
    m->append<long long>("fl", 1LL << 40);
    m->append<CStringUtf8>("sl", CStringUtf8("a"));
    m->append("rl", CTestRecord(1, "seat"));
    m->append("rv", CTestRecord(2, "rv"));
    m->set("obj", CTestRecord(3, "obj"));

    const std::string wire = writtenObject(*m);
    EXPECT_EQ(wire.size(), m->size());
    auto back = read(wire);
    EXPECT_EQ(writtenObject(*back), wire);
    EXPECT_EQ(back->toString(), m->toString());
    EXPECT_EQ(back->get<CTestRecord>("obj"), CTestRecord(3, "obj"));
    EXPECT_EQ(back->elements<CTestRecord>("rv").at(0), CTestRecord(2, "rv"));
    EXPECT_EQ(back->get<CStringUtf8>("password"), CStringUtf8("hunter22"));

    auto copy = m->clone();
    // A clone keeps the id of its source instead of drawing a new one from the counter.
    EXPECT_EQ(copy->messageId(), m->messageId());
    EXPECT_EQ(writtenObject(*copy), wire);
    for (std::size_t i = 0; i < copy->fieldCount(); ++i)
        EXPECT_TRUE(copy->fieldAt(i).isSet()) << copy->type().field(i).name();

    // The password never shows in clear in the dump.
    const CStringUtf8 dump = m->toString();
    EXPECT_EQ(std::string(dump.c_str()).find("hunter22"), std::string::npos);
    // The mask keeps the first letter and the length: eight characters become h and seven stars.
    // Only the dump is masked; the written bytes and get still give the full value.
    EXPECT_NE(std::string(dump.c_str()).find("password=h*******"), std::string::npos);
}

TEST_F(ProtocolTest, FieldsKeepDescriptionsAndTypeNames)
{
    const CMessageType* t = m_protocol.messageType(2);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->field(0).description(), "an unsigned");
    EXPECT_STREQ(t->field(1).description(), "");
    const char* names[] = {"uint",      "int",        "Funds",           "double",       "string",
                           "bool",      "int",        "PasswordString",  "UIntList",     "IntList",
                           "FundsList", "StringList", "CTestRecordList", "CTestRecords", "CTestRecord"};
    // This must stop the test on a mismatch, because the loop below indexes names by the field
    // count.
    ASSERT_EQ(t->fieldCount(), std::size(names));
    for (std::size_t i = 0; i < t->fieldCount(); ++i)
        EXPECT_STREQ(t->field(i).typeName(), names[i]);
}

} // namespace
