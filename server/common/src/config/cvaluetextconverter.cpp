/*
 * Translates between numbers, keys and display texts for one named list of items, reading and
 * changing the list under m_mutex. Items are held twice, by value and by key, and m_keys keeps the
 * order in which the keys first came. setItems and configure replace the whole list, while
 * configureTexts and setTextOfKey change items of keys already present. A lookup that misses
 * returns a shared default item, so hasValue and hasKey are the way to recognise a miss.
 */
#include "config/cvaluetextconverter.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/system/cmutexguard.h"
#include "lum/xml/cxmlelem.h"

using lum::base::CStringUtf8;
using lum::base::system::CMutexGuard;
using lum::base::xml::CXmlElem;

namespace Poker
{

namespace
{
lum::base::logging::CLogger s_valueTextConverterLogger("Poker.Config.CValueTextConverter");
} // namespace

CValueTextConverter::CValueTextConverter(const CStringUtf8& name, const CStringUtf8& unknownText)
    : m_name(name), m_unknownText(unknownText)
{
}

const CValueTextItem& CValueTextConverter::defaultItem()
{
    static const CValueTextItem item(0, "default", "unknown", "%1");
    return item;
}

// Returns a copy made under the lock, so the result stays valid when another thread replaces the
// items afterwards.
CValueTextItem CValueTextConverter::findByValue(int32_t value) const
{
    const CValueTextItem& fallback = defaultItem();
    CMutexGuard guard(m_mutex);
    auto it = m_byValue.find(value);
    return it != m_byValue.end() ? it->second : fallback;
}

CValueTextItem CValueTextConverter::findByKey(const CStringUtf8& key) const
{
    const CValueTextItem& fallback = defaultItem();
    CMutexGuard guard(m_mutex);
    auto it = m_byKey.find(key);
    return it != m_byKey.end() ? it->second : fallback;
}

bool CValueTextConverter::hasValue(int32_t value) const
{
    CMutexGuard guard(m_mutex);
    return m_byValue.count(value) != 0;
}

bool CValueTextConverter::hasKey(const CStringUtf8& key) const
{
    CMutexGuard guard(m_mutex);
    return m_byKey.count(key) != 0;
}

void CValueTextConverter::clear()
{
    CMutexGuard guard(m_mutex);
    m_byValue.clear();
    m_byKey.clear();
    m_keys.clear();
}

// Rows may repeat a key or a value, and the maps settle that differently: by key the last row
// wins, by value the first. After rows (68, k) and (605, k), findByKey(k) gives 605, both values
// are found, and m_keys lists k once.
void CValueTextConverter::setItems(const CValueTextItem* items, size_t count)
{
    clear();
    CMutexGuard guard(m_mutex);
    for (size_t i = 0; i < count; ++i)
    {
        const CValueTextItem& item = items[i];
        auto byKey = m_byKey.find(item.key);
        if (byKey == m_byKey.end())
        {
            m_byKey.emplace(item.key, item);
            m_keys.push_back(item.key);
        }
        else
        {
            byKey->second = item;
        }
        m_byValue.emplace(item.value, item);
    }
}

void CValueTextConverter::setItems(const std::vector<CValueTextItem>& items)
{
    setItems(items.data(), items.size());
}

bool CValueTextConverter::setTextOfKey(const CStringUtf8& key, const CStringUtf8& text)
{
    CMutexGuard guard(m_mutex);
    const auto found = m_byKey.find(key);
    if (found == m_byKey.end())
        return false;
    found->second.text = text;
    // Several values can carry the same key, so the whole map is walked instead of stopping at the
    // first match.
    for (auto& entry : m_byValue)
        if (entry.second.key == key)
            entry.second.text = text;
    return true;
}

// Replaces the content of the caller's vector with a copy, which can then be walked without
// holding the lock.
void CValueTextConverter::getKeys(std::vector<CStringUtf8>& keys) const
{
    CMutexGuard guard(m_mutex);
    keys = m_keys;
}

// Counts distinct keys, which can be fewer than the values.
size_t CValueTextConverter::size() const
{
    CMutexGuard guard(m_mutex);
    return m_byKey.size();
}

CXmlElem CValueTextConverter::converterElement(const CXmlElem& root) const
{
    return root.child("converter", "name", m_name);
}

// Works through the keys already loaded, so it has no effect on an empty converter.
void CValueTextConverter::configureTexts(const CXmlElem& root)
{
    CMutexGuard guard(m_mutex);
    const CXmlElem converter = converterElement(root);
    for (const CStringUtf8& key : m_keys)
    {
        CValueTextItem& stored = m_byKey.at(key);
        CXmlElem element;
        try
        {
            // A missing item is not fatal: element stays null and the key becomes the text below.
            element = converter.child("item", "key", key);
        }
        catch (const lum::base::xml::EElementNotFound&)
        {
        }
        // Build the new item first so that a failure leaves this item untouched.
        CValueTextItem item = stored;
        if (element.isNull())
        {
            item.text = item.key;
            if (s_valueTextConverterLogger.isEnabled(lum::base::logging::LevelError))
            {
                CStringUtf8 line("ValueTextConverter configure error. Item=");
                line += item.key;
                line += " not configured.";
                s_valueTextConverterLogger.log(lum::base::logging::LevelError, line);
            }
        }
        else
        {
            item.text = element.attribute("text").value();
            // Without this attribute the item keeps its present format, whereas configure falls
            // back to "%1".
            const auto format = element.findAttribute("format");
            if (!format.isNull())
            {
                item.format = format.value();
            }
        }
        m_byValue[item.value] = item;
        stored = std::move(item);
    }
}

void CValueTextConverter::configure(const CXmlElem& root)
{
    // Cleared before the XML is read, so a failure further down leaves the converter empty.
    clear();
    // setItems locks m_mutex again while this guard holds it, so the mutex must accept a second
    // lock from the same thread.
    CMutexGuard guard(m_mutex);
    const CXmlElem converter = converterElement(root);
    lum::base::xml::CXmlElemList elements;
    converter.children("item", elements);
    std::vector<CValueTextItem> items;
    items.reserve(elements.size());
    for (const CXmlElem& element : elements)
    {
        CValueTextItem item;
        item.key = element.attribute("key").value();
        item.text = element.attribute("text").value();
        // Read as decimal digits: an item for the letter D needs "68".
        item.value = element.attribute("value").value().toInt32(10);
        const auto format = element.findAttribute("format");
        item.format = format.isNull() ? CStringUtf8("%1") : format.value();
        items.push_back(std::move(item));
    }
    setItems(items);
}

} // namespace Poker
