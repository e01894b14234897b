/*
 * Draws evenly spread numbers from OpenSSL's generator, fetched a buffer at a time, and builds the
 * random source that the chance settings ask for.
 */
#include "crandomsource.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace localroom
{

std::uint32_t CSecureRandom::word()
{
    // m_next starts at the buffer's end, so the first draw fills it.
    if (m_next == m_buffer.size())
    {
        if (RAND_bytes(reinterpret_cast<unsigned char*>(m_buffer.data()),
                       static_cast<int>(sizeof(m_buffer))) != 1)
            throw std::runtime_error("the secure random generator failed");
        m_next = 0;
    }
    const std::uint32_t value = m_buffer[m_next];
    // A word drawn is not kept.
    m_buffer[m_next++] = 0;
    return value;
}

std::uint32_t CSecureRandom::below(std::uint32_t bound)
{
    if (bound == 0)
        return 0;
    // 2^32 mod bound: the words under it would make the low values more likely.
    const std::uint32_t skip = static_cast<std::uint32_t>(-bound) % bound;
    // For bound 6, skip is 4: words 0 to 3 are drawn again, which leaves a whole multiple of 6.
    std::uint32_t value = word();
    while (value < skip)
        value = word();
    return value % bound;
}

std::string CChanceSettings::describe() const
{
    if (fixed >= 0)
        return "fixed " + std::to_string(fixed);
    if (seed)
        return "seeded " + std::to_string(*seed);
    return "secure";
}

std::unique_ptr<IRandomSource> CChanceSettings::make(std::uint64_t salt) const
{
    if (secure())
        return std::make_unique<CSecureRandom>();
    // With only a fixed value set, the engine's seed does not matter, as no draw reaches it.
    auto seeded = std::make_unique<CSeededRandom>(seed.value_or(1) ^ salt);
    seeded->fixAt(fixed);
    return seeded;
}

} // namespace localroom
