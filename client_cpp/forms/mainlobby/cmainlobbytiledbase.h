#pragma once

#include "forms/mainlobby/cmainlobbybase.h"
#include "forms/view_filters_extended/ctablesearchfilterpanel.h"
#include "forms/view_filters_extended/plainfilterpanels.h"
#include "scl/base/sclfont.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclimagematrix.h"
#include "scl/base/sclposition.h"
#include "scl/ui/itouchedlistview.h"
#include "scl/ui/widgets/cwidgetbutton.h"
#include "scl/ui/widgets/cwidgettouchedlistview.h"
#include "utils/clistpointerhold.h"
#include "utils/crecordstyle.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Poker::forms
{

// The tiled lobby: the base's lists shown as tiles in touch-scrolled lists, one per kind of view,
// tinted and labelled by each record's display style; beside them the offers, wallet and account
// buttons, the three filter panels and the child panels it opens on demand.
class CMainLobbyTiledBase : public CMainLobbyBase, public scl::ITouchedListViewEvents
{
public:
    // The look of the label drawn on a tile.
    struct CellLabelStyle
    {
        scl::CImage image;
        scl::CColor baseColor = scl::CColor(0xFF0000FFu);
        scl::CPosition textRect = scl::CPosition(0, 0, 0, 0);
        scl::CFont font;
    };
    using ImageCache = std::unordered_map<lum::base::CStringUtf8, scl::CImage>;

    // Control ids of the window's own lists and buttons.
    enum EControlId
    {
        idGameTablesList = 11101,
        idChineseTablesList,
        idChineseOFTablesList,
        idAllTablesList,
        idTournamentsList,
        idSitAndGoList,
        idOffersButton = 11110,
        idWalletButton,
        idAccountButton
    };
    // A tint cache holds at most this many images; a full one is emptied before the next insert.
    static constexpr size_t kTintCacheLimit = 256;
    // The tabbed tournament lobby's layout over the content area (tabs and lists).
    static constexpr const char* kTournamentLobbySkinPath = "/tournamentlobby_tiled";

    CMainLobbyTiledBase(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CMainLobbyTiledBase() override;

    // --- child panels
    // The tournament lobby panel's dialog when it shows that tournament; else null.
    virtual gui::IPokerDialog* tournamentLobbyDialog(int tournamentId);
    // Shows the tournament in the panel (opened, or re-keyed when it shows another one); null when
    // the store does not know the tournament or no panel could be made.
    virtual gui::IPokerDialog* goToTournamentLobby(unsigned tournamentId, bool flag);
    // Presses the first game-type tab that lists the table's game (nothing when shown or none).
    virtual void selectGameTablesTab(const CTableInfo& table);

    // --- scl::ITouchedListViewEvents
    int listViewRowCount(scl::ITouchedListView* list) override;
    int listViewColumnCount(scl::ITouchedListView* list) override;
    lum::base::CStringUtf8 listViewCellDescName(scl::ITouchedListView* list, int line, int position) override;
    void listViewCellData(scl::ITouchedListView* list, int line, int position, bool selected,
                          scl::CTouchedListViewCellData& cell) override;
    // The record under the press is the one a tap opens, whatever the tiles show at the release.
    void listViewCellPressed(scl::ITouchedListView* list, int line, int position) override;
    void listViewCellClicked(scl::ITouchedListView* list, int line, int position,
                             const scl::CPoint& point) override;
    // Opens the table or tournament at the position of the current list (login first for a
    // multi-entry table).
    virtual void goToTableOrTournament(int position);
    // Opens the listed tournament or table with that id (login first for a multi-entry table);
    // nothing when the current list no longer holds it.
    void goToListedRecord(bool tournament, uint32_t id);

    // --- overrides of the base
    void LoadSkin() override;
    void registerTabBarLayoutGroups() override;
    void applyGameTypeSelection() override;
    void updateListViews() override;
    void applyFilter() override;
    void onTablesReceived(int gameCode) override;
    void refreshMyGamesList() override;
    void updateTournamentInList(const CTournamentInfo& tournament) override;
    void refreshTournamentsList() override;
    void refreshTournamentsById() override;
    void onNTDisconnected(const cdm::CNotification* notification) override;
    void onTableClosedMessage(const cdm::CNotification* notification) override;
    void updatePlayerInfo() override;
    void EnableControls() override;
    void ReloadSkin(bool reloadResources) override;
    void buttonClicked(scl::IButton* button) override;
    void unregisterPokerDialog(gui::IPokerDialog* dialog, const lum::base::CStringUtf8& id,
                               int result) override;
    void formClosed(int result) override;
    void handleNotification(const cdm::CNotification* notification) override;
    // A login, logout or account change: the buttons follow.
    void onNTAuthorizationStateUpdated(const cdm::CNotification* notification) override;
    void onNTAccountUpdated(const cdm::CNotification* notification) override;

    // --- the three buttons' actions (also run as deferred actions after a login)
    virtual void offersButtonClicked();
    virtual void walletButtonClicked();
    virtual void accountButtonClicked();

    // --- what tests and the leaf read
    scl::ITouchedListView* currentList();
    scl::CWidgetTouchedListView& gameTablesList() { return m_gameTablesList; }
    scl::CWidgetTouchedListView& chineseTablesList() { return m_chineseTablesList; }
    scl::CWidgetTouchedListView& chineseOFTablesList() { return m_chineseOFTablesList; }
    scl::CWidgetTouchedListView& allTablesList() { return m_allTablesList; }
    scl::CWidgetTouchedListView& privateTablesList() { return m_privateTablesList; }
    scl::CWidgetTouchedListView& tournamentsList() { return m_tournamentsList; }
    scl::CWidgetTouchedListView& sitAndGoList() { return m_sitAndGoList; }
    scl::CWidgetTouchedListView& spinAndGoList() { return m_spinAndGoList; }
    scl::CWidgetTouchedListView& myTournamentsList() { return m_myTournamentsList; }
    scl::CWidgetButton& offersButton() { return m_btnOffers; }
    scl::CWidgetButton& walletButton() { return m_btnWallet; }
    scl::CWidgetButton& accountButton() { return m_btnAccount; }
    CTablesFilterPanel& tablesFilterPanel() { return m_tablesFilterPanel; }
    CTournamentsFilterPanel& tournamentsFilterPanel() { return m_tournamentsFilterPanel; }
    CTableSearchFilterPanel& tableSearchFilterPanel() { return m_tableSearchFilterPanel; }
    gui::IPokerPanel* noResultsPanel() const { return m_noResultsPanel; }
    gui::IPokerPanel* walletPanel() const { return m_walletPanel; }
    gui::IPokerPanel* accountPanel() const { return m_accountPanel; }
    gui::IPokerPanel* tournamentLobbyPanel() const { return m_tournamentLobbyPanel; }
    const scl::CImageMatrix& tableThumbs() const { return m_tableThumbs; }
    const scl::CImage& tournamentThumb() const { return m_tournamentThumb; }
    scl::CColor tablesItemBaseColor() const { return m_tablesItemBaseColor; }
    scl::CColor tournamentsItemBaseColor() const { return m_tournamentsItemBaseColor; }
    scl::CColor activatedItemColor() const { return m_activatedItemColor; }
    const CellLabelStyle& tableLabel() const { return m_tableLabel; }
    const CellLabelStyle& tournamentLabel() const { return m_tournamentLabel; }
    const ImageCache& tableLabelCache() const { return m_tableLabelCache; }
    const ImageCache& tournamentLabelCache() const { return m_tournamentLabelCache; }
    const ImageCache& tableBackgroundCache() const { return m_tableBackgroundCache; }
    const ImageCache& tournamentBackgroundCache() const { return m_tournamentBackgroundCache; }

protected:
    // The buy-in type text of a tournament tile (timed, bounty, rebuy, freeze-out or none).
    lum::base::CStringUtf8 buyInTypeText(const CTournamentInfoEx& tournament);
    // The tables by players (descending), the tournaments by start (ascending): the filtered order,
    // or the records themselves while it is empty. While the player's pointer rests on the shown
    // tiles (or presses them) the tiles keep their order; the sort's order shows once it leaves.
    void sortTables();
    void sortTournaments();
    // The tiles' ids in the order shown, tournaments or tables (what the pointer rests on).
    const std::vector<uint32_t>& shownTileIds() const { return m_shownTileIds; }

private:
    bool isTableList(const scl::ITouchedListView* list) const;
    bool isTournamentList(const scl::ITouchedListView* list) const;
    int itemIndex(scl::ITouchedListView* list, int line, int position);
    // The tournament (true) or table and its id at the position of the current list; false when
    // none is there.
    bool recordAt(int position, bool& tournament, uint32_t& id) const;
    // The held order put back over a sort (noted to wait for the hold's end); the shown order noted
    // after a refresh.
    void holdShownTiles(bool tournaments);
    void noteShownTiles();
    void watchShownTiles();
    void refreshCurrentList();
    void repaintCurrentTablesList();
    void readItemColor(const char* element, const char* attribute, scl::CColor& color);
    void loadLabel(const char* node, CellLabelStyle& label, bool tournament);
    void prepareTableCell(const CTableInfo& table, const utils::CRecordStyle& style,
                          scl::CTouchedListViewCellData& cell, const scl::CTouchedListViewCellDesc& desc,
                          bool selected);
    void prepareTournamentCell(const CTournamentInfo& tournament, const utils::CRecordStyle& style,
                               scl::CTouchedListViewCellData& cell, const scl::CTouchedListViewCellDesc& desc,
                               bool selected);
    void applyItemStyle(const CellLabelStyle& label, const utils::CRecordStyle& style,
                        scl::CImage& rightImage, scl::CTouchedListViewCellData& cell, scl::CColor baseColor,
                        const scl::CImageMatrix& background, int column, int row, ImageCache& labelCache,
                        ImageCache& backgroundCache);
    // A child panel made by the factory, created in this window and placed at the skin's node.
    gui::IPokerPanel* openChildPanel(gui::IPokerPanel* made, const char* placeNode);
    // Runs the action at once for a logged-in player; else the login first, the action after it.
    void loggedInFirst(const std::function<void()>& action);
    void toggleChildPanel(gui::IPokerPanel*& slot, int kind, const char* analytics);
    void updateNoResultsPanel();

    ImageCache m_tableLabelCache, m_tournamentLabelCache, m_tableBackgroundCache, m_tournamentBackgroundCache;
    scl::CWidgetTouchedListView m_gameTablesList, m_chineseTablesList, m_chineseOFTablesList, m_allTablesList,
        m_privateTablesList, m_tournamentsList, m_sitAndGoList, m_spinAndGoList, m_myTournamentsList;
    scl::CImageMatrix m_tableThumbs;
    scl::CImage m_tournamentThumb;
    scl::CColor m_tablesItemBaseColor = scl::CColor(0x000000FFu);
    scl::CColor m_tournamentsItemBaseColor = scl::CColor(0x000000FFu);
    scl::CColor m_activatedItemColor = scl::CColor(0x00FFFFFFu);
    scl::CWidgetButton m_btnOffers, m_btnWallet, m_btnAccount;
    CTablesFilterPanel m_tablesFilterPanel;
    CTournamentsFilterPanel m_tournamentsFilterPanel;
    CTableSearchFilterPanel m_tableSearchFilterPanel;
    gui::IPokerPanel* m_noResultsPanel = nullptr;
    gui::IPokerPanel* m_walletPanel = nullptr;
    gui::IPokerPanel* m_accountPanel = nullptr;
    gui::IPokerPanel* m_tournamentLobbyPanel = nullptr;
    CellLabelStyle m_tableLabel;
    CellLabelStyle m_tournamentLabel;
    bool m_zeroCellLogged = false;
    std::unique_ptr<utils::CListPointerHold> m_tilesHold;
    std::vector<uint32_t> m_shownTileIds;
    bool m_shownTournamentTiles = false;
    // The record the last press on a tile fell on (list null: none).
    const scl::ITouchedListView* m_pressedList = nullptr;
    bool m_pressedTournament = false;
    uint32_t m_pressedId = 0;
};

} // namespace Poker::forms
