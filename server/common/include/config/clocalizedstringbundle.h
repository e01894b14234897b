#pragma once

#include "config/cstringbundle.h"
#include "lum/base/cstringutf8.h"
#include "lum/base/nocopy.h"
#include "lum/system/crecursivemutex.h"

namespace Poker
{

// A string bundle with the current language suffix, shared between threads: every
// operation holds the bundle's recursive mutex and hands out copies.
class CLocalizedStringBundle : private lum::base::NoCopy
{
public:
    CLocalizedStringBundle();

    // The process-wide bundle of the application's texts, created on first use.
    static CLocalizedStringBundle& instance();
    // getText on the process-wide bundle.
    static lum::base::CStringUtf8 instanceGetText(const lum::base::CStringUtf8& key);

    // The text of key + "." + suffix, else of the key, else the key itself.
    lum::base::CStringUtf8 getText(const lum::base::CStringUtf8& key) const;
    // getText as in the language of that suffix, whatever the current one.
    lum::base::CStringUtf8 getTextIn(const lum::base::CStringUtf8& key,
                                     const lum::base::CStringUtf8& suffix) const;
    bool hasKey(const lum::base::CStringUtf8& key) const;
    lum::base::CStringUtf8 suffix() const;
    void setSuffix(const lum::base::CStringUtf8& suffix);
    // Replaces the table with the entries of a "strings.txt" file.
    void load(const lum::base::CStringUtf8& path);
    void loadLines(const std::vector<lum::base::CStringUtf8>& lines);
    // A copy of the table.
    CStringBundle bundle() const;
    uint32_t checksum() const;

    lum::base::system::CRecursiveMutex& mutex() const { return m_mutex; }

private:
    mutable lum::base::system::CRecursiveMutex m_mutex;
    lum::base::CStringUtf8 m_suffix;
    CStringBundle m_bundle;
};

} // namespace Poker
