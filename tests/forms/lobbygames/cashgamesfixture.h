/*
 * Answers the cash-games panels' questions from plain public fields and keeps the requests they
 * make in lists. A test sets the fields, drives a panel, then reads the lists; no request changes
 * the answers by itself. A play-now request is tied to its strategy by a numbered text: the
 * strategy's parts are stored when it is made, and the text comes back with the request. The
 * fixture adds this to the spin-and-go one and installs it after the base is set up.
 */
#pragma once
// The cash-games panels in the tests: the application's answers recorded (configuration, login,
// application server, pending requests, table windows, the lobby's statistics and cash tables,
// the allowed stakes and buy-in rates) and the play-now and table-list requests they make.

#include "spinandgofixture.h"

#include "forms/lobbygames/icashgamesservices.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace spintest
{

class CCashServices : public Poker::forms::ICashGamesServices
{
public:
    // The fields stand in the order of makePlayNowStrategy's parameters, because the entry is
    // filled by position; moving one would silently put values in the wrong field.
    struct CStrategy
    {
        int32_t moneyType = 0;
        int64_t fixedBuyIn = 0;
        int64_t baseStakes = 0;
        int32_t potType = 0;
        int32_t allowedSeats = 0;
        int32_t minPlayers = 0;
        int32_t numberOfTables = 0;
        int32_t multiplier = 0;
        std::vector<int32_t> gameTypes;
        std::string sortBy;
    };
    struct CPlayNow
    {
        int32_t gameType = 0;
        int32_t moneyType = 0;
        std::string strategy;
    };

    bool isReady() const override { return ready; }
    bool isLoggedIn() const override { return loggedIn; }
    bool isAppServerConnected() const override { return appServer; }
    bool hasPendingRequest(int typeId) const override { return pending.count(typeId) != 0; }
    int maxTableDialogs() const override { return maxTables; }
    int countOpenTableDialogs() const override { return openTables; }
    std::vector<Poker::CLobbyStatDetail> lobbyStatDetails() const override { return details; }
    lum::base::CStringUtf8 makePlayNowStrategy(int32_t moneyType, int64_t fixedBuyIn, int64_t baseStakes,
                                               int32_t potType, int32_t allowedSeats, int32_t minPlayers,
                                               int32_t numberOfTables, int32_t multiplier,
                                               const std::vector<int32_t>& gameTypes,
                                               const lum::base::CStringUtf8& sortBy) const override
    {
        strategies.push_back({moneyType, fixedBuyIn, baseStakes, potType, allowedSeats, minPlayers,
                              numberOfTables, multiplier, gameTypes, sortBy.c_str()});
        // The number is the new entry's place counted from one: the first call returns "strategy
        // 1", which belongs to strategies[0]. A recorded play-now can thus be traced to its parts.
        return lum::base::CStringUtf8("strategy ") + lum::base::CStringUtf8::fromUInt64(strategies.size());
    }
    // Only the game type is noted. No list arrives in answer, so a test fills the tables itself.
    void requestTablesList(int32_t gameType, const void*) override { tableLists.push_back(gameType); }
    std::vector<Poker::CTableInfo> cashTables(int32_t gameType) const override
    {
        std::vector<Poker::CTableInfo> found;
        // Game type 0 matches every table; another value keeps only exact matches, in their stored
        // order, and the result may be empty.
        for (const Poker::CTableInfo& t : tables)
            if (gameType == 0 || t.m_gameType == gameType)
                found.push_back(t);
        return found;
    }
    std::vector<int64_t> tableAllowedLowBets() const override { return lowBets; }
    std::pair<double, double> cashRate(int32_t potType, int64_t bigBlind) const override
    {
        // The key is the pot type with the big blind, not the small one; a pair without an entry
        // gets the default rate.
        const auto it = rates.find({potType, bigBlind});
        return it != rates.end() ? it->second : defaultRate;
    }
    std::pair<double, double> chineseCashRate(int64_t) const override { return {100, 500}; }
    void requestPlayNow(int32_t gameType, int32_t moneyType, const lum::base::CStringUtf8& strategy) override
    {
        playNows.push_back({gameType, moneyType, strategy.c_str()});
    }

    static Poker::CTableInfo table(uint32_t id, int32_t game, int32_t pot, int32_t money, int64_t stake,
                                   uint64_t seats, uint64_t players)
    {
        Poker::CTableInfo t;
        t.m_tableId = id;
        t.m_gameType = game;
        t.m_potType = pot;
        t.m_moneyType = money;
        t.m_smallBlind = stake;
        // The stake is the small blind, so a stake of 25 makes a 25/50 table, and a rate for it
        // must be stored under 50.
        t.m_bigBlind = 2 * stake;
        t.m_seats = seats;
        t.m_plrs = players;
        return t;
    }
    static Poker::CLobbyStatDetail detail(int32_t dt, int32_t mt, uint32_t tables, uint32_t players,
                                          uint32_t countries)
    {
        Poker::CLobbyStatDetail d;
        d.m_dt = dt;
        d.m_mt = mt;
        d.m_n_tables = tables;
        d.m_n_players = players;
        d.m_n_countries = countries;
        return d;
    }

    // The defaults describe an application that is ready, logged in and connected, with no table
    // open out of four; a test changes just the condition it is about.
    bool ready = true;
    bool loggedIn = true;
    bool appServer = true;
    std::set<int> pending;
    int maxTables = 4;
    int openTables = 0;
    std::vector<Poker::CLobbyStatDetail> details;
    std::vector<Poker::CTableInfo> tables;
    std::vector<int64_t> lowBets;
    std::map<std::pair<int32_t, int64_t>, std::pair<double, double>> rates;
    std::pair<double, double> defaultRate{20, 100};
    // Mutable because the strategy is built in a const method that still has to record its parts.
    mutable std::vector<CStrategy> strategies;
    std::vector<int32_t> tableLists;
    std::vector<CPlayNow> playNows;
};

class CashGamesFixture : public SpinAndGoFixture
{
protected:
    void SetUp() override
    {
        SpinAndGoFixture::SetUp();
        Poker::forms::setCashGamesServices(&cash);
    }
    void TearDown() override
    {
        SpinAndGoFixture::TearDown();
        Poker::forms::setCashGamesServices(nullptr);
    }

    // A member of the fixture, so each test starts with the default answers and empty request
    // lists.
    CCashServices cash;
};

} // namespace spintest
