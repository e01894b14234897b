#pragma once

// Replaces the global operator new/delete family to count allocations and track live and peak
// heap bytes. The replacements are definitions, so include this header in exactly one source of
// a test program, and only in programs of their own.

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace
{

std::atomic<long long> g_count{0};
std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};

void* noteAllocated(void* p)
{
    if (p == nullptr)
        throw std::bad_alloc();
    g_count.fetch_add(1);
    const auto size = static_cast<long long>(malloc_usable_size(p));
    const long long now = g_live.fetch_add(size) + size;
    long long peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now))
    {
    }
    return p;
}

void release(void* p) noexcept
{
    if (p == nullptr)
        return;
    g_live.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
    std::free(p);
}

} // namespace

void* operator new(std::size_t n)
{
    return noteAllocated(std::malloc(n ? n : 1));
}
void* operator new[](std::size_t n)
{
    return operator new(n);
}
void* operator new(std::size_t n, std::align_val_t a)
{
    const std::size_t align = static_cast<std::size_t>(a);
    return noteAllocated(std::aligned_alloc(align, (n + align - 1) / align * align));
}
void operator delete(void* p) noexcept
{
    release(p);
}
void operator delete[](void* p) noexcept
{
    release(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    release(p);
}
void operator delete(void* p, std::align_val_t) noexcept
{
    release(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept
{
    release(p);
}
