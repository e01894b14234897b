#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/base/nocopy.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace lum::base::system
{

// A file over a buffered C stream, opened by the constructor and closed by the
// destructor. Failures raise EOSError.
class CFile : private lum::base::NoCopy
{
public:
    // Open flags. The values are the library's own and stored unchanged.
    static constexpr int OpenRead = 0x0;
    static constexpr int OpenWrite = 0x1;      // "w" unless appending
    static constexpr int OpenAppend = 0x8;     // "a+": read and append
    static constexpr int OpenCreate = 0x200;   // no effect: writing modes create
    static constexpr int OpenTruncate = 0x400; // no effect: "w" truncates
    static constexpr int OpenText = 0x4000;    // "t" in place of "b"

    static constexpr size_t BlockSize = 16384;

    CFile(const lum::base::CStringUtf8& path, int flags);
    ~CFile();

    // The stdio mode text for a flags word, such as "a+b".
    static lum::base::CStringUtf8 modeFor(int flags);

    uint64_t read(void* buffer, uint64_t count);
    uint64_t write(const void* bytes, uint64_t count);
    void writeLine(const lum::base::CStringUtf8& text);
    lum::base::CStringUtf8 readLine();
    uint64_t readLines(std::vector<lum::base::CStringUtf8>& lines);
    void seek(int64_t offset, int origin);
    int64_t tell();
    bool eof();
    void flush();

    int flags() const { return m_flags; }

private:
    void open(const lum::base::CStringUtf8& path, int flags);
    void close();

    FILE* m_stream = nullptr;
    int m_flags = 0;
};

} // namespace lum::base::system
