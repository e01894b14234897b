/*
 * Gives the form tests a settable configuration, a parent window and a font. The fake answers from
 * its public fields: a test fills them, installs the fake through the guard, and the code under
 * test then reads it through the installed pointer. The fake must be built before the guard and
 * outlive it.
 */
#pragma once
// Doubles shared by the form utilities' tests: the server configuration and currency flags,
// a parent window for controls.

#include "scl/base/sclfont.h"
#include "scl/ui/widgets/cwidgetwindow.h"
#include "utils/formservices.h"

#include <QWidget>

#include <map>
#include <memory>

namespace formstest
{

// Copies by length, so a zero byte inside the value does not cut the text short.
inline std::string text(const lum::base::CStringUtf8& value)
{
    return std::string(value.c_str(), value.size());
}

class CFakeFormServices : public Poker::utils::IFormServices
{
public:
    bool allowOnlyAlphanumericPlayerName() const override { return m_alphanumericOnly; }
    Poker::CMixedGamesConfig mixedGames() const override { return m_mixedGames; }
    Poker::CTableCashTableConfig tableCashTable() const override { return m_cash; }
    Poker::CChineseTableCashTableConfig chineseTableCashTable() const override { return m_chineseCash; }
    uint32_t currencyFlags(int32_t moneyType) const override
    {
        // A money type without an entry has no flags, so a filter on a flag drops it.
        const auto it = m_flags.find(moneyType);
        return it != m_flags.end() ? it->second : 0u;
    }
    int32_t updateInterval(const lum::base::CStringUtf8& option, int32_t defaultValue) const override
    {
        // The stored number is handed back unchanged; without an entry the caller's own default
        // applies.
        const auto it = m_intervals.find(option.toStdString());
        return it != m_intervals.end() ? it->second : defaultValue;
    }

    bool m_alphanumericOnly = true;
    Poker::CMixedGamesConfig m_mixedGames;
    Poker::CTableCashTableConfig m_cash;
    Poker::CChineseTableCashTableConfig m_chineseCash;
    std::map<int32_t, uint32_t> m_flags;
    std::map<std::string, int32_t> m_intervals;
};

// Installs the fake configuration for the lifetime of the guard.
class CFormServicesGuard
{
public:
    explicit CFormServicesGuard(const Poker::utils::IFormServices& services)
    {
        Poker::utils::setFormServices(&services);
    }
    // Sets null rather than the services installed before, so an inner guard would leave an outer
    // one without effect.
    ~CFormServicesGuard() { Poker::utils::setFormServices(nullptr); }
};

// A control parent: a window over a plain widget.
class CParentWindow : public Poker::scl::CWidgetWindow
{
public:
    explicit CParentWindow(int width = 400, int height = 300)
    {
        auto* widget = new QWidget;
        widget->setGeometry(100, 100, width, height);
        postCreateWindow(widget, 0);
    }
};

inline Poker::scl::CFont testFont()
{
    return Poker::scl::CFont("DejaVu Sans", 10.0, false, false, false, 5, Poker::scl::CColor(0xFF000000u));
}

} // namespace formstest
