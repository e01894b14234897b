#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

namespace localroom
{

// The room's chance: shuffles and bot choices draw from it, so a seed replays a session.
class IRandomSource
{
public:
    virtual ~IRandomSource() = default;
    // A value in [0, bound); bound 0 gives 0.
    virtual std::uint32_t below(std::uint32_t bound) = 0;
};

// Deterministic for a seed. Fixed at a value, every draw gives that value (or the largest below
// the bound): bots then act the same whatever the order in which the tables are served.
class CSeededRandom : public IRandomSource
{
public:
    explicit CSeededRandom(std::uint64_t seed) : m_engine(seed) {}
    void fixAt(std::int64_t value) { m_fixed = value; }
    std::uint32_t below(std::uint32_t bound) override
    {
        if (bound == 0)
            return 0;
        if (m_fixed >= 0)
            return static_cast<std::uint32_t>(std::min<std::int64_t>(m_fixed, bound - 1));
        return static_cast<std::uint32_t>(
            std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(m_engine));
    }

private:
    std::mt19937_64 m_engine;
    std::int64_t m_fixed = -1; // < 0: drawn from the engine
};

} // namespace localroom
