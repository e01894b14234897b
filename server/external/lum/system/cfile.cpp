#include "lum/system/cfile.h"

#include "lum/base/eexception.h"

#include <cerrno>
#include <cstring>

namespace lum::base::system
{

using lum::base::CStringUtf8;

namespace
{
// Appends one character of L bytes to a line. The following bytes are not
// checked by the reader; a malformed sequence is dropped instead of throwing.
void appendCharacter(CStringUtf8& line, const char* bytes, size_t length)
{
    for (size_t i = 1; i < length; ++i)
    {
        if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80)
            return;
    }
    line.appendRange(bytes, bytes + length);
}
} // namespace

CFile::CFile(const CStringUtf8& path, int flags)
{
    open(path, flags);
}

CFile::~CFile()
{
    close();
}

CStringUtf8 CFile::modeFor(int flags)
{
    CStringUtf8 mode;
    if ((flags & OpenAppend) != 0)
        mode = "a+";
    else if ((flags & OpenWrite) != 0)
        mode = "w";
    else
        mode = "r";
    mode += (flags & OpenText) != 0 ? "t" : "b";
    return mode;
}

void CFile::open(const CStringUtf8& path, int flags)
{
    m_flags = flags;
    // glibc ignores "t"; it is kept in the mode as the flags ask.
    const CStringUtf8 mode = modeFor(flags);
    m_stream = std::fopen(path.c_str(), mode.c_str());
    if (m_stream == nullptr)
    {
        const int code = lum::base::lastErrorCode();
        CStringUtf8 context("Open file '");
        context += path;
        context += "'";
        lum::base::throwOSError(context, code);
    }
}

void CFile::close()
{
    if (m_stream == nullptr)
        return;
    FILE* stream = m_stream;
    m_stream = nullptr;
    if (std::fclose(stream) != 0)
        lum::base::throwOSError("Close file", lum::base::lastErrorCode()); // noexcept: ends the program
}

uint64_t CFile::read(void* buffer, uint64_t count)
{
    const size_t done = std::fread(buffer, 1, static_cast<size_t>(count), m_stream);
    if (done < count && std::ferror(m_stream))
    {
        const int code = lum::base::lastErrorCode();
        std::clearerr(m_stream); // a passing failure must not stick to the stream
        lum::base::throwOSError("Read from file", code);
    }
    return done;
}

uint64_t CFile::write(const void* bytes, uint64_t count)
{
    const size_t done = std::fwrite(bytes, 1, static_cast<size_t>(count), m_stream);
    if (done < count && std::ferror(m_stream))
    {
        const int code = lum::base::lastErrorCode();
        std::clearerr(m_stream); // a passing failure (disk full) must not stick to the stream
        lum::base::throwOSError("Write to file", code);
    }
    return done;
}

void CFile::writeLine(const CStringUtf8& text)
{
    const char* p = text.c_str();
    uint64_t left = text.size();
    while (left > 0)
    {
        const uint64_t done = write(p, left);
        if (done == 0)
            lum::base::throwOSError("Write to file", lum::base::lastErrorCode());
        p += done;
        left -= done;
    }
    if (write("\n", 1) != 1)
        lum::base::throwOSError("Write to file", lum::base::lastErrorCode());
}

CStringUtf8 CFile::readLine()
{
    CStringUtf8 line;
    while (!std::feof(m_stream) && !std::ferror(m_stream))
    {
        char byte = '\0';
        if (std::fread(&byte, 1, 1, m_stream) != 1)
            byte = '\0';
        if (byte == '\0' || byte == '\n')
            return line;
        if (byte == '\r')
            continue;
        const size_t length = lum::base::CStringUtf8::sequenceLength(static_cast<unsigned char>(byte));
        if (length == 0)
            continue;
        char bytes[6];
        bytes[0] = byte;
        if (length > 1 && std::fread(bytes + 1, 1, length - 1, m_stream) != length - 1)
            return line; // cut short by the end of the file
        appendCharacter(line, bytes, length);
    }
    return line;
}

uint64_t CFile::readLines(std::vector<CStringUtf8>& lines)
{
    lines.clear();
    lines.reserve(100);
    std::vector<char> buffer(BlockSize);
    size_t carried = 0;
    CStringUtf8 line;
    while (!std::feof(m_stream) && !std::ferror(m_stream))
    {
        const size_t got = std::fread(buffer.data() + carried, 1, BlockSize - carried, m_stream);
        if (got == 0)
            break;
        const size_t filled = carried + got;
        carried = 0;
        size_t pos = 0;
        while (pos < filled)
        {
            const char byte = buffer[pos];
            if (byte == '\0' || byte == '\n')
            {
                if (lines.size() == lines.capacity())
                    lines.reserve(lines.capacity() + 100);
                lines.push_back(line);
                line.clear();
                ++pos;
                continue;
            }
            if (byte == '\r')
            {
                ++pos;
                continue;
            }
            const size_t length = lum::base::CStringUtf8::sequenceLength(static_cast<unsigned char>(byte));
            if (length == 0)
            {
                ++pos;
                continue;
            }
            if (pos + length > filled)
            {
                carried = filled - pos;
                std::memmove(buffer.data(), buffer.data() + pos, carried);
                break;
            }
            appendCharacter(line, buffer.data() + pos, length);
            pos += length;
        }
    }
    if (std::ferror(m_stream))
        lum::base::throwOSError("Read from file", lum::base::lastErrorCode());
    if (!line.empty())
        lines.push_back(line);
    return lines.size();
}

void CFile::seek(int64_t offset, int origin)
{
    static const int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    if (origin < 0 || origin > 2)
        lum::base::throwOSError("File seek", EINVAL);
    if (fseeko(m_stream, static_cast<off_t>(offset), whence[origin]) == -1)
        lum::base::throwOSError("File seek", lum::base::lastErrorCode());
}

int64_t CFile::tell()
{
    const off_t position = ftello(m_stream);
    if (position == -1)
        lum::base::throwOSError("File tell", lum::base::lastErrorCode());
    return static_cast<int64_t>(position);
}

bool CFile::eof()
{
    return std::feof(m_stream) != 0 || std::ferror(m_stream) != 0;
}

void CFile::flush()
{
    if (std::fflush(m_stream) != 0)
        lum::base::throwOSError("Write to file", lum::base::lastErrorCode());
}

} // namespace lum::base::system
