#include "cpageactions.h"

#include "cwebbridge.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <iostream>

namespace localroom
{

namespace
{

// A field of a multipart form, else of a URL-encoded body.
std::string field(const std::vector<CFormPart>& parts, const std::string& body, const std::string& name)
{
    for (const CFormPart& part : parts)
        if (part.name == name)
            return part.content;
    return CWebBridge::queryValue(body, name);
}

std::string errorAnswer(const std::string& code)
{
    return "{\"ok\":false,\"error\":\"" + code + "\"}";
}

} // namespace

CPageActions::CPageActions(CWebBridge& bridge) : m_bridge(bridge) {}

void CPageActions::setClock(std::function<std::int64_t()> now)
{
    m_registrations.setClock(std::move(now));
}

bool CPageActions::answer(const std::string& method, const std::string& path,
                          const std::vector<CFormPart>& parts, const std::string& body,
                          const std::string& address, int& status, std::string& content,
                          std::string& contentType)
{
    const bool registration = path == "site/registration/create";
    const bool deposit = path == "cashier/deposit/credit";
    const bool balance = path == "cashier/deposit/balance";
    if (method != "POST" || (!registration && !deposit && !balance))
        return false;
    contentType = "application/json";
    const CRoomHooks hooks = m_bridge.hooks();
    if (registration)
    {
        const std::string login = field(parts, body, "login");
        const std::string password = field(parts, body, "password");
        const std::string eMail = field(parts, body, "email");
        std::string refused = "no-accounts";
        if (password.size() < 6)
            refused = "weak-password";
        else if (!(hooks.admitRegistration ? hooks.admitRegistration(address)
                                           : m_registrations.admit(address)))
            refused = "too-many-registrations";
        else if (hooks.createAccount && hooks.hashPassword)
        {
            // The hash is made before the room is asked, beside its loop; the room only keeps it.
            const std::string hash = hooks.hashPassword(password);
            long long syncLater = 0;
            if (!m_bridge.runOnRoom([&] { refused = hooks.createAccount(login, hash, eMail, syncLater); }))
                refused = "room-busy";
            else if (refused.empty() && syncLater > 0)
            {
                // The commit's disk sync is made here, beside the room's loop, before the account is
                // confirmed.
                std::string error = "nothing syncs the room's records";
                if (hooks.syncRecords && hooks.syncRecords(error))
                {
                    if (hooks.noteSynced)
                        m_bridge.runOnRoom([&] { hooks.noteSynced(syncLater); });
                }
                else
                {
                    refused = "not-saved";
                    std::cerr << "localroom: page registration of " << login << ": " << error << std::endl;
                }
            }
        }
        status = refused.empty() ? 200 : 422;
        content = refused.empty() ? "{\"ok\":true}" : errorAnswer(refused);
        std::cout << "localroom: page registration "
                  << (refused.empty() ? "made an account" : "refused: " + refused) << std::endl;
        return true;
    }
    CWebSession session;
    if (!m_bridge.findSession(field(parts, body, "auth"), session))
    {
        status = 403;
        content = errorAnswer("no-session");
        return true;
    }
    const std::string moneyText = field(parts, body, "moneyType");
    if (balance)
    {
        long long amount = -1;
        if (hooks.balance && moneyText.size() == 1)
            m_bridge.runOnRoom([&] { amount = hooks.balance(session.playerId, moneyText[0]); });
        status = amount >= 0 ? 200 : 422;
        content = amount >= 0 ? "{\"ok\":true,\"balance\":" + std::to_string(amount) + "}"
                              : errorAnswer("no-balance");
        return true;
    }
    const std::string amountText = field(parts, body, "amount");
    char* end = nullptr;
    errno = 0;
    const long long amount = std::strtoll(amountText.c_str(), &end, 10);
    if (amountText.empty() || *end != '\0' || errno != 0 || amount <= 0 || amount > 100000000 ||
        moneyText.size() != 1)
    {
        status = 422;
        content = errorAnswer("bad-amount");
        return true;
    }
    std::string refused = "not-credited";
    if (hooks.deposit &&
        !m_bridge.runOnRoom([&] { refused = hooks.deposit(session.playerId, moneyText[0], amount); }))
        refused = "room-busy";
    const bool credited = refused.empty();
    status = credited ? 200 : 422;
    content = credited ? "{\"ok\":true}" : errorAnswer(refused);
    std::cout << "localroom: page deposit "
              << (credited ? "credited " + std::to_string(amount) : "refused: " + refused) << " for "
              << session.login << std::endl;
    return true;
}

} // namespace localroom
