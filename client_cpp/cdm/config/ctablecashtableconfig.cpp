#include "cdm/config/ctablecashtableconfig.h"

#include "cdm/config/xmlreading.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"

#include <set>

using lum::base::CStringUtf8;
using lum::base::xml::CXmlElem;
using lum::base::xml::CXmlWriter;

namespace Poker
{

namespace
{
lum::base::logging::CLogger s_tableCashTableLogger("Poker.Config.TableCashTable");
} // namespace

const char* const CTableCashTableTraits::itemElement = "table-cash-item";
const char* const CTableCashTableTraits::rootElement = "table-cash-table";
const char* const CTableCashTableTraits::duplicateMessage = "Duplicate cashTableItem found. Name=";
const char* const CTableCashTableTraits::missingDefaultMessage =
    "Table cash item config: No default item has been found.";

const char* const CChineseTableCashTableTraits::itemElement = "chinese-table-cash-item";
const char* const CChineseTableCashTableTraits::rootElement = "chinese-table-cash-table";
const char* const CChineseTableCashTableTraits::duplicateMessage =
    "Duplicate chinese cashTableItem found. Name=";
const char* const CChineseTableCashTableTraits::missingDefaultMessage =
    "Chinese table cash item config: No default item has been found.";

template <typename Item, typename Traits>
void CCashTableConfigBase<Item, Traits>::configure(const CXmlElem& element)
{
    if (element.isNull())
    {
        throw lum::base::xml::EXmlNullNode();
    }
    std::vector<Item> items;
    for (const CXmlElem& child : config::childElements(element, Traits::itemElement))
    {
        Item item;
        item.configure(child);
        items.push_back(item);
    }
    std::set<CStringUtf8> seen;
    std::vector<Item> unique;
    unique.reserve(items.size());
    for (Item& item : items)
    {
        if (!seen.insert(item.name()).second)
        {
            LUM_LOG_INFO(s_tableCashTableLogger, CStringUtf8(Traits::duplicateMessage) + item.name());
            continue;
        }
        unique.push_back(std::move(item));
    }
    if (seen.count("Default") == 0)
    {
        throw OperationFailedException(Traits::missingDefaultMessage);
    }
    m_items.swap(unique);
    m_default = Item();
}

template <typename Item, typename Traits> void CCashTableConfigBase<Item, Traits>::save(CXmlWriter& writer)
{
    for (Item& item : m_items)
    {
        writer.writeStartElement(Traits::itemElement);
        item.save(writer);
        writer.writeEndElement();
    }
}

template <typename Item, typename Traits>
const Item& CCashTableConfigBase<Item, Traits>::findByName(const CStringUtf8& name) const
{
    for (const Item& item : m_items)
    {
        if (item.name() == name)
        {
            return item;
        }
    }
    for (const Item& item : m_items)
    {
        if (item.name() == "Default")
        {
            return item;
        }
    }
    return m_default;
}

template <typename Item, typename Traits>
bool CCashTableConfigBase<Item, Traits>::hasItem(const CStringUtf8& name) const
{
    for (const Item& item : m_items)
    {
        if (item.name() == name)
        {
            return true;
        }
    }
    return false;
}

template <typename Item, typename Traits> CStringUtf8 CCashTableConfigBase<Item, Traits>::toXmlText()
{
    CXmlWriter writer;
    writer.setFormat(true, ' ', 2);
    writer.writeStartElement(Traits::rootElement);
    save(writer);
    writer.writeEndElement();
    return writer.text();
}

template class CCashTableConfigBase<CTableCashConfig, CTableCashTableTraits>;
template class CCashTableConfigBase<CChineseTableCashConfig, CChineseTableCashTableTraits>;

} // namespace Poker
