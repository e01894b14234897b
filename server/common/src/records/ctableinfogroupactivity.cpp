/*
 * Keeps a word of group activity flags and a collection of activity numbers, and gives both a byte
 * form and a text. The methods named after the fields do the work, so that a larger record can
 * embed this part; write(), read(), size() and toString() wrap them for use alone.
 */
#include "records/ctableinfogroupactivity.h"

#include "lobbywire.h"
#include "records/recordtext.h"

#include "lum/base/eexception.h"

namespace Poker
{

using namespace lobbywire;

void CTableInfoGroupActivity::setGroupActivity(uint32_t n)
{
    // Shifting a 32-bit value by 32 or more is undefined in C++, so maxGroupActivities() must not
    // exceed 32.
    if (n >= maxGroupActivities())
    {
        throw lum::base::ELogicError("Wrong group activity value");
    }
    // With flags 5, n = 3 adds 8 and gives 13; setting it again changes nothing.
    m_gaFlags |= 1u << n;
}

void CTableInfoGroupActivity::writeGroupActivityFields(std::ostream& os) const
{
    writeU32(os, m_gaFlags);
    // Flags and count take 4 bytes each and each activity 4 more, so two activities make 16 bytes.
    writeU32(os, m_gactivities.size());
    for (uint32_t activity : m_gactivities)
    {
        writeU32(os, activity);
    }
}

void CTableInfoGroupActivity::readGroupActivityFields(std::istream& is)
{
    m_gaFlags = readU32(is);
    const uint32_t count = readU32(is);
    // The count is trusted only as far as the data goes: each element is read before it is stored.
    for (uint32_t i = 0; i < count; ++i)
    {
        m_gactivities.insert(readU32(is));
    }
}

void CTableInfoGroupActivity::write(std::ostream& os) const
{
    writeGroupActivityFields(os);
}

void CTableInfoGroupActivity::read(std::istream& is)
{
    CTableInfoGroupActivity r(*this);
    r.readGroupActivityFields(is);
    *this = std::move(r);
}

std::uint64_t CTableInfoGroupActivity::size() const
{
    return groupActivityFieldsSize();
}

// Starts with a comma because it continues the text of an enclosing record. A lone activity 17
// gives "gactivities=1", a line break and "[0] (17)".
void CTableInfoGroupActivity::appendGroupActivityItems(CString& text) const
{
    text += ", gaFlags=";
    appendDecimal(text, m_gaFlags);
    text += ", gactivities=";
    appendDecimal(text, static_cast<unsigned long long>(m_gactivities.size()));
    if (m_gactivities.empty())
    {
        return;
    }
    text += "\n";
    unsigned long long index = 0;
    for (uint32_t activity : m_gactivities)
    {
        text += "[";
        appendDecimal(text, index++);
        text += "] (";
        appendDecimal(text, activity);
        text += ")\n";
    }
}

CString CTableInfoGroupActivity::toString() const
{
    CString text(kRecordTextReserve);
    appendGroupActivityItems(text);
    return text;
}

bool CTableInfoGroupActivity::operator==(const CTableInfoGroupActivity& other) const
{
    return m_gaFlags == other.m_gaFlags && m_gactivities == other.m_gactivities;
}

} // namespace Poker
