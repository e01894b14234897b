#pragma once

// Arbitrary bytes never crash a record's read: it either fails with an exception
// and keeps the record, or yields a record that writes, sizes and prints itself
// consistently.

#include "wirehelpers.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <sstream>
#include <string>

namespace Poker::test
{

// Reads runs variations of seed's bytes (bytes changed, cut or added, from a fixed
// random seed) into copies of seed.
template <class R> void checkArbitraryInput(const R& seed, unsigned runs)
{
    std::mt19937 random(12345);
    const std::string valid = Poker::test::wireOf(seed);
    for (unsigned run = 0; run < runs; ++run)
    {
        std::string bytes = valid;
        // Change, cut or insert a few bytes; an inserted byte lands anywhere, so that it shifts
        // the fields after it (a byte added at the end is never read).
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
            {
                // Drawn one after the other: the order of arguments' evaluation differs between
                // compilers, and so would the bytes.
                const auto at = static_cast<std::ptrdiff_t>(random() % (bytes.size() + 1));
                const auto byte = static_cast<char>(random());
                bytes.insert(bytes.begin() + at, byte);
                break;
            }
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

} // namespace Poker::test
