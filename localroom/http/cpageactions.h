#pragma once

#include "cuploadrecorder.h"

#include <string>
#include <vector>

namespace localroom
{

class CWebBridge;

// What the room's own pages post back: the registration form creates an account, the cashier's
// deposit credits the session's purse. Both run on the room's thread through the bridge; neither
// logs the values it gets.
class CPageActions
{
public:
    explicit CPageActions(CWebBridge& bridge);

    // True when the path is an action's; then status and the JSON answer are set.
    bool answer(const std::string& method, const std::string& path, const std::vector<CFormPart>& parts,
                const std::string& body, int& status, std::string& content, std::string& contentType);

private:
    CWebBridge& m_bridge;
};

} // namespace localroom
