/*
 * Checks the holders that carry message fields: their bytes on the wire, their size, their text
 * form and their set flag. Descriptors create empty holders that are compared with a table, while
 * the later tests fill holders by assignment, by append or from a byte string, then write them out
 * and often read them back. Failing reads get special attention, because a holder must keep a
 * defined state when the data ends early or a count is too high.
 */
#include "testrecord.h"
#include "testutil.h"

#include "serializer/cfielddescriptors.h"

#include <memory>

using namespace Poker;
using lum::base::CStringUtf8;
using ptest::bytes;
using ptest::CTestRecord;
using ptest::hex;
using ptest::logicErrorOf;
using ptest::writtenObject;

namespace
{

using IntList = CVecHolder<int, CListSpecificSerializer<int>>;
using UIntList = CVecHolder<unsigned int, CListSpecificSerializer<unsigned int>>;
using RecordVector = CVecHolder<CTestRecord, CSerializer<ISerializable>>;

// Reads from the start of the data and does not check that all of it was used. Data that ends too
// early surfaces as the logic error the tests look for.
void readFrom(ISerializable& target, const std::string& data)
{
    CMemoryInStream is(data);
    target.read(is);
}

// ---- descriptors and new holders

struct NewHolderCase
{
    // Shared because GoogleTest copies the parameter objects; the copies then refer to one
    // descriptor.
    std::shared_ptr<CFieldDescriptor> descriptor;
    const char* typeName;
    // The exact bytes a new holder writes; their number is also the expected size().
    std::string wire;
    const char* text;
    bool set;
};

// GoogleTest finds this overload by its argument type and prints a short label such as int/4B for
// a case, not the raw bytes of the struct.
void PrintTo(const NewHolderCase& c, std::ostream* os)
{
    *os << c.typeName << "/" << c.wire.size() << "B";
}

class NewHolder : public ::testing::TestWithParam<NewHolderCase>
{
};

TEST_P(NewHolder, IsUnsetAndWritesZeroOrEmpty)
{
    const auto& c = GetParam();
    EXPECT_STREQ(c.descriptor->typeName(), c.typeName);
    EXPECT_STREQ(c.descriptor->name(), "f");
    // The caller owns what createHolder returns.
    std::unique_ptr<CHolder> holder(c.descriptor->createHolder());
    EXPECT_EQ(holder->isSet(), c.set) << "an empty vector or list counts as set";
    EXPECT_EQ(hex(writtenObject(*holder)), hex(c.wire));
    EXPECT_EQ(holder->size(), c.wire.size());
    EXPECT_STREQ(holder->toString().c_str(), c.text);

    // Built in caller storage, the same holder.
    alignas(std::max_align_t) unsigned char storage[256];
    // Has to come before the construction: a holder larger than the 256 bytes would be built past
    // the end of the storage.
    ASSERT_LE(c.descriptor->holderSize(), sizeof(storage));
    CHolder* placed = c.descriptor->constructHolder(storage);
    EXPECT_EQ(hex(writtenObject(*placed)), hex(c.wire));
    // Nothing deletes an object built in caller storage, so its destructor is called by hand.
    placed->~CHolder();
}

// An unset value still writes its zero form, so the reader needs no marker for missing fields. The
// record in the last case, for example, gives six zero bytes: four for its number and two for the
// length of its empty text.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NewHolder,
    ::testing::Values(
        NewHolderCase{std::make_shared<CValueFieldDescriptor<unsigned int>>("f", ""), "uint",
                      bytes({0, 0, 0, 0}), "[j] 0", false},
        NewHolderCase{std::make_shared<CValueFieldDescriptor<int>>("f", ""), "int", bytes({0, 0, 0, 0}),
                      "[i] 0", false},
        NewHolderCase{std::make_shared<CValueFieldDescriptor<long long>>("f", ""), "Funds", bytes({0}), "0",
                      false},
        NewHolderCase{std::make_shared<CValueFieldDescriptor<double>>("f", ""), "double",
                      bytes({0, 0, 0, 0, 0, 0, 0, 0}), "[d] 0", false},
        NewHolderCase{std::make_shared<CValueFieldDescriptor<CStringUtf8>>("f", ""), "string", bytes({0, 0}),
                      "", false},
        NewHolderCase{std::make_shared<CValueAsFieldDescriptor<bool, char>>("f", ""), "bool", bytes({0}),
                      "false", false},
        NewHolderCase{std::make_shared<CValueAsFieldDescriptor<int, char>>("f", ""), "int", bytes({0}),
                      "[i] 0", false},
        NewHolderCase{std::make_shared<CPasswordStringDescriptor>("f", ""), "PasswordString", bytes({0, 0}),
                      "", false},
        NewHolderCase{
            std::make_shared<
                CSimpleVectorFieldDescriptor<unsigned int, CListSpecificSerializer<unsigned int>>>("f", ""),
            "UIntList", bytes({0, 0}), "array[ 0 ]", true},
        NewHolderCase{
            std::make_shared<CSimpleVectorFieldDescriptor<CStringUtf8, CSerializer<CStringUtf8>>>("f", ""),
            "StringList", bytes({0, 0}), "array[ 0 ]", true},
        NewHolderCase{std::make_shared<CSimpleVectorFieldDescriptor<CTestRecord, CSerializerAsNonObject>>(
                          "f", "", "CTestRecordList"),
                      "CTestRecordList", bytes({0, 0}), "array[ 0 ]", true},
        NewHolderCase{std::make_shared<CVectorFieldDescriptor<CTestRecord>>("f", "", "CTestRecords"),
                      "CTestRecords", bytes({0, 0}), "array[ 0 ]", true},
        NewHolderCase{std::make_shared<CSelfFieldDescriptor<CTestRecord>>("f", "", "CTestRecord"),
                      "CTestRecord", bytes({0, 0, 0, 0, 0, 0}), "rec(0,)", false}));

TEST(FieldDescriptor, NullDescriptionIsTheEmptyText)
{
    CValueFieldDescriptor<int> d("f", nullptr);
    EXPECT_STREQ(d.description(), "");
}

// ---- value holders

TEST(ValueHolder, ReadSetsTheFlagAndAFailedReadKeepsValueAndFlag)
{
    // Set means that a value was read or assigned, not that it is non-empty: a string of length
    // zero sets the flag.
    CVHolder<CStringUtf8> s;
    readFrom(s, bytes({0, 0}));
    EXPECT_TRUE(s.isSet());
    EXPECT_STREQ(s.value().c_str(), "");

    CVHolder<unsigned int> u;
    u = 9;
    CVHolder<unsigned int> fresh;
    // Two of the four bytes are there. The holder must not keep a half-read number or count as
    // set.
    EXPECT_EQ(logicErrorOf([&] { readFrom(fresh, bytes({1, 2})); }), kErrorEndOfData);
    EXPECT_FALSE(fresh.isSet());
    EXPECT_EQ(fresh.value(), 0u);
    EXPECT_EQ(logicErrorOf([&] { readFrom(u, bytes({1})); }), kErrorEndOfData);
    EXPECT_EQ(u.value(), 9u);
}

// The numbers carry a tag for their type, [j] for unsigned, [i] for signed and [d] for double,
// while long long, bool and string print the bare value.
TEST(ValueHolder, TextForms)
{
    CVHolder<unsigned int> u;
    u = 7;
    CVHolder<int> i;
    i = -5;
    CVHolder<long long> f;
    f = -5;
    CVHolder<double> d;
    d = 0.5;
    CAsHolder<bool, char> b;
    b = true;
    CVHolder<CStringUtf8> s;
    s = CStringUtf8("plain secret");
    EXPECT_STREQ(u.toString().c_str(), "[j] 7");
    EXPECT_STREQ(i.toString().c_str(), "[i] -5");
    EXPECT_STREQ(f.toString().c_str(), "-5");
    EXPECT_STREQ(d.toString().c_str(), "[d] 0.5");
    EXPECT_STREQ(b.toString().c_str(), "true");
    EXPECT_STREQ(s.toString().c_str(), "plain secret");
}

TEST(AsHolder, BoolAndIntTravelAsOneByte)
{
    CAsHolder<bool, char> b;
    // Any non-zero byte may come in as true, but true goes out as 1, so a read and a write do not
    // always give the same byte back.
    readFrom(b, bytes({0x02}));
    EXPECT_TRUE(b.value());
    EXPECT_TRUE(b.isSet());
    EXPECT_EQ(hex(writtenObject(b)), "01");

    CAsHolder<int, char> i;
    // 300 is 0x12C and just its low byte 2C travels. The holder itself keeps 300 until the written
    // byte is read back as 44.
    i = 300;
    EXPECT_EQ(hex(writtenObject(i)), "2C");
    EXPECT_EQ(i.size(), 1u);
    EXPECT_STREQ(i.toString().c_str(), "[i] 300");
    readFrom(i, writtenObject(i));
    EXPECT_EQ(i.value(), 44);
    i = -1;
    EXPECT_EQ(hex(writtenObject(i)), "FF");
    // The byte is taken as signed, so FF gives -1 and not 255; values from -128 to 127 survive the
    // trip.
    readFrom(i, bytes({0xFF}));
    EXPECT_EQ(i.value(), -1);
}

struct MaskCase
{
    const char* password;
    const char* masked;
};

void PrintTo(const MaskCase& c, std::ostream* os)
{
    *os << "'" << c.password << "'";
}

class PasswordMask : public ::testing::TestWithParam<MaskCase>
{
};

// Masking concerns toString alone. The wire has the two-byte length, skipped here, and then the
// password as it was given.
TEST_P(PasswordMask, PrintsMaskedAndTravelsInClear)
{
    CPasswordStringHolder h;
    h = CStringUtf8(GetParam().password);
    EXPECT_STREQ(h.toString().c_str(), GetParam().masked);
    const std::string wire = writtenObject(h);
    EXPECT_EQ(wire.substr(2), GetParam().password);
}

// The mask counts UTF-8 characters, not bytes: three euro signs are nine bytes but still print as
// three stars, and from four characters on the first one shows, with a star for each of the
// others. The split literal keeps abcd from being read as part of the hex escape. Test names come
// from the byte length, so a new case needs a length that no other case has.
INSTANTIATE_TEST_SUITE_P(Lengths, PasswordMask,
                         ::testing::Values(MaskCase{"", ""}, MaskCase{"a", "***"}, MaskCase{"abc", "***"},
                                           MaskCase{"abcd", "a***"},
                                           MaskCase{"\xC3\xA9"
                                                    "abcd",
                                                    "\xC3\xA9****"},
                                           MaskCase{"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", "***"}),
                         [](const auto& info)
                         { return "Bytes" + std::to_string(std::string(info.param.password).size()); });

// ---- vectors and lists

TEST(VecHolder, EmptyIsTwoZeroBytesAndSet)
{
    // The two bytes are the element count, which is written even for an empty vector.
    RecordVector v;
    EXPECT_EQ(hex(writtenObject(v)), "00 00");
    EXPECT_EQ(v.size(), 2u);
    EXPECT_STREQ(v.toString().c_str(), "array[ 0 ]");
    EXPECT_TRUE(v.isSet());
}

TEST(VecHolder, ListTextHasOneLinePerElement)
{
    UIntList l;
    l.append(4);
    l.append(9);
    EXPECT_STREQ(l.toString().c_str(), "array[ 2 ]\n      [0] => [j] 4\n      [1] => [j] 9");
    EXPECT_EQ(hex(writtenObject(l)), "02 00 04 00 00 00 09 00 00 00");
    EXPECT_EQ(l.size(), 10u);
}

TEST(VecHolder, RecordsRoundTripAndPrint)
{
    RecordVector v;
    v.append(CTestRecord(1, "a"));
    v.append(CTestRecord(-2, "bc"));
    EXPECT_STREQ(v.toString().c_str(), "array[ 2 ]\n      [0] => rec(1,a)\n      [1] => rec(-2,bc)");
    const std::string wire = writtenObject(v);
    // Two for the count, seven for the first record and eight for the second make 17; size() has
    // to agree, because a message's length is checked against it.
    EXPECT_EQ(wire.size(), v.size());
    RecordVector back;
    readFrom(back, wire);
    ASSERT_EQ(back.count(), 2u);
    EXPECT_EQ(back.at(1), CTestRecord(-2, "bc"));
    EXPECT_TRUE(back.isSet());
}

// The list starts with three elements, so the cases shrink it to one, grow it to five and empty
// it. The old values must not show through: the first element becomes 7, not 10.
TEST(VecHolder, ReadResizesToTheCountAndSetsEveryElement)
{
    struct
    {
        std::string data;
        std::size_t count;
    } cases[] = {
        {bytes({1, 0, 7, 0, 0, 0}), 1},
        {bytes({5, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0}), 5},
        {bytes({0, 0}), 0},
    };
    for (const auto& c : cases)
    {
        IntList l;
        l.append(10);
        l.append(20);
        l.append(30);
        readFrom(l, c.data);
        ASSERT_EQ(l.count(), c.count);
        for (std::size_t i = 0; i < l.count(); ++i)
            EXPECT_TRUE(l.isElementSet(i));
        EXPECT_TRUE(l.isSet());
        if (c.count == 1)
        {
            EXPECT_EQ(l.at(0), 7);
        }
        if (c.count == 5)
        {
            EXPECT_EQ(l.at(4), 5);
        }
    }
}

TEST(VecHolder, CountLimitOnRead)
{
    // The count is little-endian: 10 27 is 0x2710, or 10000, the highest one accepted, and 11 27
    // below is 10001.
    std::string atLimit = bytes({0x10, 0x27});
    atLimit.append(4 * 10000, '\x01');
    IntList ok;
    readFrom(ok, atLimit);
    EXPECT_EQ(ok.count(), 10000u);

    IntList l;
    l.append(3);
    const std::string over = bytes({0x11, 0x27}) + std::string(4 * 10001, '\x01');
    EXPECT_EQ(logicErrorOf([&] { readFrom(l, over); }),
              "ERROR: The maximum length of serialized vector exceed");
    // The count is refused before the list is touched, so the old element is still there.
    ASSERT_EQ(l.count(), 1u);
    EXPECT_EQ(l.at(0), 3);
}

TEST(VecHolder, WritingMoreThanTheLimitFailsInsteadOfWrappingTheCount)
{
    IntList l;
    for (int i = 0; i < 10000; ++i)
        l.append(i);
    EXPECT_EQ(writtenObject(l).size(), 2u + 4 * 10000);
    l.append(1);
    std::string out;
    CStringOutStream os(out);
    EXPECT_EQ(logicErrorOf([&] { l.write(os); }), kErrorVectorTooLong);
    // The check comes before the first byte goes out, so a refused list leaves no count without
    // its elements in the stream.
    EXPECT_TRUE(out.empty());
}

TEST(VecHolder, ElementFailureKeepsWhatWasReachedAndCreatesNoLaterElement)
{
    // Count 3: one good record, then one whose text runs past the data.
    const std::string data = bytes({3, 0, 1, 0, 0, 0, 1, 0, 'x', 2, 0, 0, 0, 9, 0});
    {
        RecordVector v;
        EXPECT_EQ(logicErrorOf([&] { readFrom(v, data); }), kErrorEndOfData);
        // The failing element was created but stays unset, and the third was never made, so a
        // hostile or damaged count does not by itself fill the vector.
        ASSERT_EQ(v.count(), 2u);
        EXPECT_TRUE(v.isElementSet(0));
        EXPECT_EQ(v.at(0), CTestRecord(1, "x"));
        EXPECT_FALSE(v.isElementSet(1));
        EXPECT_FALSE(v.isSet());
    }
    {
        // Elements already there are read over in place; those after the failing one stay.
        RecordVector v;
        for (int i = 0; i < 4; ++i)
            v.append(CTestRecord(10 + i, "old"));
        EXPECT_EQ(logicErrorOf([&] { readFrom(v, data); }), kErrorEndOfData);
        // The vector was cut from four elements to the announced three before the failure, so the
        // fourth is gone even though the read did not succeed.
        ASSERT_EQ(v.count(), 3u);
        EXPECT_EQ(v.at(0), CTestRecord(1, "x"));
        EXPECT_EQ(v.at(2), CTestRecord(12, "old"));
        EXPECT_TRUE(v.isElementSet(2));
    }
}

TEST(VecHolder, StringListRoundTrips)
{
    CVecHolder<CStringUtf8, CSerializer<CStringUtf8>> l;
    l.append(CStringUtf8("one"));
    l.append(CStringUtf8(""));
    const std::string wire = writtenObject(l);
    // The count 2, then a length and its bytes for each string; the empty one is just its zero
    // length.
    EXPECT_EQ(hex(wire), "02 00 03 00 6F 6E 65 00 00");
    CVecHolder<CStringUtf8, CSerializer<CStringUtf8>> back;
    readFrom(back, wire);
    EXPECT_EQ(back.values(), l.values());
}

TEST(VecHolder, FundsListUsesTheCompactForm)
{
    CVecHolder<long long, CListSpecificSerializer<long long>> l;
    l.append(5);
    l.append(-32);
    // Two bytes of count and four for both amounts, where fixed eight-byte numbers would take
    // sixteen. The size depends on the values, so it cannot be worked out from the count.
    EXPECT_EQ(hex(writtenObject(l)), "02 00 05 60 01 00");
    EXPECT_EQ(l.size(), 6u);
}

// ---- object holders

TEST(SelfHolder, CarriesTheRecordAlone)
{
    CSelfHolder<CTestRecord> h;
    h.set(CTestRecord(7, "ok"));
    EXPECT_TRUE(h.isSet());
    // The record's own bytes and nothing around them: four for the number, two for the text length
    // and two for the text, with no count and no set flag. Reading is what sets the flag on the
    // other side.
    EXPECT_EQ(hex(writtenObject(h)), "07 00 00 00 02 00 6F 6B");
    EXPECT_EQ(h.size(), 8u);
    EXPECT_STREQ(h.toString().c_str(), "rec(7,ok)");
    CSelfHolder<CTestRecord> back;
    readFrom(back, writtenObject(h));
    EXPECT_TRUE(back.isSet());
    EXPECT_EQ(back.value(), h.value());
}

} // namespace
