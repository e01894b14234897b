/*
 * Moves sets of filter values between the settings store and semicolon-separated text. Reading
 * splits the stored text, converts each piece and drops those that yield no usable value; when
 * there is no text, a single value under the legacy key is used instead. Writing goes through one
 * template that deletes the legacy key, then stores the joined list or removes the key for an
 * empty set. Readers add to the caller's set without clearing it first.
 */
#include "utils/filtersettings.h"

#include "clientcore/settings/cappsettings.h"
#include "config/cvaluetextconverter.h"

#include <vector>

namespace Poker::utils::filtersettings
{

using lum::base::CStringUtf8;

namespace
{

// An empty result is the readers' signal to try the legacy key.
std::vector<CStringUtf8> listPieces(const cc::CAppSettings& settings, const CStringUtf8& key)
{
    const CStringUtf8 text = settings.getString(key);
    if (text.empty())
        return {};
    return text.split(";");
}

// Decimal piece to number; false for anything that is not a whole decimal number of the type.
bool parseSigned(const CStringUtf8& piece, int32_t& value)
{
    if (piece.empty())
        return false;
    try
    {
        value = piece.toInt32(10);
        return true;
    }
    catch (const std::exception&)
    {
        // A conversion that throws is turned into false with value left untouched, so one
        // malformed piece does not cost the rest of the list.
        return false;
    }
}

bool parseUnsigned(const CStringUtf8& piece, uint32_t& value)
{
    if (piece.empty())
        return false;
    try
    {
        value = piece.toUInt32(10);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

template <typename T>
void readUnsignedList(const cc::CAppSettings& settings, const CStringUtf8& key, const CStringUtf8& legacyKey,
                      std::set<T>& out)
{
    const std::vector<CStringUtf8> pieces = listPieces(settings, key);
    if (pieces.empty())
    {
        // 0 doubles as the default for a missing key, so it means "no legacy value" and is not
        // inserted.
        const unsigned int legacy = settings.getUInt(legacyKey, 0);
        if (legacy != 0)
            out.insert(static_cast<T>(legacy));
        return;
    }
    // Once the list has pieces the legacy key is ignored, even if none of them is usable. "7;x;0;"
    // yields just 7: x does not parse and 0 is dropped.
    for (const CStringUtf8& piece : pieces)
    {
        uint32_t value = 0;
        if (parseUnsigned(piece, value) && value != 0)
            out.insert(static_cast<T>(value));
    }
}

template <typename T, typename Convert>
void writeList(cc::CAppSettings& settings, const CStringUtf8& key, const CStringUtf8& legacyKey,
               const std::set<T>& values, Convert convert)
{
    // Deleted on every write, also for an empty set. Otherwise the next read would find no list
    // and bring the old single value back.
    settings.remove(legacyKey);
    if (values.empty())
    {
        settings.remove(key);
        return;
    }
    CStringUtf8 text;
    // A std::set iterates in ascending order, so {3, 1} is written as "1;3;" and equal sets give
    // equal text.
    for (const T& value : values)
    {
        text += convert(value);
        text += ";";
    }
    settings.setString(key, text);
}

} // namespace

void readKeyList(const cc::CAppSettings& settings, const CStringUtf8& key, const CStringUtf8& legacyKey,
                 const CValueTextConverter& converter, std::set<int32_t>& out, int32_t skipped)
{
    const std::vector<CStringUtf8> pieces = listPieces(settings, key);
    if (pieces.empty())
    {
        const int legacy = static_cast<int>(settings.getUInt(legacyKey, 0));
        if (legacy != 0 && legacy != skipped)
            out.insert(legacy);
        return;
    }
    for (const CStringUtf8& piece : pieces)
    {
        // The separator written after the last value can leave an empty piece, which is not a key
        // to look up.
        if (piece.empty())
            continue;
        const int32_t value = converter.findByKey(piece).value;
        if (value != 0)
            out.insert(value);
    }
}

void readNumberList(const cc::CAppSettings& settings, const CStringUtf8& key, const CStringUtf8& legacyKey,
                    std::set<int32_t>& out, int32_t skipped)
{
    const std::vector<CStringUtf8> pieces = listPieces(settings, key);
    if (pieces.empty())
    {
        const int legacy = settings.getInt(legacyKey, 0);
        if (legacy != 0 && legacy != skipped)
            out.insert(legacy);
        return;
    }
    for (const CStringUtf8& piece : pieces)
    {
        int32_t value = 0;
        if (parseSigned(piece, value) && value != 0 && value != skipped)
            out.insert(value);
    }
}

void readNumberList(const cc::CAppSettings& settings, const CStringUtf8& key, const CStringUtf8& legacyKey,
                    std::set<uint32_t>& out)
{
    readUnsignedList(settings, key, legacyKey, out);
}

void readNumberList(const cc::CAppSettings& settings, const CStringUtf8& key, const CStringUtf8& legacyKey,
                    std::set<uint64_t>& out)
{
    // Pieces are parsed as 32-bit numbers and then widened to the 64-bit element type.
    readUnsignedList(settings, key, legacyKey, out);
}

void writeKeyList(cc::CAppSettings& settings, const CStringUtf8& key, const CStringUtf8& legacyKey,
                  const CValueTextConverter& converter, const std::set<int32_t>& values)
{
    // Keys are written in the order of their numeric values, not of their text. The lambda borrows
    // the converter, which is enough because writeList uses it before returning.
    writeList(settings, key, legacyKey, values,
              [&converter](int32_t value) { return converter.findByValue(value).key; });
}

void writeNumberList(cc::CAppSettings& settings, const CStringUtf8& key, const CStringUtf8& legacyKey,
                     const std::set<int32_t>& values)
{
    writeList(settings, key, legacyKey, values, [](int32_t value) { return CStringUtf8::fromInt32(value); });
}

void writeNumberList(cc::CAppSettings& settings, const CStringUtf8& key, const CStringUtf8& legacyKey,
                     const std::set<uint32_t>& values)
{
    writeList(settings, key, legacyKey, values,
              [](uint32_t value) { return CStringUtf8::fromUInt32(value); });
}

void writeNumberList(cc::CAppSettings& settings, const CStringUtf8& key, const CStringUtf8& legacyKey,
                     const std::set<uint64_t>& values)
{
    writeList(settings, key, legacyKey, values,
              [](uint64_t value) { return CStringUtf8::fromUInt32(static_cast<uint32_t>(value)); });
}

} // namespace Poker::utils::filtersettings
