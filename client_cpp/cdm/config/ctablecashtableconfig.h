#pragma once

// Named lists of cash-table buy-in rules, one of them named "Default". Duplicate
// names keep their first item; a list without "Default" is refused whole.

#include "cdm/config/ctablecashconfig.h"

#include "lum/base/cstringutf8.h"
#include "lum/config/iconfigurable.h"

#include <vector>

namespace Poker
{

// The shared behaviour of the two tables. Traits give the item element, the
// stand-alone root element and the two messages.
template <typename Item, typename Traits> class CCashTableConfigBase : public lum::base::config::IConfigurable
{
public:
    CCashTableConfigBase() = default;

    // Replaces the items by the item elements' configurations; on any exception
    // (an item that fails to read, no item named "Default") nothing changes.
    void configure(const lum::base::xml::CXmlElem& element) override;
    // Empties the items; the fallback stays.
    void setDefaults() override { m_items.clear(); }
    // One item element per item; opens no element of its own.
    void save(lum::base::xml::CXmlWriter& writer) override;

    // The first item with exactly that name, else the item named "Default", else the
    // built-in fallback.
    const Item& findByName(const lum::base::CStringUtf8& name) const;
    bool hasItem(const lum::base::CStringUtf8& name) const;
    static lum::base::CStringUtf8 itemNameOrDefault(const lum::base::CStringUtf8& name)
    {
        return name.empty() ? lum::base::CStringUtf8("Default") : name;
    }
    // The table as a stand-alone XML text (two spaces per level).
    lum::base::CStringUtf8 toXmlText();

    const std::vector<Item>& items() const { return m_items; }

private:
    std::vector<Item> m_items;
    Item m_default;
};

struct CTableCashTableTraits
{
    static const char* const itemElement;
    static const char* const rootElement;
    static const char* const duplicateMessage;
    static const char* const missingDefaultMessage;
};

struct CChineseTableCashTableTraits
{
    static const char* const itemElement;
    static const char* const rootElement;
    static const char* const duplicateMessage;
    static const char* const missingDefaultMessage;
};

class CTableCashTableConfig : public CCashTableConfigBase<CTableCashConfig, CTableCashTableTraits>
{
};

class CChineseTableCashTableConfig
    : public CCashTableConfigBase<CChineseTableCashConfig, CChineseTableCashTableTraits>
{
};

extern template class CCashTableConfigBase<CTableCashConfig, CTableCashTableTraits>;
extern template class CCashTableConfigBase<CChineseTableCashConfig, CChineseTableCashTableTraits>;

} // namespace Poker
