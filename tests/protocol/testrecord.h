/*
 * Gives tests a small serializable value whose write, read and size go through the shared int and
 * string serializers. Number comes before text in both directions, so the three methods have to
 * change together. A record of 5 and "ab" is 05 00 00 00 02 00 61 62, eight bytes.
 */
#pragma once

#include "serializer/cserializer.h"

namespace ptest
{

// A small record as the protocol carries them: an int and a text.
class CTestRecord : public Poker::ISerializable
{
public:
    CTestRecord() = default;
    CTestRecord(int number, const char* text) : m_number(number), m_text(text) {}

    void write(std::ostream& os) const override
    {
        Poker::sharedSerializer<Poker::CSerializer<int>>.write(os, m_number);
        Poker::sharedSerializer<Poker::CSerializer<lum::base::CStringUtf8>>.write(os, m_text);
    }
    void read(std::istream& is) override
    {
        Poker::sharedSerializer<Poker::CSerializer<int>>.read(is, m_number);
        Poker::sharedSerializer<Poker::CSerializer<lum::base::CStringUtf8>>.read(is, m_text);
    }
    std::uint64_t size() const override
    {
        // The 4 is the fixed width of the int; the string part adds its own length prefix.
        return 4 + Poker::sharedSerializer<Poker::CSerializer<lum::base::CStringUtf8>>.size(m_text);
    }
    lum::base::CStringUtf8 toString() const override
    {
        lum::base::CStringUtf8 s("rec(");
        s += lum::base::CStringUtf8::fromInt32(m_number);
        s += ",";
        s += m_text;
        s += ")";
        return s;
    }

    bool operator==(const CTestRecord& o) const { return m_number == o.m_number && m_text == o.m_text; }

    int m_number = 0;
    lum::base::CStringUtf8 m_text;
};

} // namespace ptest
