/*
 * Declares paired readers and writers that keep lobby filter sets in the application settings. The
 * element type of the set selects the number overload. The reader and writer of one filter need
 * the same key and legacy key, since writing deletes the legacy entry that reading falls back to.
 */
#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <set>

namespace Poker
{
class CValueTextConverter;
}
namespace Poker::cc
{
class CAppSettings;
}

// Reading and writing the list keys of the lobby filters: key lists ("gt.holdem;gt.omaha;")
// through a value-text converter, number lists ("1;3;") as decimals; each list falls back
// to an older single-value key when absent or empty.
namespace Poker::utils::filtersettings
{

// Values are added to out, so pass an empty set to get the stored values alone. The default for
// skipped excludes nothing extra, because 0 is dropped anyway.
void readKeyList(const cc::CAppSettings& settings, const lum::base::CStringUtf8& key,
                 const lum::base::CStringUtf8& legacyKey, const CValueTextConverter& converter,
                 std::set<int32_t>& out, int32_t skipped = 0);
void readNumberList(const cc::CAppSettings& settings, const lum::base::CStringUtf8& key,
                    const lum::base::CStringUtf8& legacyKey, std::set<int32_t>& out, int32_t skipped = 0);
void readNumberList(const cc::CAppSettings& settings, const lum::base::CStringUtf8& key,
                    const lum::base::CStringUtf8& legacyKey, std::set<uint32_t>& out);
void readNumberList(const cc::CAppSettings& settings, const lum::base::CStringUtf8& key,
                    const lum::base::CStringUtf8& legacyKey, std::set<uint64_t>& out);

// An empty set removes both keys, so it reads back as an empty set.
void writeKeyList(cc::CAppSettings& settings, const lum::base::CStringUtf8& key,
                  const lum::base::CStringUtf8& legacyKey, const CValueTextConverter& converter,
                  const std::set<int32_t>& values);
void writeNumberList(cc::CAppSettings& settings, const lum::base::CStringUtf8& key,
                     const lum::base::CStringUtf8& legacyKey, const std::set<int32_t>& values);
void writeNumberList(cc::CAppSettings& settings, const lum::base::CStringUtf8& key,
                     const lum::base::CStringUtf8& legacyKey, const std::set<uint32_t>& values);
void writeNumberList(cc::CAppSettings& settings, const lum::base::CStringUtf8& key,
                     const lum::base::CStringUtf8& legacyKey, const std::set<uint64_t>& values);

} // namespace Poker::utils::filtersettings
