/*
 * Answers a player's web requests for side records such as settings, purchases, devices and
 * exports, which are kept in the room's database. A request enters through answer, which checks
 * the account and picks a handler by the request's type number. Handlers read records by player
 * and kind, and those that change something put the new JSON text under player, kind and id, then
 * commit once before they report success. If that commit fails, the player gets a 503 instead of
 * the result. kept and keep offer the same storage to other callers, under kinds prefixed with
 * "api-".
 */
#include "cwebrecords.h"

#include "croom.h"

#include "lum/base/datetime.h"

#include <nlohmann/json.hpp>

#include <map>
#include <utility>
#include <vector>

namespace localroom
{

namespace
{

using Json = nlohmann::json;

// Texts from clients may be any bytes: what is not UTF-8 is replaced, never thrown on.
std::string dumped(const Json& value)
{
    // The -1 gives compact output on one line, and false leaves non-ASCII characters unescaped.
    // The library's default error handler would throw on bytes that are not UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Turns stored text into an object whatever it holds: broken JSON, and valid JSON such as [1] or
// 5, both give {}. Callers rely on this, because value() with a default throws on anything but an
// object.
Json parsed(const std::string& text)
{
    Json value = Json::parse(text, nullptr, false);
    return value.is_discarded() || !value.is_object() ? Json::object() : value;
}

CPlayerAnswer answered(const Json& body, int status = 200)
{
    CPlayerAnswer answer;
    answer.status = status;
    answer.body = dumped(body);
    return answer;
}

// Errors share one shape, an "errors" array with a single object whose "detail" is the text, for
// example {"errors":[{"detail":"unknown request"}]}.
CPlayerAnswer refused(int status, const std::string& detail)
{
    return answered(Json{{"errors", Json::array({Json{{"detail", detail}}})}}, status);
}

// The first part of that name wins. A missing part and an empty one both give an empty string, so
// callers cannot tell them apart.
std::string partValue(const CPlayerRequest& request, const std::string& name)
{
    for (const auto& part : request.parts)
        if (part.first == name)
            return part.second;
    return std::string();
}

// A decimal number of 1 to the most digits; false for anything else.
bool decimal(const std::string& text, std::size_t mostDigits, long long& value)
{
    // The length limit is what keeps the conversion below in range: callers ask for at most 18
    // digits, and any 18-digit number fits in a long long.
    if (text.empty() || text.size() > mostDigits)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    // Signs, spaces and points were refused above, so stoll has only digits to read; "007" gives
    // 7. On a false return the caller's value is left as it was.
    value = std::stoll(text);
    return true;
}

// The parts as one object; false when there are more than the most or one is longer than allowed.
bool partsObject(const CPlayerRequest& request, std::size_t mostParts, std::size_t mostValueBytes, Json& out)
{
    out = Json::object();
    // The limit counts the parts as sent, before repeated names are merged.
    if (request.parts.size() > mostParts)
        return false;
    for (const auto& [name, value] : request.parts)
    {
        if (name.empty() || name.size() > 64 || value.size() > mostValueBytes)
            return false;
        // A repeated name keeps its last value here, while partValue takes the first.
        out[name] = value;
    }
    return true;
}

// These names are stored as part of each record's key, so changing one would leave the records
// already kept under the old name unread.
const char* const kChests = "chests";
const char* const kSettings = "settings";
const char* const kPurchase = "purchase";
const char* const kDevice = "device";
const char* const kExport = "export";
const char* const kFeature = "feature";
// The record id of the kinds a player has one of, and of the VIP feature every player has.
constexpr long long kSingle = 0;

} // namespace

CWebRecords::CWebRecords(CRoom& room) : m_room(room) {}

CPlayerAnswer CWebRecords::answer(const CPlayerRequest& request)
{
    // This check comes before any handler runs, so the handlers can take the player to be a known
    // account.
    if (m_room.accounts().findByPlayerId(request.playerId) == nullptr)
        return refused(401, "Log in first.");
    switch (request.type)
    {
    case 4:
        return friends(request);
    case 5:
        return chests(request);
    case 6:
        return settings(request);
    case 14:
    // Both types verify a purchase; verify looks at the type again, because 18 must also match the
    // club.
    case 18:
        return verify(request);
    case 17:
        return purchase(request);
    case 20:
        return purchases(request);
    case 21:
        return device(request);
    case 22:
        return exportResults(request);
    case 23:
        return features(request);
    default:
        return refused(404, "unknown request");
    }
}

void CWebRecords::put(std::uint32_t playerId, const std::string& kind, long long id, const std::string& value)
{
    m_room.database().upsert(CRoomDatabase::tWebRecords, {static_cast<long long>(playerId), kind, id, value});
}

// Gives the text last stored by keep, or an empty string when there is none. The "api-" prefix
// keeps these kinds apart from the handlers' own, so "settings" here is not the record that
// settings() writes.
std::string CWebRecords::kept(std::uint32_t playerId, const std::string& kind)
{
    const auto records = m_room.database().webRecords(playerId, "api-" + kind);
    return records.empty() ? std::string() : records.back().second;
}

bool CWebRecords::keep(std::uint32_t playerId, const std::string& kind, const std::string& value)
{
    // The id is always 0, so a later value for the same kind replaces the earlier one.
    put(playerId, "api-" + kind, 0, value);
    if (kind == "nick")
    {
        // The name the lobby and the tables show (the login stays what the player logs in with).
        const Json parsed = Json::parse(value, nullptr, false);
        // A value that is not an object with a text "nick" leaves the shown name alone, but is
        // still kept as a record.
        if (parsed.is_object() && parsed.contains("nick") && parsed["nick"].is_string())
            m_room.profile(playerId).displayName = parsed["nick"].get<std::string>();
    }
    return commit(kind);
}

// One counter serves all players and kinds, so a purchase may get 7 and the next device 8. The
// step is taken before the id is handed out, so two calls in a row never share one.
long long CWebRecords::newId()
{
    const long long id = m_room.database().counter("next_web_record", 1);
    m_room.database().setCounter("next_web_record", id + 1);
    return id;
}

// Called after the last put of an operation, so that related records are saved by one commit.
// False means not saved, and the handlers answer 503 for it.
bool CWebRecords::commit(const std::string& cause)
{
    return m_room.commitRecords("web " + cause);
}

CPlayerAnswer CWebRecords::friends(const CPlayerRequest& request)
{
    // The accounts of the player's transfers, either way: each row names the other player first.
    std::map<std::string, std::uint32_t> contacts;
    CRoomDatabase::CHistoryQuery transfers;
    transfers.types = {CRoom::mvToPlayer, CRoom::mvFromPlayer};
    for (const Poker::CTransHistoryRec& row : m_room.history(request.playerId, transfers))
    {
        const std::string notes = row.m_notes.c_str();
        // The nick is whatever stands before the first ": ", so "bob7: thanks" gives "bob7".
        // Without that separator find returns npos and the whole note is tried as a nick.
        const std::string nick = notes.substr(0, notes.find(": "));
        const CAccount* account = m_room.accounts().find(nick);
        // Nicks without an account and the player himself are skipped. The map drops repeats, so
        // ten transfers with one player give one friend, and the list comes out sorted by nick.
        if (account != nullptr && account->playerId != request.playerId)
            contacts.emplace(nick, account->playerId);
    }
    Json included = Json::array();
    for (const auto& [nick, id] : contacts)
        included.push_back(
            Json{{"id", std::to_string(id)}, {"type", "friends"}, {"attributes", Json{{"nick", nick}}}});
    // "data" is the number of friends; the friends themselves are in "included".
    return answered(Json{{"code", 0}, {"data", contacts.size()}, {"included", included}});
}

CPlayerAnswer CWebRecords::chests(const CPlayerRequest& request)
{
    const auto kept = m_room.database().webRecords(request.playerId, kChests);
    Json record = kept.empty() ? Json::object() : parsed(kept.front().second);
    if (kept.empty())
    {
        // A player starts with no chest open.
        record["count"] = 0;
        put(request.playerId, kChests, kSingle, dumped(record));
        if (!commit("chests"))
            return refused(503, CRoom::kNotSavedText);
    }
    const Json count = record.value("count", Json(0));
    // Only a non-negative whole number read back from storage is passed on; text, a fraction or a
    // negative count shows as 0. The count just set above is a signed 0, so it takes the fallback
    // with the same result.
    return answered(Json{{"count", count.is_number_unsigned() ? count : Json(0)}});
}

CPlayerAnswer CWebRecords::settings(const CPlayerRequest& request)
{
    CPlayerAnswer answer;
    answer.contentType = "text/plain";
    Json fields;
    const auto kept = m_room.database().webRecords(request.playerId, kSettings);
    Json stored = kept.empty() ? Json::object() : parsed(kept.front().second);
    // No parts at all is refused too, so an empty request never counts as a successful save.
    if (request.parts.empty() || !partsObject(request, kMostSettings, 1024, fields))
    {
        answer.status = 422;
        answer.body = "ERROR:422:SETTINGS";
        return answer;
    }
    // Sent fields overwrite those of the same name and the rest stay: {a:1, b:2} updated with
    // {b:3} becomes {a:1, b:3}.
    stored.update(fields);
    // The limit is checked again on the merged object, since many small requests with new names
    // could otherwise grow it without end. Nothing has been stored yet, so a refusal leaves the
    // old settings as they were.
    if (stored.size() > kMostSettings)
    {
        answer.status = 422;
        answer.body = "ERROR:422:TOO_MANY_SETTINGS";
        return answer;
    }
    put(request.playerId, kSettings, kSingle, dumped(stored));
    if (!commit("settings"))
    {
        answer.status = 503;
        answer.body = "ERROR:503:NOT_SAVED";
        return answer;
    }
    answer.status = 200;
    answer.body = "OK:0:SUCCESS";
    return answer;
}

CPlayerAnswer CWebRecords::purchase(const CPlayerRequest& request)
{
    long long quantity = 1;
    const std::string asked = partValue(request, "quantity");
    // A missing quantity means 1. "100" passes, "0" fails the range, and "1000" already fails the
    // limit of three digits, as does "-5" for its sign.
    if (!asked.empty() && (!decimal(asked, 3, quantity) || quantity < 1 || quantity > 100))
        return refused(422, "The quantity is 1 to 100.");
    const std::string now = m_room.nowString().c_str();
    // Time is used at once; a pass holds for its days.
    const bool time = request.productType == "I";
    const std::string expiration =
        time ? std::string()
             : std::string(lum::base::addSecondsToDateTime(now.c_str(), kPassSeconds).c_str());
    // The purchase and its feature share this id, which links the two records across their kinds.
    const long long id = newId();
    put(request.playerId, kPurchase, id,
        dumped(Json{{"product-id", request.productId},
                    {"club-id", request.clubId},
                    {"quantity", quantity},
                    {"bought", now},
                    {"expiration", expiration}}));
    // Only a pass becomes a feature that features() will list. Both records are put before the one
    // commit below.
    if (!time)
        put(request.playerId, kFeature, id,
            dumped(Json{{"type", request.productType},
                        {"name", request.productName},
                        {"icon", "pass.png"},
                        {"is-active", true},
                        {"expiration-date", expiration.substr(0, 10)},
                        {"value", std::to_string(quantity)},
                        {"can-be-purchased", true}}));
    if (!commit("purchase"))
        return refused(503, CRoom::kNotSavedText);
    long long number = 0;
    // An id of up to 18 digits is answered as a number and anything else as text: "42" gives 42,
    // "gold" stays "gold". The stored record keeps the text as it was sent.
    const Json product = decimal(request.productId, 18, number) ? Json(number) : Json(request.productId);
    return answered(Json{{"data",
                          {{"type", "purchase"},
                           {"id", std::to_string(id)},
                           {"attributes",
                            {{"success", true},
                             {"product-id", product},
                             {"transaction-id", std::to_string(id)},
                             {"expiration", expiration}}}}}});
}

CPlayerAnswer CWebRecords::purchases(const CPlayerRequest& request)
{
    Json data = Json::array();
    for (const auto& [id, value] : m_room.database().webRecords(request.playerId, kPurchase))
    {
        const Json record = parsed(value);
        data.push_back(Json{{"id", std::to_string(id)},
                            {"type", "purchases"},
                            {"attributes",
                             {{"product-id", record.value("product-id", Json(""))},
                              {"expiration", record.value("expiration", Json(""))}}}});
    }
    return answered(Json{{"data", data}});
}

CPlayerAnswer CWebRecords::verify(const CPlayerRequest& request)
{
    // The transaction is one of the player's purchases, named by its id.
    std::string named = partValue(request, "transactionId");
    // The id may come in either part; receiptData is read only when transactionId is missing or
    // empty.
    if (named.empty())
        named = partValue(request, "receiptData");
    long long asked = 0;
    if (!decimal(named, 18, asked))
        return refused(422, "The transaction is not one of yours.");
    for (const auto& [id, value] : m_room.database().webRecords(request.playerId, kPurchase))
    {
        if (id != asked)
            continue;
        Json record = parsed(value);
        const Json club = record.value("club-id", Json(0));
        // A purchase of another club ends the search and gets the same refusal as an unknown id. A
        // record without a club counts as club 0.
        if (request.type == 18 && club != Json(request.clubId))
            break;
        // Verifying again writes nothing and gives the same accepted answer, so a client may
        // repeat the request.
        if (!record.value("verified", false))
        {
            record["verified"] = true;
            put(request.playerId, kPurchase, id, dumped(record));
            if (!commit("verification"))
                return refused(503, CRoom::kNotSavedText);
        }
        return answered(
            Json{{"data",
                  {{"type", "verification"},
                   {"id", std::to_string(id)},
                   {"attributes",
                    {{"status", "accepted"}, {"product-id", record.value("product-id", Json(""))}}}}}});
    }
    return refused(422, "The transaction is not one of yours.");
}

CPlayerAnswer CWebRecords::device(const CPlayerRequest& request)
{
    Json fields;
    if (request.parts.empty() || !partsObject(request, 16, 256, fields))
        return refused(422, "A device is named by up to 16 fields of up to 256 bytes.");
    // "/bind-user" is 10 characters long. The size test comes first because size() - 10 would wrap
    // round on a shorter path.
    const bool bindUser =
        request.path.size() >= 10 && request.path.compare(request.path.size() - 10, 10, "/bind-user") == 0;
    // The bind flag is part of what is compared below, so the same fields sent with and without
    // /bind-user make two records.
    fields = Json{{"fields", fields}, {"bound-user", bindUser}};
    const auto kept = m_room.database().webRecords(request.playerId, kDevice);
    long long id = 0;
    for (const auto& [keptId, value] : kept)
        if (parsed(value) == fields)
            id = keptId;
    std::size_t count = kept.size();
    // Zero stands for "no match" here, so a device must never be stored under id 0. A device
    // already known is answered with its old id, even when the player is at the limit.
    if (id == 0)
    {
        if (kept.size() >= kMostDevices)
            return refused(422, "No more than 16 devices are bound to one player.");
        id = newId();
        put(request.playerId, kDevice, id, dumped(fields));
        if (!commit("device"))
            return refused(503, CRoom::kNotSavedText);
        ++count;
    }
    return answered(Json{{"data",
                          {{"type", "device"},
                           {"id", std::to_string(id)},
                           {"attributes", {{"bound-user", bindUser}, {"devices", count}}}}}});
}

CPlayerAnswer CWebRecords::exportResults(const CPlayerRequest& request)
{
    if (request.clubId == 0)
        return refused(404, "No such club.");
    // The export holds the player's results: his transactions so far.
    const std::size_t rows = m_room.historySize(request.playerId);
    const std::string now = m_room.nowString().c_str();
    const auto kept = m_room.database().webRecords(request.playerId, kExport);
    // Drops records from the front until one less than the limit is left, making room for the new
    // one. With a limit of 5 and 5 kept, i = 0 passes (5 <= 5) and i = 1 stops (6 <= 5 is false),
    // so one goes. Adding to i, not subtracting from the size, avoids unsigned wrap when few are
    // kept.
    for (std::size_t i = 0; i + kMostExports <= kept.size(); ++i)
        m_room.database().erase(CRoomDatabase::tWebRecords, {static_cast<long long>(request.playerId),
                                                             std::string(kExport), kept[i].first});
    const long long id = newId();
    put(request.playerId, kExport, id,
        dumped(Json{{"club-id", request.clubId}, {"created", now}, {"rows", rows}}));
    if (!commit("export"))
        return refused(503, CRoom::kNotSavedText);
    return answered(Json{{"data",
                          {{"type", "export"},
                           {"id", std::to_string(id)},
                           {"attributes", {{"status", "done"}, {"created", now}, {"rows", rows}}}}}});
}

CPlayerAnswer CWebRecords::features(const CPlayerRequest& request)
{
    auto kept = m_room.database().webRecords(request.playerId, kFeature);
    // Looking at the first record alone is enough only while records come in rising id order, with
    // id 0 ahead of the purchased passes. A VIP record already there is not rewritten, so a raised
    // level stays.
    if (kept.empty() || kept.front().first != kSingle)
    {
        // Every player has the VIP feature, at its first level until the room raises it.
        const std::string vip = dumped(Json{{"type", "V"},
                                            {"name", "VIP"},
                                            {"icon", "vip.png"},
                                            {"is-active", true},
                                            {"expiration-date", ""},
                                            {"value", "1"},
                                            {"can-be-purchased", false}});
        put(request.playerId, kFeature, kSingle, vip);
        if (!commit("features"))
            return refused(503, CRoom::kNotSavedText);
        // Put in front to match where a later read would find it, so the answer needs no second
        // query.
        kept.insert(kept.begin(), {kSingle, vip});
    }
    Json data = Json::array();
    for (const auto& [id, value] : kept)
        data.push_back(Json{{"id", std::to_string(id)}, {"type", "features"}, {"attributes", parsed(value)}});
    return answered(Json{{"data", data}});
}

} // namespace localroom
