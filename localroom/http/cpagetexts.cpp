#include "cpagetexts.h"

#include <fstream>
#include <utility>

namespace localroom
{

namespace
{

constexpr const char* kOpen = "{{";
constexpr const char* kClose = "}}";
// A key's longest name: anything longer between braces is no key.
constexpr std::size_t kMostKeyBytes = 64;

bool isKeyName(const std::string& name)
{
    if (name.empty() || name.size() > kMostKeyBytes)
        return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
              c == '-' || c == '_'))
            return false;
    return true;
}

} // namespace

CPageTexts::CPageTexts(std::string documentRoot) : m_root(std::move(documentRoot)) {}

bool CPageTexts::isTemplate(const std::string& page)
{
    return page.find(kOpen) != std::string::npos;
}

std::map<std::string, std::string> CPageTexts::table(const std::string& language) const
{
    std::map<std::string, std::string> texts;
    std::ifstream in(m_root + "/strings/" + language + ".txt", std::ios::binary);
    std::string line;
    while (std::getline(in, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos)
            continue;
        texts[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return texts;
}

const std::string* CPageTexts::CTable::find(const std::string& key) const
{
    const auto own = m_own.find(key);
    if (own != m_own.end())
        return &own->second;
    const auto english = m_english.find(key);
    return english != m_english.end() ? &english->second : nullptr;
}

std::string CPageTexts::CTable::operator[](const std::string& key) const
{
    const std::string* text = find(key);
    return text != nullptr ? *text : key;
}

CPageTexts::CTable CPageTexts::texts(const std::string& language) const
{
    CTable tables;
    tables.m_english = table("en");
    // Only a language code of letters names a table.
    bool letters = !language.empty() && language.size() <= 3;
    for (char c : language)
        letters = letters && c >= 'a' && c <= 'z';
    if (letters && language != "en")
        tables.m_own = table(language);
    return tables;
}

std::string CPageTexts::render(const std::string& page, const std::string& language) const
{
    if (!isTemplate(page))
        return page;
    const CTable tables = texts(language);
    std::string out;
    out.reserve(page.size());
    std::size_t at = 0;
    while (true)
    {
        const auto open = page.find(kOpen, at);
        const auto close = open == std::string::npos ? std::string::npos : page.find(kClose, open + 2);
        if (close == std::string::npos)
            break;
        const std::string name = page.substr(open + 2, close - open - 2);
        const std::string* text = isKeyName(name) ? tables.find(name) : nullptr;
        out.append(page, at, open - at);
        if (text != nullptr)
            out += *text;
        else
            out.append(page, open, close + 2 - open);
        at = close + 2;
    }
    out.append(page, at, std::string::npos);
    return out;
}

} // namespace localroom
