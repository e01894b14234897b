#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker::utils
{

// The display style of a table or tournament record, parsed from its "style" JSON text.
class CRecordStyle
{
public:
    CRecordStyle() = default;
    explicit CRecordStyle(const lum::base::CStringUtf8& styleText);

    bool valid = false;
    uint32_t backgroundColor = 0;
    uint32_t textColor = 0;
    bool bold = false;
    bool italic = false;
    lum::base::CStringUtf8 label;
};

bool isLargeFirstValue(const CRecordStyle& style);
bool isLargeSecondValue(const CRecordStyle& style);
bool hasListEntries(const CRecordStyle& style);

} // namespace Poker::utils
