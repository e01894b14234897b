#pragma once

#include "lum/base/cstringutf8.h"

namespace Poker::gui
{

// Turns an XML element name into its language-tagged form. The form may change (another
// language), but tags every name alike: the tag of the empty name tells the current one (the
// resource loader keeps its lookups per that tag).
class INLSTagProvider
{
public:
    virtual ~INLSTagProvider() = default;
    virtual lum::base::CStringUtf8 tag(const lum::base::CStringUtf8& name) const = 0;
};

// name + "." + the process-wide language ("bg" gives "bg.ru"); the name itself when no
// language is set.
class CNLSTagProvider : public INLSTagProvider
{
public:
    lum::base::CStringUtf8 tag(const lum::base::CStringUtf8& name) const override;
};

} // namespace Poker::gui
