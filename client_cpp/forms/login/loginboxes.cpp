#include "forms/login/loginboxes.h"

#include "cdm/cnotification.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/iform.h"
#include "serializer/cmessage.h"

#include <string>

namespace Poker::forms
{

namespace
{

// The room's result of a login that must wait (too many wrong passwords or codes).
constexpr int kLoginWaitResult = 12;

// The first number of the room's text (a wait's seconds); -1 without one.
long long firstNumber(const lum::base::CStringUtf8& room)
{
    const std::string said = room.c_str();
    const auto begin = said.find_first_of("0123456789");
    if (begin == std::string::npos)
        return -1;
    const auto end = said.find_first_not_of("0123456789", begin);
    const std::string digits = said.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    return digits.size() > 12 ? -1 : std::stoll(digits);
}

// The skin's text of the id; its "%1" takes the room's wait. A wait of a minute or more is told
// in whole minutes, rounded up, by the id's "-minutes" text when the skin has one. Without a
// number in the room's text the room's own text stays.
lum::base::CStringUtf8 skinTextWithWait(const gui::IPokerDialog& dialog, const lum::base::CStringUtf8& id,
                                        const lum::base::CStringUtf8& room)
{
    std::string text = dialog.getText(id).c_str();
    const auto mark = text.find("%1");
    if (mark == std::string::npos)
        return lum::base::CStringUtf8(text);
    long long wait = firstNumber(room);
    if (wait < 0)
        return room;
    const lum::base::CStringUtf8 minutes = id + "-minutes";
    if (wait >= 60 && dialog.hasText(minutes))
    {
        std::string inMinutes = dialog.getText(minutes).c_str();
        const auto minuteMark = inMinutes.find("%1");
        if (minuteMark != std::string::npos)
        {
            inMinutes.replace(minuteMark, 2, std::to_string((wait + 59) / 60));
            return lum::base::CStringUtf8(inMinutes);
        }
    }
    text.replace(mark, 2, std::to_string(wait));
    return lum::base::CStringUtf8(text);
}

} // namespace

void showServerError(gui::IPokerDialog& dialog, const cdm::CNotification* notification,
                     const std::function<void()>& afterCodesLocked)
{
    const Poker::CMessage* reply = notification ? notification->message() : nullptr;
    if (reply == nullptr || reply->type().name() != "Result" || !reply->isSet("text"))
        return;
    lum::base::CStringUtf8 text = reply->get<lum::base::CStringUtf8>("text");
    lum::base::CStringUtf8 caption = dialog.getText("common-string.server");
    bool codesLocked = false;
    // A refused login speaks in the skin's words when the skin has a text for the room's result code.
    const Poker::CMessage* request = notification->secondMessage();
    if (request != nullptr && request->type().name() == "Login" && reply->isSet("resultCode"))
    {
        const int code = reply->get<int>("resultCode");
        lum::base::CStringUtf8 id = "dlg.login.result-" + lum::base::CStringUtf8::fromInt32(code);
        const lum::base::CStringUtf8 captionId = id + "-caption";
        // A wait refused with a second-step code: the step is locked, no code passes before its end.
        const bool withCode =
            request->isSet("tfaAuth") && !request->get<lum::base::CStringUtf8>("tfaAuth").empty();
        codesLocked = code == kLoginWaitResult && withCode;
        if (codesLocked && dialog.hasText(id + "-code"))
            id += "-code";
        if (dialog.hasText(id))
            text = skinTextWithWait(dialog, id, text);
        if (dialog.hasText(captionId))
            caption = dialog.getText(captionId);
    }
    if (text.empty())
        return;
    gui::IPokerDialog* target = &dialog;
    const std::function<void()> after = codesLocked ? afterCodesLocked : std::function<void()>();
    dialog.postCall(
        [target, text, caption, after]
        {
            if (scl::IForm* form = target->dialogForm())
                form->showError(text, caption);
            if (after)
                after();
        },
        true);
}

} // namespace Poker::forms
