// Money texts, conversions between currencies, the currency source of the money formatting and
// the descriptions a play-now request carries.
#include "cdm/cclientdatamodel.h"

#include "config/clocalizedstringbundle.h"
#include "config/valueconverters.h"
#include "logic/fundsformat.h"
#include "records/tournament/ctournamentinfo.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace Poker::cdm
{

using lum::base::CStringUtf8;
using Poker::CCurrencyInfo;

namespace
{

// Saturates at the 64-bit limits instead of wrapping, since a plain cast would turn a product just
// past the maximum into an unrelated number. Both comparisons are made in 128 bits, so the limits
// themselves pass through unchanged.
int64_t clampToInt64(__int128 value)
{
    if (value > std::numeric_limits<int64_t>::max())
        return std::numeric_limits<int64_t>::max();
    if (value < std::numeric_limits<int64_t>::min())
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

// The value times 10^exponent (a negative exponent divides, truncating toward zero); past the
// 64-bit range it stops growing, so that clampToInt64 saturates it.
__int128 scaledByPowerOfTen(__int128 value, int64_t exponent)
{
    // The growing loop below tests against this before each step, so the value it multiplies is at
    // most about 9.2e18 and the product stays far inside 128 bits.
    const __int128 limit = std::numeric_limits<int64_t>::max();
    // Dividing by ten step by step truncates to the same number as one division would: 12345 with
    // exponent -2 goes to 1234 and then 123. Stopping at zero keeps a very negative exponent from
    // looping for nothing.
    for (; exponent < 0 && value != 0; ++exponent)
        value /= 10;
    // The loop may end with exponent left over once the value is out of the 64-bit range. The
    // result is then no longer the exact power, but it lies beyond the limit on the correct side,
    // which is what clampToInt64 needs.
    for (; exponent > 0 && value != 0 && value <= limit && value >= -limit; --exponent)
        value *= 10;
    return value;
}

// Builds one field of the play-now text, so part("MinPlayers", "2") gives "MinPlayers=2;". The
// closing semicolon belongs to the field, which lets the caller append fields in a row without
// separators.
CStringUtf8 part(const char* name, const std::string& value)
{
    return CStringUtf8(std::string(name) + "=" + value + ";");
}

} // namespace

// Keeps a reference to the model, not a copy, so the model has to outlive this source.
CCClientDataModelCurrencySource::CCClientDataModelCurrencySource(CClientDataModel& model) : m_model(model) {}

// Answers for one money type and ignores both text parameters. Tournament money has no entry
// looked up in the currency store: its record is built here and the call succeeds. For other
// types, false means that the store had no currency with a nonzero id.
bool CCClientDataModelCurrencySource::getCurrencyInfo(CCurrencyInfo& out, int32_t moneyType,
                                                      const CStringUtf8&, const CStringUtf8&)
{
    if (moneyType == Poker::kMoneyTypeTournament)
    {
        // Starts from a default record so that nothing the caller left in out, such as an earlier
        // currency's name or separator, shows up in tournament amounts.
        out = CCurrencyInfo();
        out.m_mt = moneyType;
        if (m_model.miniConfig().useTournamentDigitGroupSeparator())
        {
            out.m_digitGroupSep =
                CLocalizedStringBundle::instance().getText("common-format.num-thousand-separator");
            out.m_digitGroupType = 'A';
        }
        return true;
    }
    out = m_model.currencies().getCurrencyByMoneyType(moneyType);
    // An id of 0 marks a record that stands for no currency. By then out has already been
    // overwritten, so a caller must not go on using its old content after false.
    return out.m_id != 0;
}

// Returns pairs of balance and money type, and the list is never empty. Positive real-money
// balances come first choice; without one, the preferred currency is returned with whatever
// balance it has; without a preferred currency, the result is a zero amount of type 'R'. Callers
// may therefore read the first pair without a check.
std::vector<std::pair<int64_t, int32_t>> CClientDataModel::getRealMoneyBalances() const
{
    std::vector<std::pair<int64_t, int32_t>> balances;
    // The callback uses the record it is given and the account, and does not go back to the
    // currency store, whose lock is held during the walk.
    m_currencies.forEachCurrency(
        [&](const CCurrencyInfo& currency)
        {
            if (!currency.hasFlag(CCurrencyInfo::flagRealMoneyType))
                return;
            const int64_t balance = m_account.money(currency.m_mt);
            if (balance > 0)
                balances.emplace_back(balance, currency.m_mt);
        });
    if (!balances.empty())
        return balances;
    const uint32_t preferred = m_account.info().preferedCurrencyId;
    if (preferred != 0)
    {
        const int32_t moneyType = m_currencies.getMoneyType(preferred);
        return {{m_account.money(moneyType), moneyType}};
    }
    return {{0, 'R'}};
}

// Joins the formatted balances with a comma and a space. As getRealMoneyBalances returns at least
// one pair, a player without funds still has a zero amount formatted.
CStringUtf8 CClientDataModel::getRealMoneyBalanceAsStr() const
{
    // Formatting looks currencies up again: it runs after the walk, outside the store's lock.
    std::string text;
    for (const auto& [balance, moneyType] : getRealMoneyBalances())
    {
        if (!text.empty())
            text += ", ";
        text += Poker::formatFundsWithCurrency(balance, moneyType, true, true, false).c_str();
    }
    return CStringUtf8(text);
}

// Picks one currency id and turns it into a name. With playerCurrency it is the preferred currency
// of an authorized player; otherwise it is the one real-money currency with a positive balance.
// The suffix is added to a found name but not to the fallback: "EUR" with suffix " games" gives
// "EUR games", while a failed look-up returns the fallback as it is.
CStringUtf8 CClientDataModel::getRealMoneyTypeGroupName(bool fullName, bool playerCurrency,
                                                        const CStringUtf8& suffix,
                                                        const CStringUtf8& fallback) const
{
    uint32_t currencyId = 0;
    if (playerCurrency)
    {
        if (!m_credentials.isAuthorized())
            return fallback;
        currencyId = m_account.info().preferedCurrencyId;
    }
    else
    {
        std::vector<uint32_t> ids;
        m_currencies.forEachCurrency(
            [&](const CCurrencyInfo& currency)
            {
                if (currency.hasFlag(CCurrencyInfo::flagRealMoneyType) && m_account.money(currency.m_mt) > 0)
                    ids.push_back(currency.m_id);
            });
        // With two funded currencies no single name fits the group, and with none there is nothing
        // to name. Both cases leave the id at 0 and end in the fallback.
        if (ids.size() == 1)
            currencyId = ids.front();
    }
    if (currencyId == 0)
        return fallback;
    const CCurrencyInfo currency = m_currencies.getCurrency(currencyId);
    const CStringUtf8 name = fullName ? currency.m_fullName : currency.m_name;
    return name.empty() ? fallback : name + suffix;
}

// Zero stands for no currency, and is also the answer while the player is not authorized.
uint32_t CClientDataModel::getPlayerCurrencyId() const
{
    return m_credentials.isAuthorized() ? m_account.info().preferedCurrencyId : 0;
}

// Unlike getPlayerCurrencyId, this does not ask for authorization: it uses the preferred id the
// account holds at the moment.
CStringUtf8 CClientDataModel::getPlayerCurrencyCode() const
{
    return m_currencies.getIsoCode(m_account.info().preferedCurrencyId);
}

// The price of entry is the buy-in plus the fee, so a balance that covers the buy-in alone still
// counts as too small.
bool CClientDataModel::needsCurrencyConversion(const Poker::CTournamentInfo& tournament,
                                               CCurrencyExchangeRateInfoEx& rate) const
{
    return needsCurrencyConversionForAmount(tournament.m_moneyType, tournament.m_buyIn + tournament.m_fee,
                                            rate);
}

// True means that the balance in the asked money type is short of the amount and a rate from the
// preferred currency exists. The balance check includes equality: for an amount of 500, a balance
// of 500 gives false, while 499 goes on to the rate look-up.
bool CClientDataModel::needsCurrencyConversionForAmount(int32_t moneyType, int64_t amount,
                                                        CCurrencyExchangeRateInfoEx& rate) const
{
    const uint32_t target = m_currencies.getCurrencyId(moneyType);
    const uint32_t preferred = m_account.info().preferedCurrencyId;
    // Without two known and different currencies there is nothing to convert between.
    if (target == preferred || target == 0 || preferred == 0)
        return false;
    if (m_account.money(moneyType) >= amount)
        return false;
    // The look-up fills a local record first, so the caller's rate stays as it was on false.
    CCurrencyExchangeRateInfoEx found;
    if (!m_exchangeRates.getRate(preferred, target, found))
        return false;
    rate = found;
    return true;
}

// Computes amount * m_er / 10^m_prec and then moves the result from one precision to the other.
// With amount 1000, m_er 11234, m_prec 4 and precisions 2 to 0, the product 11234000 becomes 1123
// and then 11. Without a rate it returns false and leaves result alone.
bool CClientDataModel::convertAmount(int64_t amount, uint32_t fromCurrency, uint32_t toCurrency,
                                     int32_t fromPrecision, int32_t toPrecision, int64_t& result) const
{
    CCurrencyExchangeRateInfoEx rate;
    if (!m_exchangeRates.getRate(fromCurrency, toCurrency, rate))
        return false;
    // A wide product: the division truncates toward zero as the 64-bit one would. The quotient
    // and its move between the precisions saturate at the 64-bit range.
    const __int128 quotient = static_cast<__int128>(amount) * rate.m_er;
    // The rate's decimals are cut off before the precision changes, so digits lost here do not
    // return. The precision is widened before it is negated, which keeps the sign right whatever
    // integer type the field has.
    const __int128 truncated = scaledByPowerOfTen(quotient, -int64_t(rate.m_prec));
    result = clampToInt64(scaledByPowerOfTen(truncated, int64_t(toPrecision) - fromPrecision));
    return true;
}

// Translates both money types to currency ids and precisions for convertAmount. An unknown source
// type is refused at once; an unknown target goes on with id 0 and depends on the rate look-up.
bool CClientDataModel::convertAmountByMoneyType(int64_t amount, int32_t fromMoneyType, int32_t toMoneyType,
                                                int64_t& result) const
{
    const uint32_t from = m_currencies.getCurrencyId(fromMoneyType);
    if (from == 0)
        return false;
    const uint32_t to = m_currencies.getCurrencyId(toMoneyType);
    return convertAmount(amount, from, to, m_currencies.getPrecision(fromMoneyType),
                         m_currencies.getPrecision(toMoneyType), result);
}

// Writes the request as "Name=value;" fields in a fixed order, leaving out some optional ones by
// their values. Money and game types are written as decimal character codes, so 'P' appears as 80.
CStringUtf8 CClientDataModel::getPlayNowDescription(int32_t moneyType, int64_t fixedBuyIn, int64_t baseStakes,
                                                    int32_t potType, int32_t allowedSeats, int32_t minPlayers,
                                                    int32_t numberOfTables, int32_t bigBlindMultiplier,
                                                    const std::vector<int32_t>& gameTypes,
                                                    const CStringUtf8& sortBy) const
{
    // The type '_' is replaced by 'P' before anything else, so the balance, the field texts and
    // the conversion test below all see the same type.
    const int32_t m = moneyType == '_' ? 'P' : moneyType;
    const uint32_t preferred = m_account.info().preferedCurrencyId;
    const int32_t e = m_currencies.getMoneyType(preferred);
    int64_t cash = m_account.money(m);
    // PlayerCash also counts the preferred currency's balance, converted into the asked type. The
    // test e != m prevents counting one balance twice, and play money of type 'P' takes no part in
    // conversion. If the conversion fails, the plain balance is sent.
    if (e != m && preferred != 0 && m != 'P')
    {
        int64_t converted = 0;
        if (convertAmount(m_account.money(e), preferred, m_currencies.getCurrencyId(m),
                          m_currencies.getPrecision(e), m_currencies.getPrecision(m), converted))
            cash += converted;
    }
    std::string text = std::string(part("PossibleMoneyTypes", std::to_string(m)).c_str()) +
                       part("FixedBuyIns", std::to_string(fixedBuyIn)).c_str() + "MinBuyIns=0;MaxBuyIns=0;";
    if (baseStakes > 0)
        text += std::string(part("BaseStakes", std::to_string(baseStakes)).c_str()) +
                part("BaseStakesMoneyTypes", std::to_string(m)).c_str();
    text += part("PlayerCash", std::to_string(cash)).c_str();
    text += part("PotTypes", Poker::potTypeConverter().findByValue(potType).text.c_str()).c_str();
    text += part("TableAllowedSeats", std::to_string(allowedSeats)).c_str();
    // A negative number leaves the field out, whereas zero is a real value and is sent. The big
    // blind multiplier below differs: there zero is the value that leaves the field out.
    if (minPlayers >= 0)
        text += part("MinPlayers", std::to_string(minPlayers)).c_str();
    if (bigBlindMultiplier != 0)
        text += part("BuyInBBMultiplier", std::to_string(bigBlindMultiplier)).c_str();
    if (!gameTypes.empty())
    {
        std::string joined;
        // Joins the codes with commas and no trailing one, so the types 'B' and 'C' give
        // "GameTypes=66,67;".
        for (int32_t gameType : gameTypes)
            joined += (joined.empty() ? "" : ",") + std::to_string(gameType);
        text += part("GameTypes", joined).c_str();
    }
    if (numberOfTables >= 0)
        text += part("NumberOfTables", std::to_string(numberOfTables)).c_str();
    if (!sortBy.empty())
        text += part("SortBy", sortBy.c_str()).c_str();
    return CStringUtf8(text);
}

// Simpler than getPlayNowDescription: PlayerCash is the balance of this one money type without
// conversion, '_' is not replaced, and SortBy is written even when empty. With id 7, type 'R',
// balance 1500 and sort key "x" the text is
// "TemplateTableId=7;PossibleMoneyTypes=82;PlayerCash=1500;SortBy=x", with no semicolon at the
// end.
CStringUtf8 CClientDataModel::getTemplateTableDescription(uint32_t templateTableId, int32_t moneyType,
                                                          const CStringUtf8& sortBy) const
{
    return CStringUtf8("TemplateTableId=" + std::to_string(templateTableId) +
                       ";PossibleMoneyTypes=" + std::to_string(moneyType) + ";PlayerCash=" +
                       std::to_string(m_account.money(moneyType)) + ";SortBy=" + sortBy.c_str());
}

} // namespace Poker::cdm
