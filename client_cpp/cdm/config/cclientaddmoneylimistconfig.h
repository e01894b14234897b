#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/config/iconfigurable.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Poker
{

// Per money type, the amounts that govern adding money. Read from the
// "client-add-money-limits" element.
class CClientAddMoneyLimistConfig : public lum::base::config::IConfigurable
{
public:
    struct AddMoneyLimit
    {
        int32_t moneyType = 0;
        int64_t amountFrom = 0;
        int64_t amountLimit = 0;
        int64_t amountStep = 0;
        bool useTimeLimitation = false;

        bool operator==(const AddMoneyLimit& other) const
        {
            return moneyType == other.moneyType && amountFrom == other.amountFrom &&
                   amountLimit == other.amountLimit && amountStep == other.amountStep &&
                   useTimeLimitation == other.useTimeLimitation;
        }
    };

    CClientAddMoneyLimistConfig();

    // All or nothing. An item whose money type the "MoneyType" converter lacks is
    // skipped with a warning.
    void configure(const lum::base::xml::CXmlElem& element) override;
    // The single built-in entry: money type 'P', 50000, 200000, 200000, no time limitation.
    void setDefaults() override;
    void save(lum::base::xml::CXmlWriter& writer) override;

    bool hasItem(int32_t moneyType) const;
    // The first entry of the money type; ELogicError "deposit item not found" when none.
    const AddMoneyLimit& getItem(int32_t moneyType) const;
    void forEachItem(const std::function<void(const AddMoneyLimit&)>& function) const;
    lum::base::CStringUtf8 toXmlText();

    const std::vector<AddMoneyLimit>& items() const { return m_items; }

private:
    std::vector<AddMoneyLimit> m_items;
};

} // namespace Poker
