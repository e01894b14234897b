/*
 * Keeps the active currencies in one record list and indexes them by id, money type and
 * lower-cased ISO code, and also holds a separate table of exchange rates. applyCurrency is the
 * single way in for currencies: it adds, replaces or drops a record and brings the indexes and the
 * two money type sets into line. The public readers lock the mutex, go through one of the private
 * find helpers and hand back copies or plain values, so nothing they return points into the list.
 * Rates live in their own class under its own mutex, and formatExchangeRate borrows the currency
 * formatting to print them.
 */
#include "cdm/stores/ccurrencies.h"

#include "lum/system/cmutexguard.h"

#include <string>

namespace Poker::cdm
{

using lum::base::CStringUtf8;
using lum::base::system::CMutexGuard;
using Poker::CCurrencyInfo;

namespace
{

// Answer of the money type lookups when nothing matches; the id lookups answer 0 instead.
constexpr int32_t kNoMoneyType = '_';

// A-Z lowered, every other byte unchanged.
std::string isoKey(const CStringUtf8& isoCode)
{
    // Both the index and the lookups pass through here, so "USD", "Usd" and "usd" all become "usd"
    // and meet at one entry.
    std::string key = isoCode.c_str();
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

} // namespace

CCurrencies::CCurrencies()
{
    m_byId.max_load_factor(1.0f);
    m_byMoneyType.max_load_factor(1.0f);
    m_byIso.max_load_factor(1.0f);
}

// An inactive currency is never stored: a known one is removed and an unknown one leaves the list
// as it was. An update is assigned in place and keeps its position, while a currency that is
// dropped and later returns goes to the end, which matters to defaultMoneyType. The indexes hold
// iterators, so m_records must be a container whose iterators survive changes to other elements.
void CCurrencies::applyCurrency(const CCurrencyInfo& currency)
{
    CMutexGuard guard(m_mutex);
    const bool active = currency.hasFlag(CCurrencyInfo::flagActive);
    Records::iterator stored = m_records.end();
    for (auto it = m_records.begin(); it != m_records.end(); ++it)
        if (it->m_id == currency.m_id)
        {
            stored = it;
            break;
        }
    if (stored != m_records.end())
    {
        // The keys are read from the old record, so this has to come before it is overwritten or
        // erased; the new values may differ.
        m_byId.erase(stored->m_id);
        m_byMoneyType.erase(stored->m_mt);
        m_byIso.erase(isoKey(stored->m_isoCode));
        if (active)
            *stored = currency;
        else
            m_records.erase(stored);
    }
    else if (active)
    {
        stored = m_records.insert(m_records.end(), currency);
    }
    // Past this point stored is dereferenced, and for an inactive currency it is either end() or
    // already erased, hence the return.
    if (!active)
    {
        m_moneyTypes.erase(currency.m_mt);
        m_secondPrizeMoneyTypes.erase(currency.m_mt);
        return;
    }
    // Done before indexing, so the record is found under "usd" rather than "r". Each update brings
    // the received code back, so the replacement is repeated every time.
    if (stored->m_mt == 'R' && stored->m_isoCode == "R")
        stored->m_isoCode = "USD";
    // When two currencies share a key, the one indexed first keeps it.
    m_byId.emplace(stored->m_id, stored);
    m_byMoneyType.emplace(stored->m_mt, stored);
    m_byIso.emplace(isoKey(stored->m_isoCode), stored);
    m_moneyTypes.insert(currency.m_mt);
    // An update can also withdraw the flag, so the money type has to be taken out again when it is
    // absent.
    if (currency.hasFlag(CCurrencyInfo::flagSecondPrizeMoneyType))
        m_secondPrizeMoneyTypes.insert(currency.m_mt);
    else
        m_secondPrizeMoneyTypes.erase(currency.m_mt);
}

// The find helpers take no lock themselves. Callers must hold m_mutex and finish with the pointer
// before releasing it, since applyCurrency may erase the record.
const CCurrencyInfo* CCurrencies::findById(uint32_t id) const
{
    const auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : &*it->second;
}

const CCurrencyInfo* CCurrencies::findByMoneyType(int32_t moneyType) const
{
    const auto it = m_byMoneyType.find(moneyType);
    return it == m_byMoneyType.end() ? nullptr : &*it->second;
}

const CCurrencyInfo* CCurrencies::findByIso(const CStringUtf8& isoCode) const
{
    const auto it = m_byIso.find(isoKey(isoCode));
    return it == m_byIso.end() ? nullptr : &*it->second;
}

bool CCurrencies::isEmpty() const
{
    CMutexGuard guard(m_mutex);
    return m_records.empty();
}

// An unknown id yields a default-constructed record, not an error.
CCurrencyInfo CCurrencies::getCurrency(uint32_t id) const
{
    CMutexGuard guard(m_mutex);
    const CCurrencyInfo* c = findById(id);
    return c ? *c : CCurrencyInfo();
}

CCurrencyInfo CCurrencies::getCurrencyByMoneyType(int32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const CCurrencyInfo* c = findByMoneyType(moneyType);
    return c ? *c : CCurrencyInfo();
}

int32_t CCurrencies::getMoneyType(uint32_t id) const
{
    CMutexGuard guard(m_mutex);
    const CCurrencyInfo* c = findById(id);
    return c ? c->m_mt : kNoMoneyType;
}

uint32_t CCurrencies::getCurrencyId(int32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const CCurrencyInfo* c = findByMoneyType(moneyType);
    return c ? c->m_id : 0;
}

CStringUtf8 CCurrencies::getIsoCode(uint32_t id) const
{
    CMutexGuard guard(m_mutex);
    const CCurrencyInfo* c = findById(id);
    return c ? c->m_isoCode : CStringUtf8();
}

CStringUtf8 CCurrencies::getIsoCodeByMoneyType(int32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const CCurrencyInfo* c = findByMoneyType(moneyType);
    return c ? c->m_isoCode : CStringUtf8();
}

uint32_t CCurrencies::getCurrencyIdByIsoCode(const CStringUtf8& isoCode) const
{
    CMutexGuard guard(m_mutex);
    const CCurrencyInfo* c = findByIso(isoCode);
    return c ? c->m_id : 0;
}

int32_t CCurrencies::getMoneyTypeByIsoCode(const CStringUtf8& isoCode) const
{
    CMutexGuard guard(m_mutex);
    const CCurrencyInfo* c = findByIso(isoCode);
    return c ? c->m_mt : kNoMoneyType;
}

// 0 stands both for an unknown money type and for a currency whose precision is 0.
int32_t CCurrencies::getPrecision(int32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const CCurrencyInfo* c = findByMoneyType(moneyType);
    return c ? c->m_prec : 0;
}

int32_t CCurrencies::getDisplayPrecision(int32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const CCurrencyInfo* c = findByMoneyType(moneyType);
    return c ? c->m_precShow : 0;
}

bool CCurrencies::isMoneyTypeActive(int32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const CCurrencyInfo* c = findByMoneyType(moneyType);
    // Stored records are all active, so false here means that the money type is not indexed.
    return c && c->hasFlag(CCurrencyInfo::flagActive);
}

bool CCurrencies::isRealMoneyType(int32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const CCurrencyInfo* c = findByMoneyType(moneyType);
    return c && c->hasFlag(CCurrencyInfo::flagRealMoneyType);
}

bool CCurrencies::isPlayMoneyType(int32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const CCurrencyInfo* c = findByMoneyType(moneyType);
    return c && c->hasFlag(CCurrencyInfo::flagPlayMoneyType);
}

bool CCurrencies::isCustomMoneyType(int32_t moneyType) const
{
    CMutexGuard guard(m_mutex);
    const CCurrencyInfo* c = findByMoneyType(moneyType);
    return c && c->hasFlag(CCurrencyInfo::flagCustomMoneyType);
}

// Every bit of the mask must be set, not just one of them: with extraFlags 0 an active default is
// enough, otherwise it must carry the extra flag too. The first match in list order wins.
int32_t CCurrencies::defaultMoneyType(uint32_t extraFlags) const
{
    const uint32_t mask = CCurrencyInfo::flagActive | CCurrencyInfo::flagDefault | extraFlags;
    CMutexGuard guard(m_mutex);
    for (const CCurrencyInfo& c : m_records)
        if ((c.m_flags & mask) == mask)
            return c.m_mt;
    return kNoMoneyType;
}

int32_t CCurrencies::getDefaultMoneyType() const
{
    return defaultMoneyType(0);
}

int32_t CCurrencies::getDefaultMoneyTypeFor(bool forTables) const
{
    return defaultMoneyType(forTables ? CCurrencyInfo::flagAllowTableCreation
                                      : CCurrencyInfo::flagAllowTournamentCreation);
}

// The mutex stays held for the whole walk, so callable should be short and must not call
// applyCurrency, which could erase the record being visited.
void CCurrencies::forEachCurrency(const std::function<void(const CCurrencyInfo&)>& callable) const
{
    CMutexGuard guard(m_mutex);
    for (const CCurrencyInfo& c : m_records)
        callable(c);
}

void CCurrencies::visitCurrencies(IVisitor& visitor) const
{
    forEachCurrency([&visitor](const CCurrencyInfo& c) { visitor.visit(c); });
}

std::set<int32_t> CCurrencies::moneyTypes() const
{
    CMutexGuard guard(m_mutex);
    return m_moneyTypes;
}

std::set<int32_t> CCurrencies::secondPrizeMoneyTypes() const
{
    CMutexGuard guard(m_mutex);
    return m_secondPrizeMoneyTypes;
}

// --- exchange rates ---------------------------------------------------------------------------

CCurrencyExchangeRates::CCurrencyExchangeRates()
{
    m_rates.max_load_factor(1.0f);
}

// Rates are directional: storing 1 to 2 gives no answer for 2 to 1. A second rate for the same
// pair replaces the first.
void CCurrencyExchangeRates::setRate(const Poker::CCurrencyExchangeRateInfo& rate)
{
    CMutexGuard guard(m_mutex);
    auto& targets = m_rates[rate.m_cf];
    targets.max_load_factor(1.0f);
    targets[rate.m_ct] = CCurrencyExchangeRateInfoEx(rate);
}

// On false, out is left untouched, so the caller must check the result before using it.
bool CCurrencyExchangeRates::getRate(uint32_t from, uint32_t to, CCurrencyExchangeRateInfoEx& out) const
{
    CMutexGuard guard(m_mutex);
    const auto source = m_rates.find(from);
    if (source == m_rates.end())
        return false;
    const auto target = source->second.find(to);
    if (target == source->second.end())
        return false;
    out = target->second;
    return true;
}

CStringUtf8 formatExchangeRate(const Poker::CCurrencyExchangeRateInfo& rate)
{
    // From 10 upwards the raw integer is printed without scaling: m_er 12345 with m_prec 10 gives
    // "12345".
    if (rate.m_prec >= 10)
        return CStringUtf8(std::to_string(rate.m_er));
    // A temporary currency serves only to carry the precisions into formatAmount: the rate's own
    // m_prec, at most 9 here, and a display precision of 2.
    CCurrencyInfo shape;
    shape.m_prec = static_cast<int32_t>(rate.m_prec);
    shape.m_precShow = 2;
    return shape.formatAmount(rate.m_er, false, true, false);
}

} // namespace Poker::cdm
