#include "forms/messages/messageforms.h"

#include "forms/messages/ccustomtextmessagepanel.h"
#include "forms/messages/cquestiondialog.h"
#include "forms/messages/cskinnablemessageboxdialog.h"
#include "forms/table/window/ctabledialogcommon.h"
#include "forms/table/window/ctablewindowfactory.h"
#include "gui/base/cresloader.h"
#include "table/cgamedatahelperbase.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

void registerMessageForms(CTableWindowFactory& factory)
{
    factory.skinnedBox = [](CTableDialogCommon& window, const CStringUtf8& node, const CStringUtf8& text,
                            const CStringUtf8& caption, const CStringUtf8& settingsKey,
                            const CStringUtf8& checkText, std::function<void(int)> callback)
    {
        CSkinnableMessageBoxDialog::showAsync(
            &window, window.notificationSink().dataModelPtr(), window.notificationPump(), node, text, caption,
            [callback = std::move(callback)](int answer, bool)
            {
                if (callback)
                    callback(answer);
            },
            false, settingsKey, checkText);
    };
    factory.customTextMessage = [](CTableDialogCommon& window, const CStringUtf8& text, int displaySeconds,
                                   bool animated) -> gui::IPokerPanel*
    {
        gui::CResLoader& loader = window.resLoader();
        if (!loader.hasNode("/customtextmessagepanel") && !loader.hasNode("/customtextmessagepanel_animated"))
            return nullptr;
        const uint32_t tableId = window.dataHelper() ? window.dataHelper()->tableInfo().m_tableId : 0;
        return CCustomTextMessagePanelBase::create(
            window.subsystem(), window.notificationSink().dataModelPtr(), window.notificationPump(), &window,
            tableId, text, displaySeconds, animated);
    };
    factory.addonQuestion = [](CTableDialogCommon& window, uint32_t tournamentId, uint32_t playerEntryIdx)
    {
        CQuestionDialog::open(window.notificationSink().dataModelPtr(), window.notificationPump(),
                              tournamentId, playerEntryIdx, &window);
    };
}

void unregisterMessageForms(CTableWindowFactory& factory)
{
    factory.skinnedBox = nullptr;
    factory.addonQuestion = nullptr;
    factory.customTextMessage = nullptr;
}

} // namespace Poker::forms
