#pragma once

// Fixtures of the server-sent configuration tests: the reference documents, a
// random source that returns chosen values, and mini configurations loaded from text.

#include "cdm/config/cminiconfig.h"
#include "cdm/config/randomsource.h"
#include "configtestsupport.h"

#include "lum/base/cstringutf8.h"

#include <fstream>
#include <sstream>
#include <string>

namespace Poker::test
{

// The bytes of a file of the repository.
inline std::string readSourceFile(const std::string& relativePath)
{
    std::ifstream in(std::string(KAV_TEST_SOURCE_DIR) + "/" + relativePath, std::ios::binary);
    if (!in)
    {
        throw std::runtime_error("cannot read " + relativePath);
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline std::string referenceConverters()
{
    return readSourceFile("localroom/data/configureclient/converters.xml");
}

inline std::string referenceMiniConfig()
{
    return readSourceFile("localroom/data/configureclient/miniconfig.xml");
}

// Returns the value it is set to; counts its draws.
class CFixedRandomSource : public Poker::cdm::IRandomSource
{
public:
    explicit CFixedRandomSource(int32_t value = 0) : m_value(value) {}
    int32_t next() override
    {
        ++m_draws;
        return m_value;
    }
    void set(int32_t value) { m_value = value; }
    int draws() const { return m_draws; }

private:
    int32_t m_value;
    int m_draws = 0;
};

// The three mandatory children, so that a test adds only what it is about.
inline std::string minimalBody()
{
    return "<custom-options/><rate-table/><spin-prize-table/>";
}

// Loads "<mini-config>" + body + "</mini-config>" into the configuration.
inline void loadMini(Poker::CMiniConfig& config, const std::string& body)
{
    XmlDocument document("<mini-config>" + body + "</mini-config>");
    config.load(document.root());
}

inline std::string str(const lum::base::CStringUtf8& text)
{
    return text.c_str();
}

} // namespace Poker::test
