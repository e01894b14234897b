#pragma once

#include "wirehelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker::test
{

inline std::string longText(std::size_t bytes, char fill = 'x')
{
    return std::string(bytes, fill);
}

template <class R> std::string bytesOf(const R& record)
{
    std::ostringstream out;
    record.write(out);
    return out.str();
}

// size() equals the bytes written, reading them back uses them all and gives an equal
// record that writes the same bytes.
template <class R> void expectRoundTrip(const R& record)
{
    const std::string bytes = bytesOf(record);
    EXPECT_EQ(record.size(), bytes.size());
    R back;
    EXPECT_EQ(readInto(back, bytes), 0u);
    EXPECT_TRUE(back == record) << "wrote " << record.toString() << "\nread  " << back.toString();
    EXPECT_EQ(toHex(bytesOf(back)), toHex(bytes));
}

// Reading the bytes cut short fails and leaves the record as it was.
template <class R> void expectTruncatedReadKeepsRecord(const R& source, const R& target)
{
    const std::string bytes = bytesOf(source);
    for (std::size_t cut : {std::size_t{0}, bytes.size() / 3, bytes.size() / 2, bytes.size() - 1})
    {
        R record = target;
        std::istringstream in(bytes.substr(0, cut));
        EXPECT_ANY_THROW(record.read(in)) << "cut at " << cut;
        EXPECT_TRUE(record == target) << "cut at " << cut;
    }
}

inline bool contains(const lum::base::CStringUtf8& text, const std::string& part)
{
    return std::string(text.c_str()).find(part) != std::string::npos;
}

} // namespace Poker::test
