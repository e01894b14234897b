#pragma once

#include "records/money/ccurrencyexchangerateinfo.h"
#include "records/money/ccurrencyinfo.h"

#include "lum/base/cstringutf8.h"
#include "lum/system/crecursivemutex.h"

#include <cstdint>
#include <functional>
#include <list>
#include <set>
#include <unordered_map>

namespace Poker::cdm
{

// The currencies the lobby sent, in the order they were added, indexed by id, money type
// and lower-case ISO code. Every call locks the store and hands out copies; a lookup that
// finds nothing answers the neutral value ('_', 0, an empty text, a default record).
class CCurrencies
{
public:
    class IVisitor
    {
    public:
        virtual ~IVisitor() = default;
        virtual void visit(const Poker::CCurrencyInfo& currency) = 0;
    };

    CCurrencies();
    CCurrencies(const CCurrencies&) = delete;
    CCurrencies& operator=(const CCurrencies&) = delete;

    // An active record is stored (replacing the one of its id in place) and indexed; an
    // inactive one removes the stored record of its id and its money type from the sets.
    void applyCurrency(const Poker::CCurrencyInfo& currency);

    bool isEmpty() const;
    Poker::CCurrencyInfo getCurrency(uint32_t id) const;
    Poker::CCurrencyInfo getCurrencyByMoneyType(int32_t moneyType) const;
    int32_t getMoneyType(uint32_t id) const;
    uint32_t getCurrencyId(int32_t moneyType) const;
    lum::base::CStringUtf8 getIsoCode(uint32_t id) const;
    lum::base::CStringUtf8 getIsoCodeByMoneyType(int32_t moneyType) const;
    uint32_t getCurrencyIdByIsoCode(const lum::base::CStringUtf8& isoCode) const;
    int32_t getMoneyTypeByIsoCode(const lum::base::CStringUtf8& isoCode) const;
    int32_t getPrecision(int32_t moneyType) const;
    int32_t getDisplayPrecision(int32_t moneyType) const;
    bool isMoneyTypeActive(int32_t moneyType) const;
    bool isRealMoneyType(int32_t moneyType) const;
    bool isPlayMoneyType(int32_t moneyType) const;
    bool isCustomMoneyType(int32_t moneyType) const;
    // The first record in list order that is active and the default; '_' when none.
    int32_t getDefaultMoneyType() const;
    // The same, also allowed for table (true) or tournament (false) creation.
    int32_t getDefaultMoneyTypeFor(bool forTables) const;
    // Runs with the store locked: the callable must not wait for another thread that uses it.
    void forEachCurrency(const std::function<void(const Poker::CCurrencyInfo&)>& callable) const;
    void visitCurrencies(IVisitor& visitor) const;

    std::set<int32_t> moneyTypes() const;
    std::set<int32_t> secondPrizeMoneyTypes() const;

private:
    using Records = std::list<Poker::CCurrencyInfo>;

    const Poker::CCurrencyInfo* findById(uint32_t id) const;
    const Poker::CCurrencyInfo* findByMoneyType(int32_t moneyType) const;
    const Poker::CCurrencyInfo* findByIso(const lum::base::CStringUtf8& isoCode) const;
    int32_t defaultMoneyType(uint32_t extraFlags) const;

    mutable lum::base::system::CRecursiveMutex m_mutex;
    Records m_records;
    std::unordered_map<uint32_t, Records::iterator> m_byId;
    std::unordered_map<int32_t, Records::iterator> m_byMoneyType;
    std::unordered_map<std::string, Records::iterator> m_byIso;
    std::set<int32_t> m_moneyTypes;
    std::set<int32_t> m_secondPrizeMoneyTypes;
};

// The rate record as the stores hand it out.
class CCurrencyExchangeRateInfoEx : public Poker::CCurrencyExchangeRateInfo
{
public:
    CCurrencyExchangeRateInfoEx() = default;
    explicit CCurrencyExchangeRateInfoEx(const Poker::CCurrencyExchangeRateInfo& rate)
        : Poker::CCurrencyExchangeRateInfo(rate)
    {
    }
};

// The rates received, by source and target currency id. No inverse or chained rate is derived.
class CCurrencyExchangeRates
{
public:
    CCurrencyExchangeRates();
    CCurrencyExchangeRates(const CCurrencyExchangeRates&) = delete;
    CCurrencyExchangeRates& operator=(const CCurrencyExchangeRates&) = delete;

    // Replaces what was stored for the rate's pair.
    void setRate(const Poker::CCurrencyExchangeRateInfo& rate);
    // False, with out untouched, when the pair has no rate.
    bool getRate(uint32_t from, uint32_t to, CCurrencyExchangeRateInfoEx& out) const;

private:
    mutable lum::base::system::CRecursiveMutex m_mutex;
    std::unordered_map<uint32_t, std::unordered_map<uint32_t, CCurrencyExchangeRateInfoEx>> m_rates;
};

// The shown text of a rate: two decimals cut from the rate's, none when both are 0; a plain
// integer when the rate carries 10 or more decimals.
lum::base::CStringUtf8 formatExchangeRate(const Poker::CCurrencyExchangeRateInfo& rate);

} // namespace Poker::cdm
