#pragma once

#include "config/cvaluetextitem.h"
#include "lum/base/cstringutf8.h"
#include "lum/system/crecursivemutex.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace lum::base::xml
{
class CXmlElem;
}

namespace Poker
{

// Translates the codes of one protocol enumeration into keys and display texts
// and back. Lookups return copies; an absent value or key yields the default
// item {0, "default", "unknown", "%1"}. Every operation holds the converter's
// recursive mutex for its whole run.
class CValueTextConverter
{
public:
    // unknownText: the converter's own wording for a value it lacks ("unknown GT"),
    // for callers that print texts rather than keys.
    explicit CValueTextConverter(const lum::base::CStringUtf8& name,
                                 const lum::base::CStringUtf8& unknownText = "unknown");
    CValueTextConverter(const CValueTextConverter&) = delete;
    CValueTextConverter& operator=(const CValueTextConverter&) = delete;

    const lum::base::CStringUtf8& name() const { return m_name; }
    const lum::base::CStringUtf8& unknownText() const { return m_unknownText; }

    // The process-wide default item {0, "default", "unknown", "%1"}.
    static const CValueTextItem& defaultItem();

    CValueTextItem findByValue(int32_t value) const;
    // Keys compare byte for byte (case-sensitive).
    CValueTextItem findByKey(const lum::base::CStringUtf8& key) const;
    bool hasValue(int32_t value) const;
    bool hasKey(const lum::base::CStringUtf8& key) const;

    void clear();
    // Replaces the whole content. The last item of a key wins in the key index,
    // the first item of a value wins in the value index.
    void setItems(const CValueTextItem* items, size_t count);
    void setItems(const std::vector<CValueTextItem>& items);

    // Gives every item of the key (in both indexes) the text; false when the key is absent.
    bool setTextOfKey(const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& text);
    // Replaces the vector's content by the keys, in the order they entered the converter.
    void getKeys(std::vector<lum::base::CStringUtf8>& keys) const;
    size_t size() const;

    // Applies the texts (and formats) of the converter's element of a converters
    // document to the items already held; never adds or removes items. A missing
    // converter element or "text" attribute throws; an item without an element
    // gets its key as text and an error line is logged.
    void configureTexts(const lum::base::xml::CXmlElem& root);
    // Replaces the whole content by the items of the converter's element. On any
    // failure the converter is left empty.
    void configure(const lum::base::xml::CXmlElem& root);

private:
    lum::base::xml::CXmlElem converterElement(const lum::base::xml::CXmlElem& root) const;

    const lum::base::CStringUtf8 m_name;
    const lum::base::CStringUtf8 m_unknownText;
    mutable lum::base::system::CRecursiveMutex m_mutex;
    std::unordered_map<int32_t, CValueTextItem> m_byValue;
    std::unordered_map<lum::base::CStringUtf8, CValueTextItem> m_byKey;
    // Keys of m_byKey in the order they first entered it: the fixed walk order of
    // configureTexts and getKeys.
    std::vector<lum::base::CStringUtf8> m_keys;
};

} // namespace Poker
