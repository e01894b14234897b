/*
 * Places the lobby's filter panels on a host window and lets tests watch which filters change and
 * what gets saved. SetUp() adds the server-configuration double, the notification queue and the
 * filter host to the base fixture's doubles. A test calls placeTables() or placeTournaments(),
 * works the panel, calls settle() and then looks at changedFilters() or saved(). The panels edit
 * the two filters held by the fixture, so each test starts with new ones.
 */
#pragma once
// The lobby filter panels' tests: the forms' doubles, a settings store of the test's own, the
// server's configuration and currency list faked, the filter-changed notifications recorded
// and the lobby filter host on the host window.

#include "forms/lobbyfilterhost.h"
#include "formsfixture.h"
#include "tempsettings.h"
#include "testpanels.h"

#include "clientcore/settings/cappsettings.h"
#include "forms/view_filters_extended/combinedfilterpanels.h"
#include "forms/view_filters_extended/currencyfilterpanels.h"
#include "forms/view_filters_extended/filterpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "records/money/ccurrencyinfo.h"
#include "utils/formservices.h"
#include "utils/ttfilter.h"
#include "utils/ttfiltertournaments.h"

#include <QCoreApplication>
#include <QTest>

#include <map>

namespace formstest
{

// Seats, currency flags and names are public fields, so a test can describe another server
// configuration before it places a panel.
class CFilterFormServices : public Poker::utils::IFormServices
{
public:
    bool allowOnlyAlphanumericPlayerName() const override { return true; }
    Poker::CMixedGamesConfig mixedGames() const override { return {}; }
    Poker::CTableCashTableConfig tableCashTable() const override { return {}; }
    Poker::CChineseTableCashTableConfig chineseTableCashTable() const override { return {}; }
    uint32_t currencyFlags(int32_t moneyType) const override
    {
        // A currency missing from the map has no flags at all, so it counts as neither active,
        // real nor play money. The lookup uses find() because the method is const and must not add
        // an entry.
        const auto it = flags.find(moneyType);
        return it != flags.end() ? it->second : 0u;
    }
    int32_t updateInterval(const lum::base::CStringUtf8&, int32_t defaultValue) const override
    {
        return defaultValue;
    }
    std::vector<uint32_t> allowedSeats(int32_t) const override { return seats; }
    std::vector<uint32_t> tournamentAllowedMaxPlayers() const override { return tournamentSeats; }
    lum::base::CStringUtf8 currencyName(int32_t moneyType) const override
    {
        const auto it = names.find(moneyType);
        return it != names.end() ? it->second : lum::base::CStringUtf8();
    }

    std::vector<uint32_t> seats{2, 6, 9};
    std::vector<uint32_t> tournamentSeats{2, 6, 9};
    // By default one active real-money and one active play-money currency. The keys match those of
    // the names map; a currency added to only one map gets no flags or an empty name from the
    // other.
    std::map<int32_t, uint32_t> flags{
        {'R', Poker::CCurrencyInfo::flagActive | Poker::CCurrencyInfo::flagRealMoneyType},
        {'P', Poker::CCurrencyInfo::flagActive | Poker::CCurrencyInfo::flagPlayMoneyType}};
    std::map<int32_t, lum::base::CStringUtf8> names{{'R', "Dollar"}, {'P', "Play chips"}};
};

class FilterPanelsTest : public FormsTest
{
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        Poker::utils::setFormServices(&formServices);
        Poker::forms::setFilterNotificationQueue(&queue);
        // Built last because it wraps the host window that FormsTest::SetUp() creates, and its
        // panels may ask for the services installed just above.
        lobby = std::make_unique<kavtest::CLobbyFilterHost>(*host, &session, &pump);
    }
    void TearDown() override
    {
        // The filter host refers to the window owned by the base fixture, so it must go before
        // FormsTest::TearDown() destroys that window. The services are removed after it, when its
        // panels can no longer ask for them.
        lobby.reset();
        Poker::forms::setFilterNotificationQueue(nullptr);
        Poker::utils::setFormServices(nullptr);
        FormsTest::TearDown();
    }

    Poker::forms::CTablesFilterCombinedPanel* placeTables()
    {
        // The factory is given the fixture's own filter, so a test can check tables directly after
        // working the panel. The result is null if the placed panel is of another type.
        Poker::gui::IPokerPanel* panel =
            lobby->placeFilterPanel(lobby->tablesCombinedFactory(&tables), nullptr);
        return dynamic_cast<Poker::forms::CTablesFilterCombinedPanel*>(panel);
    }
    Poker::forms::CTournamentsFilterCombinedPanel* placeTournaments()
    {
        Poker::gui::IPokerPanel* panel =
            lobby->placeFilterPanel(lobby->tournamentsCombinedFactory(&tournaments), nullptr);
        return dynamic_cast<Poker::forms::CTournamentsFilterCombinedPanel*>(panel);
    }
    // Runs what is posted by now (the callbacks come on a later turn); the checks that something
    // did not happen follow it.
    static void settle()
    {
        QCoreApplication::processEvents();
        // One pass may lead to further posted calls or short timers; the extra 20 ms of event
        // processing gives those their turn too.
        QTest::qWait(20);
    }
    std::vector<Poker::utils::TTFilter*>& changedFilters() { return lobby->changedFilters; }
    // Tells whether the key was written at all, whatever its value, so a saved 0 or false still
    // counts.
    static bool saved(const char* key) { return Poker::cc::CAppSettings().contains(key); }
    static void deliver(Poker::gui::IPokerPanel* panel, int kind)
    {
        Poker::cdm::CNotification notification(kind);
        // A panel is also a dialog through another base class, so the cast goes across the
        // hierarchy by the object's runtime type. This hands the panel a notification of the given
        // kind directly, without going through the pump.
        dynamic_cast<Poker::gui::IPokerDialog*>(panel)->queueNotification(&notification);
    }

public:
    Poker::testsupport::CTempSettings settings;
    CFilterFormServices formServices;
    kavtest::CRecordingNotificationQueue queue;
    Poker::utils::TTFilterTables tables{"Tables", false, '_', false, false, false};
    Poker::utils::TTFilterTournaments tournaments{"Tournaments", false, '_', false, false};
    std::unique_ptr<kavtest::CLobbyFilterHost> lobby;
};

} // namespace formstest
