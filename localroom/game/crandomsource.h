#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace localroom
{

// The room's chance: shuffles, bot choices and casino results draw from it.
class IRandomSource
{
public:
    virtual ~IRandomSource() = default;
    // A value in [0, bound), every value equally likely; bound 0 gives 0.
    virtual std::uint32_t below(std::uint32_t bound) = 0;
};

// Deterministic for a seed, for tests and replays. Fixed at a value, every draw gives that value
// (or the largest below the bound): bots then act the same whatever the order in which the tables
// are served.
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

// Drawn from OpenSSL's generator, which the operating system seeds (and reseeds): no draw tells
// anything of the ones before or after. Bounded draws reject the words above the last whole
// multiple of the bound, so no value is favoured. Throws std::runtime_error when the generator fails.
class CSecureRandom : public IRandomSource
{
public:
    std::uint32_t below(std::uint32_t bound) override;

private:
    std::uint32_t word();

    std::array<std::uint32_t, 256> m_buffer{};
    std::size_t m_next = 256; // m_buffer used up to here
};

// How a room draws its chance: securely unless a seed or a fixed value asks for a replay.
struct CChanceSettings
{
    std::optional<std::uint64_t> seed;
    std::int64_t fixed = -1; // >= 0: every draw gives this value (or the largest below its bound)

    bool secure() const { return !seed && fixed < 0; }
    // What the room's log says at start: "secure", "seeded S" or "fixed N".
    std::string describe() const;
    // A source for one use of the room's chance; a seeded one starts from the seed mixed with the
    // salt, so that two uses of one seed draw apart from each other.
    std::unique_ptr<IRandomSource> make(std::uint64_t salt = 0) const;
};

} // namespace localroom
