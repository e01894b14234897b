/*
 * Holds a list of adding limits by money type, starting from a built-in entry that configure
 * replaces with the "item" children of an XML element. Lookups walk the list in order, and save
 * writes it back in the form configure reads.
 */
#include "cdm/config/cclientaddmoneylimistconfig.h"

#include "cdm/config/xmlreading.h"
#include "config/valueconverters.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"

using lum::base::CStringUtf8;
using lum::base::xml::CXmlElem;
using lum::base::xml::CXmlWriter;

namespace Poker
{

namespace
{
lum::base::logging::CLogger s_clientAddMoneyLimistConfigLogger("Poker.CClientAddMoneyLimistConfig");
} // namespace

CClientAddMoneyLimistConfig::CClientAddMoneyLimistConfig()
{
    setDefaults();
}

void CClientAddMoneyLimistConfig::setDefaults()
{
    // The values follow the field order of AddMoneyLimit: type, from, limit, step, time
    // limitation.
    m_items = {AddMoneyLimit{'P', 50000, 200000, 200000, false}};
}

void CClientAddMoneyLimistConfig::configure(const CXmlElem& element)
{
    if (element.isNull())
    {
        throw lum::base::xml::EXmlNullNode();
    }
    // Collected apart from m_items, so an exception while reading leaves the current limits in
    // place.
    std::vector<AddMoneyLimit> items;
    for (const CXmlElem& child : config::childElements(element, "item"))
    {
        const CStringUtf8 key = config::textAttribute(child, "money-type");
        AddMoneyLimit item;
        item.moneyType = moneyTypeConverter().findByKey(key).value;
        // 0 serves as the mark of an unknown key, so no usable money type may have the value 0.
        if (item.moneyType == 0)
        {
            LUM_LOG_WARN(s_clientAddMoneyLimistConfigLogger, "Unknown money type " + key);
            continue;
        }
        item.amountFrom = config::int64Attribute(child, "amount-from");
        item.amountLimit = config::int64Attribute(child, "amount-limit");
        item.amountStep = config::int64Attribute(child, "amount-step");
        item.useTimeLimitation = config::boolAttribute(child, "use-time-limitation");
        items.push_back(item);
    }
    // An element without usable items leaves the list empty; the built-in entry does not come
    // back.
    m_items.swap(items);
}

// Writes only the "item" elements; the enclosing element is the caller's, as in toXmlText.
void CClientAddMoneyLimistConfig::save(CXmlWriter& writer)
{
    for (const AddMoneyLimit& item : m_items)
    {
        writer.writeStartElement("item");
        writer.writeAttribute("money-type", moneyTypeConverter().findByValue(item.moneyType).key);
        writer.writeAttribute("amount-from", config::int64Text(item.amountFrom));
        writer.writeAttribute("amount-limit", config::int64Text(item.amountLimit));
        writer.writeAttribute("amount-step", config::int64Text(item.amountStep));
        writer.writeAttribute("use-time-limitation", item.useTimeLimitation ? "true" : "false");
        writer.writeEndElement();
    }
}

// Ask this before getItem, which throws when the type has no entry.
bool CClientAddMoneyLimistConfig::hasItem(int32_t moneyType) const
{
    for (const AddMoneyLimit& item : m_items)
    {
        if (item.moneyType == moneyType)
        {
            return true;
        }
    }
    return false;
}

// Repeated types are not rejected on reading, so the first one wins here. The reference points
// into m_items and must not be kept across configure or setDefaults.
const CClientAddMoneyLimistConfig::AddMoneyLimit&
CClientAddMoneyLimistConfig::getItem(int32_t moneyType) const
{
    for (const AddMoneyLimit& item : m_items)
    {
        if (item.moneyType == moneyType)
        {
            return item;
        }
    }
    throw lum::base::ELogicError("deposit item not found");
}

void CClientAddMoneyLimistConfig::forEachItem(const std::function<void(const AddMoneyLimit&)>& function) const
{
    // Checked up front so that an empty function throws even when there are no items to call it
    // with.
    if (!function)
    {
        throw std::bad_function_call();
    }
    for (const AddMoneyLimit& item : m_items)
    {
        function(item);
    }
}

CStringUtf8 CClientAddMoneyLimistConfig::toXmlText()
{
    CXmlWriter writer;
    writer.setFormat(true, ' ', 2);
    writer.writeStartElement("client-add-money-limits");
    save(writer);
    writer.writeEndElement();
    return writer.text();
}

} // namespace Poker
