#include "croom.h"

#include <map>
#include <string>

namespace localroom
{

namespace
{

// The room's answers in German, for a session that announced "de"; other texts stay as written.
const std::string& refusalIn(const std::string& text, const std::string& locale)
{
    static const std::map<std::string, std::string> kGerman = {
        {"Enter the code of the second factor.", "Geben Sie den Code des zweiten Faktors ein."},
        {"The game server takes no logins now.", "Der Spielserver nimmt gerade keine Anmeldungen an."},
        {"The code of the second factor is wrong.", "Der Code des zweiten Faktors ist falsch."},
        {"The new password is empty.", "Das neue Passwort ist leer."},
        {"The old password is wrong.", "Das alte Passwort ist falsch."},
        {"The password was changed.", "Das Passwort wurde geändert."},
        {"a self-exclusion in force cannot be lifted",
         "Eine laufende Selbstsperre kann nicht aufgehoben werden."},
        {"a table has 2 to 10 seats", "Ein Tisch hat 2 bis 10 Plätze."},
        {"a table name is 1 to 64 bytes", "Ein Tischname hat 1 bis 64 Bytes."},
        {"a table password is at most 64 bytes", "Ein Tischpasswort hat höchstens 64 Bytes."},
        {"announce the client version first", "Zuerst die Version des Programms nennen."},
        {"choose a password", "Wählen Sie ein Passwort."},
        {"limits cannot be changed now", "Die Limits können jetzt nicht geändert werden."},
        {"log in first", "Bitte zuerst anmelden."},
        {"log in to chat", "Zum Chatten bitte anmelden."},
        {"no hand of yours with this game id", "Keine Ihrer Hände hat diese Spielnummer."},
        {"no such limit", "Dieses Limit gibt es nicht."},
        {"no such table on this server", "Diesen Tisch gibt es auf diesem Server nicht."},
        {"no such table", "Diesen Tisch gibt es nicht."},
        {"no such ticket", "Dieses Ticket gibt es nicht."},
        {"no such tournament", "Dieses Turnier gibt es nicht."},
        {"not a member of the club", "Sie sind kein Mitglied des Clubs."},
        {"not an e-mail address", "Das ist keine E-Mail-Adresse."},
        {"not enough money", "Nicht genug Geld."},
        {"not logged in", "Nicht angemeldet."},
        {"not the logged-in player", "Nicht der angemeldete Spieler."},
        {"one line of 1 to 512 bytes", "Eine Zeile mit 1 bis 512 Bytes."},
        {"options refused", "Einstellungen abgelehnt."},
        {"the account is active already", "Das Konto ist schon aktiv."},
        {"the e-mail address is in use", "Die E-Mail-Adresse wird schon verwendet."},
        {"the limit must be above 0", "Das Limit muss über 0 liegen."},
        {"the tournament has started", "Das Turnier hat begonnen."},
        {"this ticket cannot be converted", "Dieses Ticket kann nicht umgetauscht werden."},
        {"tournament seats are given by the tournament", "Turnierplätze vergibt das Turnier."},
        {"unknown operation", "Unbekannter Vorgang."},
        {"wrong activation code", "Falscher Aktivierungscode."},
        {"wrong nick or password", "Falscher Spielername oder falsches Passwort."},
        {"wrong password for this table", "Falsches Passwort für diesen Tisch."}};
    if (locale != "de")
        return text;
    const auto found = kGerman.find(text);
    return found == kGerman.end() ? text : found->second;
}

} // namespace

void CRoom::sendResult(CRoomConnection& connection, const Poker::CMessage& request, int code,
                       const std::string& text)
{
    auto result = replyTo(request, "Result");
    result->set<int>("resultCode", code);
    result->set("text", lum::base::CStringUtf8(refusalIn(text, connection.session().locale)));
    send(connection, std::move(result));
}

} // namespace localroom
