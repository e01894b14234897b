#pragma once
// The room's free text message in a small panel of the lobby or a table window: the text with its
// links, a close button and a close after its seconds (30 when none are given); at tables the text
// can slide in and out. "poker://" links open a tournament lobby ("tournament/<id>"), a tournament
// table ("table/<table>/<tournament>"), a cash table ("table/<table>/0/<game type>") once their data
// has arrived, or the cashier ("cashier..."); an http(s) link opens in the browser; any other link is
// logged and ignored. The logic is here; CCustomTextMessagePanelImpl joins it to a back end.

#include "forms/table/window/itablewindowservices.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Poker::cdm
{
class CNotification;
class IClientSessionState;
} // namespace Poker::cdm
namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::gui
{
class CPokerDialogsHolder;
class CResLoader;
class IPokerPanel;
} // namespace Poker::gui

namespace Poker::forms
{

class CCustomTextMessagePanelBase : public ICustomTextMessagePanel,
                                    public scl::IStaticEvents,
                                    public scl::IButtonEvents,
                                    public scl::IBannerEvents
{
public:
    static constexpr int kTimerId = 1000;
    static constexpr int kCloseButtonId = 7;
    static constexpr int kDefaultSeconds = 30;

    // Back end 0 widgets, 1 Quick; null for any other. owner: the owning window's holder (a poker
    // dialog); tableId 0 in the lobby. The result is the panel's IPokerPanel.
    static gui::IPokerPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                    cc::CNotificationPump* pump, gui::CPokerDialogsHolder* owner,
                                    uint32_t tableId, const lum::base::CStringUtf8& text, int seconds,
                                    bool animated);

    ~CCustomTextMessagePanelBase() override;

    // The text as the panel shows it: its links take the colour of the skin node's "/link" (the
    // default link colour of the palette is unreadable on a dark panel); unchanged without one.
    static lum::base::CStringUtf8 shownText(const gui::CResLoader& loader, const lum::base::CStringUtf8& path,
                                            const lum::base::CStringUtf8& text);

    bool linkActivated(scl::IStatic* sender, const lum::base::CStringUtf8& link) override;
    bool webViewCustomCommandIssued(scl::IBanner* banner, const lum::base::CStringUtf8& command) override;
    // Asks for the data of the pending table links whose server is there.
    void processPendingLinks();

    uint32_t tableId() const { return m_tableId; }
    const lum::base::CStringUtf8& text() const { return m_text; }
    int secondsLeft() const { return m_secondsLeft; }
    bool animated() const { return m_animated; }
    const std::vector<uint32_t>& pendingTournaments() const { return m_pendingTournaments; }
    const std::vector<std::pair<uint32_t, uint32_t>>& pendingTournamentTables() const
    {
        return m_pendingTournamentTables;
    }
    const std::vector<std::pair<uint32_t, int32_t>>& pendingCashTables() const { return m_pendingCashTables; }
    size_t serverReferences() const { return m_serverRefs.size(); }
    scl::IStatic& textStatic() const { return *m_textStatic; }
    scl::IButton& closeButton() const { return *m_closeButton; }

protected:
    CCustomTextMessagePanelBase(cdm::IClientSessionState* dataModel, uint32_t tableId,
                                const lum::base::CStringUtf8& text, int seconds, bool animated,
                                std::unique_ptr<scl::IStatic> textStatic,
                                std::unique_ptr<scl::IButton> closeButton);

    // The data of the pending links that a notification brings.
    void handleLinkNotification(const cdm::CNotification* notification);
    void releaseServers() { m_serverRefs.clear(); }
    // One tick of the countdown: true when it ran out.
    bool countDown();

    cdm::IClientSessionState* m_session;
    uint32_t m_tableId;
    lum::base::CStringUtf8 m_text;
    int m_secondsLeft;
    bool m_animated;
    std::vector<uint32_t> m_pendingTournaments;
    std::vector<std::pair<uint32_t, uint32_t>> m_pendingTournamentTables; // (tournament, table)
    std::vector<std::pair<uint32_t, int32_t>> m_pendingCashTables;        // (table, game type)
    std::vector<std::shared_ptr<void>> m_serverRefs;
    std::unique_ptr<scl::IStatic> m_textStatic;
    std::unique_ptr<scl::IButton> m_closeButton;
};

} // namespace Poker::forms
