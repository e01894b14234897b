// The byte-cursor paths of messages against the stream paths: the same bytes written, the same
// messages or the same failures read, one allocation per message, reads bounded by the frame.
// Replaces operator new to count allocations, so it is a program of its own.

#include "allocationhook.h"
#include "testutil.h"

#include "catalogue/catalogue.h"
#include "serializer/cbytecursor.h"
#include "serializer/cmemorystream.h"
#include "serializer/cprotocol.h"
#include "serializer/cserializer.h"
#include "serializer/streamio.h"

#include "lum/base/eexception.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using namespace Poker;
using lum::base::CStringUtf8;
using ptest::bytes;
using ptest::logicErrorOf;

// Built on first use and kept until the program ends. Building it allocates, so a test that
// measures the heap has to call this before it takes its starting figure.
CProtocol& catalogueProtocol()
{
    static CProtocol* protocol = []
    {
        auto* p = new CProtocol();
        catalogue::registerCatalogue(*p);
        return p;
    }();
    return *protocol;
}

// Probes the whole id range, both ends included, so the ids come out in ascending order and a
// newly registered type is tested without a change here.
std::vector<int> catalogueIds()
{
    std::vector<int> ids;
    for (int id = 0; id <= CProtocol::kMaxTypeId; ++id)
        if (catalogueProtocol().messageType(id) != nullptr)
            ids.push_back(id);
    return ids;
}

// Plain values and lists get values that differ per field; records stay as made.
void fill(CMessage& m)
{
    for (std::size_t i = 0; i < m.fieldCount(); ++i)
    {
        // The field's index drives its value. Field 0 gets -1 as an int and an empty text, field 5
        // gets 105 as an int and 35 times 'f' as a text (5 * 7 % 40 = 35), so two fields read in
        // the wrong order tend to show.
        CHolder& h = m.fieldAt(i);
        const auto n = static_cast<int>(i);
        if (auto* u = dynamic_cast<CVHolder<unsigned int>*>(&h))
            u->set(0x01020304u * static_cast<unsigned>(n + 1));
        else if (auto* v = dynamic_cast<CVHolder<int>*>(&h))
            v->set(n % 2 == 0 ? -n - 1 : n + 100);
        else if (auto* f = dynamic_cast<CVHolder<long long>*>(&h))
            f->set((n % 2 == 0 ? -1 : 1) * (31LL << (n % 40)));
        else if (auto* d = dynamic_cast<CVHolder<double>*>(&h))
            d->set(n * 1.25);
        else if (auto* b = dynamic_cast<CVHolder<bool>*>(&h))
            b->set(n % 2 == 1);
        else if (auto* s = dynamic_cast<CVHolder<CStringUtf8>*>(&h))
            s->set(CStringUtf8(
                std::string(static_cast<std::size_t>(n * 7 % 40), 'a' + static_cast<char>(n % 26))));
        else if (auto* ul = dynamic_cast<CVecHolderBase<unsigned int>*>(&h))
            for (unsigned k = 0; k < 3; ++k)
                ul->append(k * 1000u + 7u);
        else if (auto* il = dynamic_cast<CVecHolderBase<int>*>(&h))
            il->append(-5), il->append(70000);
        else if (auto* fl = dynamic_cast<CVecHolderBase<long long>*>(&h))
            fl->append(-40), fl->append(1LL << 40);
        else if (auto* sl = dynamic_cast<CVecHolderBase<CStringUtf8>*>(&h))
            sl->append(CStringUtf8("one")), sl->append(CStringUtf8(""));
    }
}

// The stream path's bytes, which the tests use as the reference for the cursor path.
std::string streamBytes(const CMessage& m)
{
    std::string out;
    CStringOutStream os(out);
    m.write(os);
    return out;
}

std::string cursorBytes(const CMessage& m)
{
    // The string starts with text in it to show that writeTo() appends and leaves what is there
    // alone. The four bytes are cut off again before the return.
    std::string out = "head";
    m.writeTo(out);
    EXPECT_EQ(out.substr(0, 4), "head");
    return out.substr(4);
}

// What reading a body gives: the bytes of the message read, or the failure's class and text.
std::string outcomeOf(bool cursor, const std::string& body)
{
    try
    {
        std::unique_ptr<CMessage> m;
        if (cursor)
            m = catalogueProtocol().readMessage(nullptr, body.data(), body.size());
        else
        {
            CMemoryInStream is(body);
            m = catalogueProtocol().readMessage(nullptr, is);
        }
        // One character per field, so two reads that give equal bytes but disagree on which fields
        // are set still compare unequal.
        std::string set;
        for (std::size_t i = 0; i < m->fieldCount(); ++i)
            set += m->fieldAt(i).isSet() ? '1' : '0';
        // Both readers' messages are written by the same stream path, so a difference between two
        // outcomes comes from the reading.
        return "read " + streamBytes(*m) + " set " + set;
    }
    catch (const std::exception& e)
    {
        // The class name is part of the result, so the same text thrown as another exception type
        // counts as a difference.
        return std::string("failed ") + typeid(e).name() + " " + e.what();
    }
}

TEST(ByteCursor, EveryCatalogueTypeWritesAndReadsTheSameBytes)
{
    for (int id : catalogueIds())
    {
        auto m = catalogueProtocol().createMessage(nullptr, id);
        fill(*m);
        const std::string body = streamBytes(*m);
        // size() is worked out apart from the writing, so it is held against the bytes really
        // written.
        ASSERT_EQ(body.size(), m->size()) << m->type().name();
        ASSERT_EQ(cursorBytes(*m), body) << m->type().name();
        // A complete body sets each field, so a type with three fields must end in " set 111".
        const std::string allSet = " set " + std::string(m->fieldCount(), '1');
        ASSERT_EQ(outcomeOf(true, body), "read " + body + allSet) << m->type().name();
        ASSERT_EQ(outcomeOf(false, body), "read " + body + allSet) << m->type().name();
    }
}

// Cut and damaged bodies of every type, and random bodies: the cursor reader reads what the
// stream reader reads and fails where it fails, with the same error.
TEST(ByteCursor, DamagedBodiesReadAsTheStreamReaderReadsThem)
{
    // A fixed seed makes a failing body come up again on the next run.
    std::mt19937 random(4711u);
    long compared = 0;
    for (int id : catalogueIds())
    {
        auto m = catalogueProtocol().createMessage(nullptr, id);
        fill(*m);
        const std::string body = streamBytes(*m);
        std::vector<std::string> bodies;
        // The step grows with the length: cuts at 0 to 8 go one by one, then 10, 12, 14, 16, 19
        // and so on. Short bodies are covered closely while long ones stay cheap, and the whole
        // body is left out.
        for (std::size_t cut = 0; cut < body.size(); cut += 1 + cut / 8)
            bodies.push_back(body.substr(0, cut));
        // A body of two bytes has nothing after its type id to damage, and the modulus below would
        // be zero.
        for (int k = 0; k < 8 && body.size() > 2; ++k)
        {
            std::string damaged = body;
            // The first two bytes are the type id and stay, so the damage hits this type's own
            // content instead of turning the body into one of another type.
            damaged[2 + random() % (damaged.size() - 2)] = static_cast<char>(random());
            bodies.push_back(damaged);
        }
        for (int k = 0; k < 6; ++k)
        {
            std::string noise = body.substr(0, 2);
            const std::size_t length = random() % 64;
            // About three bytes in four are 0, 1 or 2. Counts and lengths made of them are often
            // small enough for the reader to get past them and reach later fields.
            for (std::size_t i = 0; i < length; ++i)
                noise.push_back(static_cast<char>(random() % 4 == 0 ? random() : random() % 3));
            bodies.push_back(noise);
        }
        for (const std::string& b : bodies)
        {
            ASSERT_EQ(outcomeOf(true, b), outcomeOf(false, b))
                << m->type().name() << " " << ptest::hex(b.substr(0, 48));
            ++compared;
        }
    }
    // Keeps the test from passing on a nearly empty catalogue.
    EXPECT_GT(compared, 5000);
}

// A count or text length that the frame cannot back fails before anything is sized by it.
TEST(ByteCursor, ShortBodiesAnnouncingLargeContentStayWithinTheLimit)
{
    constexpr long long kPeakLimit = 64 * 1024;
    // The first filler is the word 0x2710, a count of 10,000. The second is a length in two words:
    // 0x8480 has its top bit set as the mark of the long form and gives 0x0480 = 1,152, and 0x003D
    // gives 61 * 32,768 = 1,998,848, together 2,000,000.
    const std::string fillers[] = {bytes({0x10, 0x27}), bytes({0x80, 0x84, 0x3D, 0x00}), bytes({0xFF})};
    for (int id : catalogueIds())
        for (const std::string& filler : fillers)
        {
            // The type id with its low byte first, then a four-byte 1, so the filler starts where
            // the type's own fields do.
            std::string body = bytes({id & 0xFF, id >> 8, 1, 0, 0, 0});
            while (body.size() < 16)
                body += filler;
            const long long before = g_live.load();
            // The peak is set back to the present live figure, so the difference below is what
            // this one read added. The body is built before that and does not count.
            g_peak.store(before);
            // The outcome is dropped because some types may read such a body well; only the memory
            // matters here.
            outcomeOf(true, body);
            EXPECT_LT(g_peak.load() - before, kPeakLimit)
                << catalogueProtocol().messageType(id)->name() << " " << ptest::hex(body);
        }
}

// Small types with known fields for the tests below. Login and Other share the names "login" and
// "flags" at different positions, and Numbers has neither text nor list, which keeps its
// allocation counts exact.
CProtocol& smallProtocol()
{
    static CProtocol* protocol = []
    {
        auto* p = new CProtocol();
        p->addMessageTypes({
            {1,
             "Login",
             {stringField("login"), passwordField("password"), intAsCharField("tfaType"), uintField("flags"),
              listField<unsigned int>("tables"), fundsField("amount")}},
            {2, "Other", {uintField("flags"), stringField("login")}},
            {3, "Numbers", {uintField("a"), intField("b"), boolAsCharField("c"), fundsField("d")}},
        });
        return p;
    }();
    return *protocol;
}

TEST(MessageAllocations, OneForMakingOneForReading)
{
    // Fetched before the first count is taken, since building the protocol allocates too.
    CProtocol& protocol = smallProtocol();
    long long before = g_count.load();
    auto m = protocol.createMessage(nullptr, 3);
    EXPECT_EQ(g_count.load() - before, 1);
    m->set<unsigned int>("a", 7);
    m->set<long long>("d", -123456789);
    std::string body;
    // Room made up front keeps the string's own growth out of the count, so writeTo() has to
    // manage with none.
    body.reserve(256);
    before = g_count.load();
    m->writeTo(body);
    EXPECT_EQ(g_count.load() - before, 0);
    before = g_count.load();
    auto read = protocol.readMessage(nullptr, body.data(), body.size());
    EXPECT_EQ(g_count.load() - before, 1);
    EXPECT_EQ(read->get<long long>("d"), -123456789);
    before = g_count.load();
    // Reading into a message that exists already has to reuse its storage.
    protocol.readMessageInto(*read, body.data(), body.size());
    EXPECT_EQ(g_count.load() - before, 0);
}

// A text field's text outgrowing the inline buffer is freed with its message, whatever kind
// of text field it is, and however the message was made.
TEST(MessageAllocations, LongTextsAreFreedWithTheirMessage)
{
    CProtocol& protocol = smallProtocol();
    const std::string longText(40, 'L');
    // Taken after the protocol and the long text exist, so what is live beyond this figure belongs
    // to the block below.
    const long long before = g_live.load();
    {
        auto m = protocol.createMessage(nullptr, 1);
        m->set("login", longText.c_str());
        m->set("password", CStringUtf8(longText.c_str()));
        auto copy = m->clone();
        EXPECT_EQ(copy->get<CStringUtf8>("password"), longText.c_str());
        // Replaces a long text after the clone was made. The old buffer must be given up, and the
        // copy must keep a text of its own, which the read further down confirms.
        m->set("login", "short again");
        std::string body;
        copy->writeTo(body);
        auto read = protocol.readMessage(nullptr, body.data(), body.size());
        EXPECT_EQ(read->get<CStringUtf8>("login"), longText.c_str());
    }
    // Compared after the block, when the messages, the clone and the body are gone. A buffer that
    // was not freed leaves the figure higher.
    EXPECT_EQ(g_live.load(), before);
}

// Field names of every type resolve to the first field of the name; others to none.
TEST(FieldNames, EveryNameFindsItsFirstField)
{
    for (int id : catalogueIds())
    {
        const CMessageType& type = *catalogueProtocol().messageType(id);
        for (std::size_t i = 0; i < type.fieldCount(); ++i)
        {
            const std::string name = type.field(i).name();
            int first = static_cast<int>(i);
            for (std::size_t j = 0; j < i; ++j)
                if (name == type.field(j).name())
                    first = static_cast<int>(j);
            EXPECT_EQ(type.findField(name.c_str()), first) << type.name() << "." << name;
            // Near misses of a real name: "flags" gives "flagsx", "flag" and "xflags".
            for (const std::string& other : {name + "x", name.substr(0, name.size() - 1), "x" + name})
            {
                // A near miss can itself be the name of another field, so the expected index comes
                // from a plain scan instead of being taken as -1.
                int expected = -1;
                for (std::size_t j = 0; j < type.fieldCount() && expected < 0; ++j)
                    if (other == type.field(j).name())
                        expected = static_cast<int>(j);
                EXPECT_EQ(type.findField(other.c_str()), expected) << type.name() << "." << other;
            }
        }
        EXPECT_EQ(type.findField(""), -1);
        EXPECT_EQ(type.findField(nullptr), -1);
    }
    // A field's own name that an earlier field has at another address finds the earlier one.
    static const char kFirst[] = "same";
    // A separate array guarantees an address of its own, which two equal string literals do not;
    // the assertion below makes sure of it.
    static const char kSecond[] = "same";
    // Points into the storage of the name before it, so a lookup that went by address alone could
    // mix the two up.
    static const char* const kThird = kSecond + 2; // "me"
    CProtocol protocol;
    protocol.addMessageTypes(
        {{1, "Twice", {uintField("a"), uintField(kFirst), uintField(kSecond), uintField(kThird)}}});
    const CMessageType& twice = *protocol.messageType(1);
    ASSERT_NE(static_cast<const void*>(kFirst), static_cast<const void*>(kSecond));
    EXPECT_EQ(twice.findField(twice.field(1).name()), 1);
    EXPECT_EQ(twice.findField(twice.field(2).name()), 1);
    EXPECT_EQ(twice.findField(twice.field(3).name()), 3);
    EXPECT_EQ(twice.findField("me"), 3);
    // Where findField() answers -1, fieldIndex() reports an error that names both the type and the
    // field.
    EXPECT_EQ(logicErrorOf([] { smallProtocol().messageType(1)->fieldIndex("logins"); }),
              "ERROR: unknown field: Login.logins");
}

TEST(TypedAccess, HoldersAreToldByTheirValueType)
{
    CProtocol& protocol = smallProtocol();
    auto m = protocol.createMessage(nullptr, 1);
    const CMessageType& type = m->type();
    // One access and the error text it must give; an empty text means that the access must
    // succeed.
    struct SCase
    {
        const char* name;
        std::function<void()> access;
        std::string error;
    };
    // The cases run in order on one message, and the values they leave are checked after the loop.
    // The handle of another type is made for "flags", which is an unsigned field in both types but
    // at index 0 in one and 3 in the other, so only a check of the owning type can reject it.
    const SCase cases[] = {
        {"int as char as int", [&] { m->set<int>("tfaType", -2); }, ""},
        {"password as text", [&] { m->set("password", "pw"); }, ""},
        {"int as char as unsigned", [&] { m->set<unsigned int>("tfaType", 2); }, "Wrong holder type:tfaType"},
        {"text as funds", [&] { m->get<long long>("login"); }, "Wrong holder type:login"},
        {"list as number", [&] { m->get<unsigned int>("tables"); }, "Wrong holder type:tables"},
        {"list elements", [&] { m->append<unsigned int>("tables", 5u); }, ""},
        {"list of another type", [&] { m->append<int>("tables", 5); }, "Wrong holder type:tables"},
        {"handle", [&] { m->set(CMessage::handle<long long>(type, "amount"), -70LL); }, ""},
        {"handle of a wrong type", [&] { CMessage::handle<int>(type, "amount"); },
         "Wrong holder type:amount"},
        {"handle of no field", [&] { CMessage::handle<int>(type, "none"); },
         "ERROR: unknown field: Login.none"},
        {"handle of another type",
         [&] { m->set(CMessage::handle<unsigned int>(*protocol.messageType(2), "flags"), 1u); },
         "ERROR: field handle of another message type"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(logicErrorOf(c.access), c.error) << c.name;
    // Still -2, so the refused unsigned write of 2 left the field alone.
    EXPECT_EQ(m->get<int>("tfaType"), -2);
    EXPECT_EQ(m->get(CMessage::handle<int>(type, "tfaType")), -2);
    EXPECT_EQ(m->get<long long>("amount"), -70);
    EXPECT_EQ(m->get<CStringUtf8>("password"), CStringUtf8("pw"));
}

// Reading over one message gives what a fresh read gives, also when a list gets shorter.
TEST(MessageReuse, ReadingOverAMessageEqualsAFreshRead)
{
    CProtocol& protocol = smallProtocol();
    auto make = [&](const char* login, std::vector<unsigned> tables)
    {
        auto m = protocol.createMessage(nullptr, 1);
        m->set("login", login);
        for (unsigned t : tables)
            m->append<unsigned int>("tables", t);
        std::string body;
        m->writeTo(body);
        return body;
    };
    const std::string first = make("a rather long login name", {1, 2, 3, 4});
    const std::string second = make("b", {9});
    auto reused = protocol.createMessage(nullptr, 1);
    // Long, short, then long again: the second body must drop three of four tables and most of the
    // login, and the third must grow back.
    for (const std::string& body : {first, second, first})
    {
        protocol.readMessageInto(*reused, body.data(), body.size());
        // Writing the message out again would show a table or a piece of text left over from the
        // body before.
        EXPECT_EQ(cursorBytes(*reused), body);
    }
    std::string other;
    protocol.createMessage(nullptr, 2)->writeTo(other);
    EXPECT_EQ(logicErrorOf([&] { protocol.readMessageInto(*reused, other.data(), other.size()); }),
              "ERROR: Message body of another type");
    // The id is 0x55, which this protocol does not have.
    const std::string unknown = bytes({0x55, 0x00, 0, 0, 0, 0});
    EXPECT_EQ(logicErrorOf([&] { protocol.readMessageInto(*reused, unknown.data(), unknown.size()); }),
              "ERROR: Trying restore from stream message of unknown type");
    // A length of 1 cuts the body inside its two-byte type id, which is reported like an unknown
    // type.
    EXPECT_EQ(logicErrorOf([&] { protocol.readMessage(nullptr, unknown.data(), 1); }),
              "ERROR: Trying restore from stream message of unknown type");
}

TEST(ByteWriter, GrowsAStringAndStopsAtAFixedEnd)
{
    std::string target = "prefix";
    {
        // The writer lives in a block of its own because the string is sure to hold all the bytes
        // only after finish() or the writer's end.
        CByteWriter out(target);
        for (int i = 0; i < 20000; ++i)
        {
            out.put(&i, sizeof(i));
            if (i % 1000 == 0)
                writeRaw(out.stream(), "s", 1); // the stream writes in line with the cursor
        }
    }
    // The prefix, 20,000 ints of four bytes, and one 's' for each of i = 0, 1000, up to 19000:
    // 80,026 bytes.
    ASSERT_EQ(target.size(), 6u + 20000u * 4u + 20u);
    EXPECT_EQ(target.substr(0, 6), "prefix");
    int last = 0;
    std::memcpy(&last, target.data() + target.size() - 4, 4);
    EXPECT_EQ(last, 19999);
    // The int 0 takes offsets 6 to 9, so the first byte sent through the stream has to stand at
    // 10.
    EXPECT_EQ(target[6 + 4], 's');

    char area[8];
    CByteWriter fixed(area, sizeof(area));
    fixed.put("12345678", 8);
    // Filling the area to its last byte is no overflow; only the ninth byte is.
    EXPECT_FALSE(fixed.overflowed());
    EXPECT_EQ(logicErrorOf([&] { fixed.putByte(1); }), kErrorWriteFailed);
    EXPECT_TRUE(fixed.overflowed());
    EXPECT_EQ(fixed.written(), 8u);
    // Once the cursor has overflowed, its stream must refuse bytes as well.
    EXPECT_EQ(logicErrorOf([&] { writeRaw(fixed.stream(), "x", 1); }), kErrorWriteFailed);
}

// Bodies of every size around where a string target stops taking bytes in the writer and is
// written in place, in pieces of several sizes, some through the stream (asked for again, or
// kept from its first use, writing raw, through write() and by the character), and bytes
// written after finish().
TEST(ByteWriter, EverySizeOfBodyEndsUpInTheStringInOrder)
{
    // The totals lie just below, on and just above 256 and 512. A total of 0 skips the loop and
    // checks finish() on an empty body.
    for (std::size_t total : {0, 1, 200, 255, 256, 257, 300, 511, 512, 513, 1500})
        for (std::size_t piece : {1, 7, 64, 300})
        {
            std::string expected = "prefix";
            std::string target = expected;
            {
                CByteWriter out(target);
                // Taken before the first byte is written, so the reference has to stay usable
                // however the writer stores its bytes later.
                std::ostream& kept = out.stream();
                std::string chunk;
                for (std::size_t done = 0, round = 0; done < total; done += chunk.size(), ++round)
                {
                    chunk.clear();
                    // Each character depends on its position in the whole body, so a piece in the
                    // wrong place shows. The last piece may be shorter: 200 in pieces of 64 makes
                    // 64, 64, 64 and 8.
                    for (std::size_t i = done; i < std::min(total, done + piece); ++i)
                        chunk += static_cast<char>('a' + i % 26);
                    // Rounds 0 and 2 go through the cursor and the others through the stream, so
                    // the two alternate at first and then the stream is used three times running.
                    switch (round % 6)
                    {
                    case 1:
                        writeRaw(out.stream(), chunk.data(), chunk.size());
                        break;
                    case 3:
                        writeRaw(kept, chunk.data(), chunk.size());
                        break;
                    case 4:
                        kept.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
                        break;
                    case 5:
                        for (char c : chunk)
                            kept.put(c);
                        break;
                    default:
                        out.put(chunk.data(), chunk.size());
                    }
                    ASSERT_TRUE(kept.good());
                    expected += chunk;
                    // Counts the body alone, without the prefix, and includes what went through
                    // the stream.
                    ASSERT_EQ(out.written(), done + chunk.size());
                }
                out.finish();
                // The string has to be complete here, while the writer is still alive.
                ASSERT_EQ(target, expected) << total << " in pieces of " << piece;
                // A second finish() must add nothing, and the writer must go on taking bytes after
                // it.
                out.finish();
                out.put("tail", 4);
                writeRaw(out.stream(), "!", 1);
                expected += "tail!";
                EXPECT_EQ(out.written(), total + 5);
            }
            // Checked again after the writer is gone, when the bytes written after finish() must
            // have arrived too.
            EXPECT_EQ(target, expected) << total << " in pieces of " << piece;
        }
}

// A fixed area shared by the cursor and its stream: each continues where the other stopped, and
// the stream's write that does not fit fails with the bytes before it kept.
TEST(ByteWriter, AFixedAreaTakesTheCursorAndTheStreamInTurn)
{
    char area[8] = {};
    CByteWriter out(area, sizeof(area));
    // Fetched before the cursor writes, so the stream has to pick up the cursor's later position
    // by itself.
    std::ostream& os = out.stream();
    out.put("ab", 2);
    writeRaw(os, "cd", 2);
    EXPECT_EQ(out.written(), 4u);
    out.putByte('e');
    os.put('f');
    EXPECT_EQ(out.written(), 6u);
    // Two places are left for three bytes: 'g' and 'h' are kept and 'i' is refused.
    EXPECT_EQ(logicErrorOf([&] { writeRaw(os, "ghi", 3); }), kErrorWriteFailed);
    EXPECT_TRUE(out.overflowed());
    EXPECT_EQ(out.written(), 8u);
    // The area is full and has no terminating zero, so the length is given.
    EXPECT_EQ(std::string(area, 8), "abcdefgh");
}

TEST(ByteReader, TakesNothingPastItsEnd)
{
    const std::string data = bytes({1, 2, 3});
    CByteReader in(data.data(), data.size());
    char two[2];
    in.get(two, 2);
    // One byte is left and two are asked for. The failed read must take nothing, so that byte is
    // still there for the stream.
    EXPECT_EQ(logicErrorOf([&] { in.get(two, 2); }), kErrorEndOfData);
    EXPECT_EQ(in.remaining(), 1u);
    EXPECT_EQ(availableBytes(in.stream()), 1u);
    unsigned char byte = 0;
    readRaw(in.stream(), &byte, 1);
    EXPECT_EQ(byte, 3);
    // The stream took the last byte, and the cursor must see that it is gone.
    EXPECT_EQ(logicErrorOf([&] { in.getByte(); }), kErrorEndOfData);
}

} // namespace
