#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <map>

namespace Poker::cc
{

// Texts of decimal digits compare as unsigned 32-bit numbers ("9" < "10"), everything else
// byte-wise ("10" < "abc").
bool numericAwareLess(const lum::base::CStringUtf8& a, const lum::base::CStringUtf8& b);

struct CNumericAwareLess
{
    bool operator()(const lum::base::CStringUtf8& a, const lum::base::CStringUtf8& b) const
    {
        return numericAwareLess(a, b);
    }
};

using CWebServicesFields = std::map<lum::base::CStringUtf8, lum::base::CStringUtf8, CNumericAwareLess>;

// The parameters of a web API request.
struct CWebServicesRequestParams
{
    lum::base::CStringUtf8 text; // the nickname of types 2 and 3
    CWebServicesFields fields;
};

// What executeRequest answers: the id of the request sent, or 0 and the reason.
struct CWebServicesRequestResult
{
    int requestId = 0;
    lum::base::CStringUtf8 error;
};

// A node of the tree a web API reply is read into: a text and named children (array elements
// are named "0", "1", ... and come in index order).
class CWebServicesDataItem
{
public:
    using Items = std::map<lum::base::CStringUtf8, CWebServicesDataItem, CNumericAwareLess>;

    CWebServicesDataItem() = default;
    explicit CWebServicesDataItem(const lum::base::CStringUtf8& text) : value(text) {}

    bool isEmpty() const { return value.empty() && items.empty(); }
    int toInt() const;
    unsigned int toUInt() const;
    double toDouble() const;
    bool toBool() const;

    bool hasItem(const lum::base::CStringUtf8& name) const { return items.count(name) != 0; }
    // The child, or a shared empty item.
    const CWebServicesDataItem& item(const lum::base::CStringUtf8& name) const;
    lum::base::CStringUtf8 itemValue(const lum::base::CStringUtf8& name) const;
    int itemInt(const lum::base::CStringUtf8& name) const;
    unsigned int itemUInt(const lum::base::CStringUtf8& name) const;
    double itemDouble(const lum::base::CStringUtf8& name) const;
    bool itemBool(const lum::base::CStringUtf8& name) const;
    void clear();

    lum::base::CStringUtf8 value;
    Items items;
};

} // namespace Poker::cc
