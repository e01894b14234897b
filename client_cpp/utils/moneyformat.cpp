/*
 * Turns an amount into money text by looking up the currency's record, swapping its separators for
 * those of the language and letting the record do the writing. The language is passed down through
 * the calls to numberSeparators, and formatBalances is the one function here that fetches it from
 * the string bundle itself.
 */
#include "utils/moneyformat.h"

#include "config/clocalizedstringbundle.h"
#include "logic/fundsformat.h"
#include "records/money/ccurrencyinfo.h"

namespace Poker::utils
{

using lum::base::CStringUtf8;

CNumberSeparators numberSeparators(const CStringUtf8& language)
{
    if (language.empty())
        return {};
    const std::string code = language.c_str();
    // rfind at position 0 is a prefix test: "de_AT" and "de-CH" match, "den" does not, and the
    // comparison is case-sensitive.
    if (code == "de" || code.rfind("de_", 0) == 0 || code.rfind("de-", 0) == 0)
        return {",", "."};
    return {".", ","};
}

CStringUtf8 sessionLanguage()
{
    return Poker::CLocalizedStringBundle::instance().suffix();
}

void applyLanguageSeparators(Poker::CCurrencyInfo& info, const CStringUtf8& language)
{
    const CNumberSeparators separators = numberSeparators(language);
    if (separators.decimal.empty())
        return;
    info.m_decimalSep = separators.decimal;
    if (!info.m_digitGroupSep.empty())
        info.m_digitGroupSep = separators.group;
}

Poker::CCurrencyInfo displayCurrencyInfo(int32_t moneyType, const CStringUtf8& language)
{
    Poker::CCurrencyInfo info = Poker::lookupCurrencyInfo(moneyType);
    applyLanguageSeparators(info, language);
    return info;
}

CStringUtf8 formatMoney(const CStringUtf8& language, int64_t amount, int32_t moneyType,
                        bool applyCurrencyFormat, bool showZeroInteger, bool showZeroDecimals)
{
    return displayCurrencyInfo(moneyType, language)
        .formatAmount(amount, applyCurrencyFormat, showZeroInteger, showZeroDecimals);
}

CStringUtf8 formatBalances(const std::vector<std::pair<int64_t, int32_t>>& balances)
{
    // Read once before the loop, so all amounts of one line share the same language.
    const CStringUtf8 language = sessionLanguage();
    CStringUtf8 text;
    for (const auto& [amount, moneyType] : balances)
    {
        if (!text.empty())
            text += ", ";
        text += formatMoney(language, amount, moneyType);
    }
    return text;
}

} // namespace Poker::utils
