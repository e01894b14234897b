/*
 * Declares a panel that is both a skin-built window and the receiver of its own events: the ticket
 * list, the buttons and the web-service requestor call it back through the interfaces it inherits.
 * Ticket data is kept in members that applyTickets() takes a list for, and the balances go into
 * rows that updateMoneyRows() refreshes. The controls are held by unique_ptr, and the accessors
 * give out references to them without passing on ownership. The skin path given at construction
 * also serves as the placement key.
 */
#pragma once
// The wallet over the lobby ("/wallet_panel") or a table ("/wallet_table_panel"): the player's
// balance in each currency the skin has a "/money[type=X]" row for (with the money in play where
// the row has room), the active tournament tickets by expiry, and the account and close buttons.
// A click outside "/st_text_bg" closes it, and so does a logout.

#include "clientcore/web/iwebservicesrequestorevents.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "records/tournament/cgrantticketinfo.h"
#include "scl/base/sclimage.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"
#include "scl/ui/itouchedlistview.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker::forms
{

class CWalletPanel : public gui::CWidgetPokerPanel,
                     public scl::ITouchedListViewEvents,
                     public scl::IButtonEvents,
                     public cc::IWebServicesRequestorEvents
{
public:
    using gui::CSkinLS::getText;
    using gui::CSkinLS::hasText;

    static constexpr int kBalanceRequestType = 19;
    static constexpr int kTicketListRequest = 335;

    // One currency's row: caption, information and value of the balance and of the money in play.
    struct CMoneyRow
    {
        // Zero until a currency is assigned to the row.
        int32_t moneyType = 0;
        // The row owns its controls, so erasing a row destroys them too. The unique_ptr members
        // also make a row impossible to copy.
        std::unique_ptr<scl::IStatic> caption, info, value;
        std::unique_ptr<scl::IStatic> playCaption, playInfo, playValue;
        bool hasInPlay = false;
    };

    CWalletPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                 gui::CPokerDialogsHolder* parent);
    // The overload to use when the caller picks the skin section; the one above gets no path from
    // its caller.
    CWalletPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                 gui::CPokerDialogsHolder* parent, const lum::base::CStringUtf8& skinPath);
    ~CWalletPanel() override;

    lum::base::CStringUtf8 skinPath() const override { return m_skinPath; }
    // Because this equals the skin path, a panel over the lobby and one over a table have
    // different placement keys.
    lum::base::CStringUtf8 placementKey() const override { return m_skinPath; }
    lum::base::CStringUtf8 captionText() const override;
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;
    // The list view gets its content through this count and the cell callbacks below, so they must
    // agree: a row index below the count has to be one that listViewCellData() can fill.
    int listViewRowCount(scl::ITouchedListView* view) override;
    lum::base::CStringUtf8 listViewCellDescName(scl::ITouchedListView* view, int row, int col) override;
    void listViewCellData(scl::ITouchedListView* view, int row, int col, bool selected,
                          scl::CTouchedListViewCellData& data) override;
    void listViewCellClicked(scl::ITouchedListView* view, int row, int col,
                             const scl::CPoint& point) override;
    void buttonClicked(scl::IButton* button) override;
    void webServiceRequestStarted(cc::CWebServicesRequestor* requestor, int type, int requestId) override;
    // One listener receives results of different requests, so type and requestId tell them apart,
    // and succeeded has to be checked before result is read as an answer.
    void webServiceRequestComplete(cc::CWebServicesRequestor* requestor, int type, int requestId,
                                   bool succeeded, const cc::CWebServicesDataItem& result) override;
    void queueNotification(const cdm::CNotification* notification) override;
    void formClosed(int result) override;

    // The rows' visibility and values from the balances now.
    void updateMoneyRows();

    // A reference to the live member, not a snapshot: copy it if it must survive a later change of
    // the tickets.
    const std::vector<Poker::CGrantTicketInfo>& tickets() const { return m_tickets; }
    // A member of its own, not computed from tickets().size(), so code that changes one has to
    // think of the other.
    uint64_t ticketCount() const { return m_ticketCount; }
    const std::vector<std::unique_ptr<CMoneyRow>>& moneyRows() const { return m_moneyRows; }
    // This and the control accessors below dereference the owning pointer without a null check, so
    // they may be called only while the control exists.
    scl::ITouchedListView& ticketsList() const { return *m_lstTickets; }
    scl::IStatic& noTickets() const { return *m_stNoTickets; }
    scl::IStatic& textBackground() const { return *m_stTextBg; }
    scl::IButton& accountButton() const { return *m_btnAccount; }
    scl::IButton& closeButton() const { return *m_btnClose; }
    scl::IButton& ticketsButton() const { return *m_btnTickets; }
    const scl::CImage& ticketThumb() const { return m_ticketThumb; }

    void destroyWindow() override;

private:
    void applyTickets(const std::vector<Poker::CGrantTicketInfo>& items);
    void destroyMoneyRows();

    // A plain pointer that does not keep the session alive.
    cdm::IClientSessionState* m_session;
    lum::base::CStringUtf8 m_skinPath;
    std::vector<Poker::CGrantTicketInfo> m_tickets;
    uint64_t m_ticketCount = 0;
    // Members are destroyed in reverse order of declaration, so among the controls still held the
    // money rows go first and this background last.
    std::unique_ptr<scl::IStatic> m_stTextBg;
    std::unique_ptr<scl::IStatic> m_stNoTickets;
    std::unique_ptr<scl::ITouchedListView> m_lstTickets;
    std::unique_ptr<scl::IButton> m_btnTickets;
    std::unique_ptr<scl::IButton> m_btnAccount;
    std::unique_ptr<scl::IButton> m_btnClose;
    scl::CImage m_ticketThumb;
    // Held through pointers, so a CMoneyRow keeps its address when the vector grows.
    std::vector<std::unique_ptr<CMoneyRow>> m_moneyRows;
    bool m_listening = false;
};

} // namespace Poker::forms
