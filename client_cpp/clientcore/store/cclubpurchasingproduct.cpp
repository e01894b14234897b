#include "clientcore/store/cclubpurchasingproduct.h"

#include "clientcore/web/cwebservicesdataitem.h"

#include <cerrno>
#include <cstdlib>

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

int64_t signed64(const CStringUtf8& text)
{
    if (text.empty())
        return 0;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    return errno != 0 || end != text.c_str() + text.size() ? 0 : value;
}

char firstLetter(const CStringUtf8& type)
{
    return type.empty() ? '\0' : type.c_str()[0];
}

} // namespace

int CClubPurchasingProduct::category() const
{
    switch (firstLetter(type))
    {
    case 'M':
        return 1;
    case 'I':
    case 'O':
    case 'R':
    case 'S':
    case 'T':
    case 'V':
        return 2;
    case 'L':
        return 3;
    default:
        return 0;
    }
}

bool CClubPurchasingProduct::isType(char letter) const
{
    return firstLetter(type) == letter;
}

void CClubPurchasingProduct::setSmallBlindFrom(const CStringUtf8& text)
{
    smallBlindFrom = signed64(text);
}

void CClubPurchasingProduct::setSmallBlindTo(const CStringUtf8& text)
{
    smallBlindTo = signed64(text);
}

std::shared_ptr<CClubPurchasingProduct> CClubPurchasingProduct::parse(const CWebServicesDataItem& item)
{
    if (!item.hasItem("attributes"))
        return nullptr;
    const CWebServicesDataItem& attributes = item.item("attributes");
    auto product = std::make_shared<CClubPurchasingProduct>();
    product->id = item.itemUInt("id");
    product->name = attributes.itemValue("name");
    product->description = attributes.itemValue("description");
    product->value = attributes.itemValue("value");
    product->type = attributes.itemValue("type");
    product->price = attributes.itemValue("price");
    product->icon = attributes.itemValue("icon");
    product->isFastPurchase = attributes.itemBool("is-fast-purchase");
    product->count = attributes.itemValue("count");
    product->duration = attributes.itemValue("duration");
    if (product->type == "L")
    {
        product->clubLevel = attributes.itemValue("club-level");
        product->managers = attributes.itemValue("managers");
        product->members = attributes.itemValue("members");
        product->unionsAvailable = attributes.itemValue("unions-available");
    }
    else if (product->isType('T'))
    {
        product->setSmallBlindFrom(attributes.itemValue("small-blind-from"));
        product->setSmallBlindTo(attributes.itemValue("small-blind-to"));
        // Without a "game-type" item the set stays empty.
        for (const auto& gameType : attributes.item("game-type").items)
            if (const int code = gameType.second.toInt(); code != 0)
                product->gameTypes.insert(code);
    }
    else if (product->isType('I'))
        product->time = attributes.itemValue("time");
    return product;
}

} // namespace Poker::cc
