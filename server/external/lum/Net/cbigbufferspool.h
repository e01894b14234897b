#pragma once

#include "lum/config/iinitializable.h"
#include "lum/system/crecursivemutex.h"

#include <cstddef>

namespace lum::base::net
{

// Process-wide pool of 2 MiB buffers, allocated once and reused. Free buffers are chained through
// their own first 8 bytes.
class CBigBuffersPool : public lum::base::config::IInitializable
{
public:
    static constexpr size_t bufferSize = 0x200000;
    static constexpr size_t preallocatedCount = 32;

    CBigBuffersPool();
    ~CBigBuffersPool() override;

    static CBigBuffersPool& instance();

    char* takeBuffer();
    void returnBuffer(char* buffer);
    // Deletes every free buffer; buffers in use are not touched.
    void freeAll();
    void statistics(size_t& allocated, size_t& inUse);

    // Pre-allocates 32 buffers.
    void initialize() override;
    void shutdown() override;

private:
    static char* nextOf(char* buffer);
    static void setNext(char* buffer, char* next);

    char* m_freeHead;
    lum::base::system::CRecursiveMutex m_mutex;
    size_t m_allocated;
    size_t m_inUse;
};

} // namespace lum::base::net
