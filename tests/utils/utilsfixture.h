/*
 * Gives each test a controlled environment by placing fixture members behind process-wide hooks.
 * SetUp registers the model, clock and currency source by address, and code under test then
 * reaches them through those hooks, while a test changes their public fields directly to steer
 * results. The skin is not registered anywhere here, so a test passes it on itself. TearDown
 * unhooks the doubles before the members are destroyed and clears the shared texts and settings.
 */
#pragma once
// Doubles shared by the lobby utilities' tests: a skin with its own texts, the data
// model's part, a settable clock and a currency source.

#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "gui/base/cskinls.h"
#include "logic/ccurrencyinfosourceholder.h"
#include "logic/icurrencyinfosource.h"
#include "lum/base/datetime.h"
#include "records/money/ccurrencyinfo.h"
#include "utils/imodelservices.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace utilstest
{

inline std::string str(const lum::base::CStringUtf8& text)
{
    // Passing the size keeps zero bytes inside the text, which a plain C string copy would cut
    // off.
    return std::string(text.c_str(), text.size());
}

class CTestSkin : public Poker::gui::CSkinLS
{
public:
    Poker::CLocalizedStringBundle& stringBundle() const override { return m_bundle; }
    void texts(const std::vector<lum::base::CStringUtf8>& lines) { m_bundle.loadLines(lines); }
    // Mutable because the const stringBundle() hands out a non-const reference.
    mutable Poker::CLocalizedStringBundle m_bundle;
};

class CTestClock : public lum::base::IClock
{
public:
    int64_t nowMicroseconds() const override { return m_now; }
    // A UTC date-time text "yyyy-MM-dd HH:mm:ss".
    void set(const char* utc)
    {
        QDateTime value =
            QDateTime::fromString(QString::fromLatin1(utc), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // fromString yields local time; this relabels the same wall time as UTC without shifting
        // it, so results don't depend on the machine's time zone. It must come before the epoch
        // conversion.
        value.setTimeSpec(Qt::UTC);
        // Milliseconds to microseconds: "1970-01-01 00:00:01" gives 1000 ms, stored as 1000000.
        m_now = value.toMSecsSinceEpoch() * 1000;
    }
    int64_t m_now = 0;
};

class CTestModel : public Poker::utils::IModelServices
{
public:
    int32_t defaultMoneyType() const override { return m_moneyType; }
    Poker::CTableCashTableConfig tableCashTable() const override
    {
        ++m_cashCopies;
        return m_cash;
    }
    int64_t clockDifference() const override { return m_clockDifference; }
    int64_t entryCountdown(uint32_t tournamentId) const override
    {
        const auto it = m_countdowns.find(tournamentId);
        // An unlisted tournament reads as 0, the same as one stored with 0.
        return it != m_countdowns.end() ? it->second : 0;
    }
    bool useDisplayName() const override { return m_displayName; }

    int32_t m_moneyType = '_';
    Poker::CTableCashTableConfig m_cash;
    mutable int m_cashCopies = 0;
    int64_t m_clockDifference = 0;
    std::map<uint32_t, int64_t> m_countdowns;
    bool m_displayName = false;
};

// Real money 'R' with two decimals and a "$" pattern, play money 'P' whole, chips 'T'.
class CTestCurrencies : public Poker::ICurrencyInfoSource
{
public:
    bool getCurrencyInfo(Poker::CCurrencyInfo& out, int32_t moneyType, const lum::base::CStringUtf8&,
                         const lum::base::CStringUtf8&) override
    {
        // Clears whatever the caller left in the record; this happens even when the lookup then
        // returns false.
        out = Poker::CCurrencyInfo();
        out.m_mt = moneyType;
        if (moneyType == 'R' || moneyType == 'E')
        {
            out.m_id = moneyType;
            out.m_prec = 2;
            out.m_precShow = 2;
            out.m_format = moneyType == 'R' ? "$%1" : "%1 EUR";
            out.m_fullName = moneyType == 'R' ? "Dollar" : "Euro";
            out.m_flags |= Poker::CCurrencyInfo::flagUseSystemLocale;
            return true;
        }
        if (moneyType == 'P')
        {
            out.m_id = 2;
            out.m_format = "%1 PM";
            return true;
        }
        // 'T' succeeds with default fields apart from m_mt. Other codes fail, including '_', the
        // model's initial money type.
        return moneyType == 'T';
    }
};

// Installs the doubles for one test and removes them afterwards.
class UtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Poker::utils::setModelServices(&model);
        Poker::utils::setClock(&clock);
        Poker::CCurrencyInfoSourceHolder::install(&currencies);
        clock.set("2026-03-05 12:00:00");
        // Settings can outlast a test, so the key is cleared on both sides of it.
        Poker::cc::CAppSettings().remove("Filters");
    }
    void TearDown() override
    {
        Poker::CCurrencyInfoSourceHolder::remove();
        Poker::utils::setClock(nullptr);
        Poker::utils::setModelServices(nullptr);
        Poker::CLocalizedStringBundle::instance().loadLines({});
        Poker::CLocalizedStringBundle::instance().setSuffix("");
        Poker::cc::CAppSettings().remove("Filters");
    }
    // Fills the shared bundle, which is separate from the one skin.texts() loads.
    void globalTexts(const std::vector<lum::base::CStringUtf8>& lines)
    {
        Poker::CLocalizedStringBundle::instance().loadLines(lines);
    }

    CTestModel model;
    CTestClock clock;
    CTestCurrencies currencies;
    CTestSkin skin;
};

} // namespace utilstest
