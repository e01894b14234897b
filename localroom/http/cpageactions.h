#pragma once

#include "cregistrationbound.h"
#include "cuploadrecorder.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace localroom
{

class CWebBridge;

// What the room's own pages post back: the registration form creates an account, the cashier's
// deposit credits the session's purse. Both run on the room's thread through the bridge; neither
// logs the values it gets. A registration's password is hashed (hooks.hashPassword) before the
// room is asked, and registrations (which need no login) are bounded per address and in all within
// kRegistrationWindowS: past either bound they are refused ("too-many-registrations") before
// anything is hashed. The bound is the room's (hooks.admitRegistration), which its protocol's
// registrations share; without that hook the actions keep a bound of their own.
class CPageActions
{
public:
    static constexpr std::size_t kRegistrationsPerAddress = CRegistrationBound::kPerAddress;
    static constexpr std::size_t kRegistrationsInAll = CRegistrationBound::kInAll;
    static constexpr std::int64_t kRegistrationWindowS = CRegistrationBound::kWindowS;

    explicit CPageActions(CWebBridge& bridge);

    // True when the path is an action's; then status and the JSON answer are set. address: the
    // client's.
    bool answer(const std::string& method, const std::string& path, const std::vector<CFormPart>& parts,
                const std::string& body, const std::string& address, int& status, std::string& content,
                std::string& contentType);
    // The clock of the actions' own registration bound, in seconds (a steady clock when unset).
    void setClock(std::function<std::int64_t()> now);

private:
    CWebBridge& m_bridge;
    CRegistrationBound m_registrations;
};

} // namespace localroom
