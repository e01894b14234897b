#pragma once

#include <string>
#include <vector>

namespace localroom
{

// One way of misbehaving, chosen per test. Most faults fire when a message of the trigger type
// arrives, in place of handling it.
enum class EFault
{
    NoHandshake,   // accept TCP, never run the TLS handshake
    CloseAbrupt,   // drop the connection without a TLS close
    CloseNotify,   // end the TLS session with close-notify, then close
    Stall,         // hold the reply of the trigger type for a number of seconds
    DropPing,      // never answer "ClientPing"
    ZeroFrame,     // send a frame that announces a body of length 0
    OversizeFrame, // send a frame that announces a body over the limit
    UnknownType,   // send a frame whose body names an unregistered type
    RefuseVersion, // answer every "ClientVersion" with "Result" code 9
    BadConfig,     // send "ConfigureClient" whose documents are not XML
    RefuseOptions, // answer every write of player options ("CustomOptionsQuery" 'I') with code 5
    // Room events, each done once when the knob appears (a start option or a new control line):
    CloseTable,  // close the table with the id: "TableEvent" 1 to its watchers, "TableClosed" to lobbies
    CutRole,     // drop every connection of a role (lobby, app, game) at once
    RefuseEntry, // refuse the next registration in the tournament with the id
    SpinFail,    // answer spin registrations with "success" false and a text
    StackDeck,   // the first hand of the tournament's next table deals the given cards first
    StackTable,  // the next hand of the cash table deals the given cards first
    Bust,        // a bot of the sit-and-go's table goes out before its next hand, its chips to another seat
    Clock,       // while set: the room's clock (tournaments, the server time) runs the seconds ahead
    Insurance,   // while set: the cash table with the id offers all-in insurance
    // Account and lobby services:
    RefuseLimits,    // answer "ClientChangePlayerLimits" with code 1, nothing stored
    RefuseGameLogin, // while set: a game server answers every "Login" with code 11
    RefuseTransfer,  // answer "RequestMoneyTransferToPlayer" with code 1, nothing moved
    FailCommits,     // while set: every commit of the room's records fails as on a full disk
    CreateTableCode, // answer "CreateTable" with the code given, no table made
    Jackpot,         // while set: a jackpot of "LobbyState" (badbeat, montecarlo, smart) is the amount
    // Messages, each sent once when the knob appears:
    LobbyText,     // "LobbyCustomTextMessage" of type 1911 or 1912 with links to every logged-in lobby
    CustomText,    // "CustomTextMessage" with tournament, table, cashier and web links to every lobby
    GoldHand,      // "CustomTextMessage" 1601 (a scenario), then 1610 (its win text) to a table's watchers
    JackpotWon,    // "JackpotAwarded" (a bad-beat share of a seated player) to a table's watchers
    BotChat,       // a bot posts a line of lobby chat
    RoomMessage,   // the room (author 0) posts a lobby chat line with a table and a tournament link
    ServerDown,    // the lobby tells every connected client that it stops ("ServerDown")
    RegisterEntry, // an account enters a sit-and-go as its own "RegisterInTournament" would
};

struct CFault
{
    EFault kind = EFault::CloseAbrupt;
    std::string trigger;    // message type name that fires it ("" where the kind has none)
    int seconds = 0;        // Stall only
    std::string argument;   // CloseTable, RefuseEntry, GoldHand, JackpotWon, Bust: the id; CutRole: the role
                            // name; CreateTableCode: the code; Jackpot: "name:amount"; LobbyText: the
                            // type; StackDeck: the tournament id; StackTable: the table id
    std::vector<int> cards; // StackDeck: the cards, top of the deck first
};

// The set of active faults. Text form, one per option or control-file line:
//   no-handshake | drop-ping | refuse-version | bad-config | refuse-options
//   close-abrupt[@Type] | close-notify[@Type] | zero-frame[@Type] | oversize-frame[@Type]
//   | unknown-type[@Type]   (the trigger defaults to "ClientVersion")
//   stall@Type[:seconds]    (default 90 seconds, past any client time-out)
//   close-table@TableId | cut@lobby|app|game | refuse-entry@TournamentId | spin-fail
//   stack-deck@TournamentId:Card,Card,...   (cards as "10s", "Ah"; no card twice)
//   stack-table@TableId:Card,Card,...
//   clock@[+|-]Seconds   (the last one set counts) | insurance@TableId | bust@TournamentId
//   refuse-limits | refuse-game-login | refuse-transfer | fail-commits | create-table-code@Code |
//   jackpot@badbeat|montecarlo|smart:Amount lobby-text@1911|1912 | custom-text | gold-hand@TableId |
//   jackpot-won@TableId | bot-chat | room-message | server-down | register@TournamentId:Login
class CFaultKnobs
{
public:
    // Adds one fault; false with a reason when the text is not one.
    bool add(const std::string& knob, std::string& error);
    void clear() { m_faults.clear(); }

    bool has(EFault kind) const;
    // The fault that a received message of the type fires, or null.
    const CFault* triggeredBy(const std::string& typeName) const;
    // The stall set for a type, or null.
    const CFault* stallFor(const std::string& typeName) const;

    const std::vector<CFault>& faults() const { return m_faults; }
    // The argument of the last fault of the kind, or null.
    const std::string* argumentOf(EFault kind) const;
    // The text form of a fault.
    static std::string describe(const CFault& fault);

private:
    std::vector<CFault> m_faults;
};

} // namespace localroom
