#pragma once

#include "scl/base/sclimage.h"

#include "lum/base/cstringutf8.h"

#include <map>
#include <memory>

namespace Poker::cc
{

class CCountriesList;
class ISkinLookups;

using CFlagPtr = std::shared_ptr<const scl::CImage>;

// One flag per country, cut from the first column of the skin's "icons" matrix:
// the "row" children of "<skin>/rows" name the codes, each row taking its "idx"
// or else the next place.
class CCountryFlags
{
public:
    // A missing matrix leaves no flags. A matrix without "rows", or a row whose
    // "idx" is not a number, throws (and leaves no flags).
    void load(ISkinLookups& skin, const lum::base::CStringUtf8& skinPath, const CCountriesList& countries);
    void clear();

    bool isEmpty() const { return m_flagsByCode.empty(); }
    bool hasFlag(const lum::base::CStringUtf8& code) const { return m_flagsByCode.count(code) != 0; }
    // The code's flag, else the unknown flag (null when the skin has none).
    CFlagPtr flagFor(const lum::base::CStringUtf8& code) const;
    const std::map<lum::base::CStringUtf8, CFlagPtr>& flagsMap() const { return m_flagsByCode; }
    const CFlagPtr& unknownFlag() const { return m_unknownFlag; }

private:
    std::map<lum::base::CStringUtf8, CFlagPtr> m_flagsByCode;
    CFlagPtr m_unknownFlag;
};

} // namespace Poker::cc
