#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/base/datetime.h"
#include "lum/logging/iappender.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace lumtest
{

// A fresh folder under the system temporary folder, removed with its content.
class TempDir
{
public:
    TempDir()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/lumbase-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        const char* made = mkdtemp(buffer.data());
        m_path = made != nullptr ? made : "";
    }
    ~TempDir()
    {
        if (!m_path.empty())
            std::system(("rm -rf '" + m_path + "'").c_str());
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeAll(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A clock the tests move by hand, set as a date-time text.
struct FakeClock : lum::base::IClock
{
    static std::string& now()
    {
        static std::string value = "2026-03-10 12:00:00";
        return value;
    }
    int64_t nowMicroseconds() const override
    {
        std::tm broken = lum::base::parseDateTime(lum::base::CStringUtf8(now().c_str()));
        return static_cast<int64_t>(timegm(&broken)) * 1000000;
    }
    static const FakeClock* instance()
    {
        static FakeClock clock;
        return &clock;
    }
};

// Keeps every record it is given.
class CaptureAppender : public lum::base::logging::IAppender
{
public:
    using IAppender::IAppender;

    void configure(const lum::base::xml::CXmlElem&) override {}
    void setDefaults() override {}
    void save(lum::base::xml::CXmlWriter&) override {}
    void write(const char* text, size_t length, int) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_records.emplace_back(text, length);
    }
    std::vector<std::string> records()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_records;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_records;
};

} // namespace lumtest
