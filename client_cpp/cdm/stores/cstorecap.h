#pragma once

#include <cstddef>
#include <cstdint>

namespace Poker::cdm
{

// The most entries a store keeps of what servers announce. A store at its cap takes no new
// id: the refusal is logged (the first one after the store filled, then every 1000th, so a
// flood does not flood the log) and counted; entries already kept change as before.
class CStoreCap
{
public:
    CStoreCap(const char* what, size_t limit);

    size_t limit() const { return m_limit; }
    void setLimit(size_t limit) { m_limit = limit; }
    // True when a store that holds `size` entries may add the entry `id`.
    bool admits(size_t size, uint32_t id);
    size_t refusals() const { return m_refusals; }

private:
    const char* m_what;
    size_t m_limit;
    size_t m_refusals = 0;
    size_t m_sinceFull = 0;
};

} // namespace Poker::cdm
