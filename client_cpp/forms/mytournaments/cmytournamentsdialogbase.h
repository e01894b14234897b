#pragma once

#include "gui/ui/cwidgetpokerdialog.h"
#include "records/tournament/ctournamentinfo.h"
#include "scl/base/sclfont.h"
#include "scl/base/sclimage.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/widgets/cgrid.h"
#include "utils/ttcontainer.h"

#include <QPointer>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QWidget;

namespace Poker::scl
{
class IStatic;
}

namespace Poker::gui
{
class IPokerPanel;
}

namespace Poker::forms
{

// The player's tournaments that the derived form accepts, in a grid styled like the lobby's
// tournament list: a row button unregisters every entry of its tournament, the unregister-all check
// box unregisters every listed tournament when the form closes with the derived form's result (the
// form stays open until each tournament has had its reply), the selected tournament's lobby
// information is fetched after a 500 ms pause, and the list follows the data model's notifications.
class CMyTournamentsDialogBase : public gui::CWidgetPokerDialog,
                                 public scl::IButtonEvents,
                                 public scl::IGridEvents,
                                 public scl::ICheckBoxEvents
{
public:
    static constexpr int kGridId = 10701;
    static constexpr int kRowUnregisterId = 10702;
    static constexpr int kUnregisterAllId = 10703;
    static constexpr int kDetailsUnregisterId = 10964;
    static constexpr int kDetailsLobbyId = 12869;
    static constexpr int kDetailsDelayMs = 500;

    // The label a "style" column draws: its picture, the colour the picture is drawn in, where the
    // style's text goes and in which font.
    struct CTournamentLabel
    {
        scl::CImage image;
        scl::CColor baseColor = scl::CColor(0xFF0000FFu);
        scl::CPosition position;
        scl::CFont font;
    };

    CMyTournamentsDialogBase(cdm::IClientSessionState* session, cc::CNotificationPump* pump);
    ~CMyTournamentsDialogBase() override;

    // --- what the derived form supplies
    virtual bool acceptsTournament(const Poker::CTournamentInfo& tournament) const = 0;
    virtual lum::base::CStringUtf8 unregisterAllCaption() const = 0;
    virtual int unregisterAllResult() const = 0;
    virtual int detailsTimerId() const = 0;

    // --- the dialog framework
    lum::base::CStringUtf8 captionText() const override;
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    using gui::CWidgetPokerDialog::formMayClose;
    bool formMayClose() override;
    void formClosed(int result) override;
    void destroyWindow() override;
    void onTimerFired(scl::CTimer* timer) override;
    int getSinkCode() override { return 32; }
    void onRequestFailed(const cdm::CNotification* notification) override;
    void queueNotification(const cdm::CNotification* notification) override;

    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox*) override {}

    int gridRowCount(scl::CGrid* grid) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const lum::base::CStringUtf8& columnId) override;
    scl::CColor gridRowColTextColor(scl::CGrid* grid, int row, int col, scl::CColor def) override;
    scl::CColor gridRowColBkColor(scl::CGrid* grid, int row, int col, scl::CColor def) override;
    scl::CFont gridRowColFont(scl::CGrid* grid, int row, int col, const scl::CFont& def) override;
    bool gridIsSortable(scl::CGrid*) override { return true; }
    void gridSortChanged(scl::CGrid* grid, const lum::base::CStringUtf8& columnId, bool ascending) override;
    void gridSelChanged(scl::CGrid* grid, int row, int previousRow) override;
    void gridRowDblClicked(scl::CGrid* grid, int row, int col) override;
    std::vector<scl::CGridIconInfo> gridRowColIcons(scl::CGrid* grid, int row,
                                                    const lum::base::CStringUtf8& columnId) override;
    void gridRowColIconInfo(scl::CGrid* grid, int row, const lum::base::CStringUtf8& columnId,
                            scl::CGridIconInfo& info) override;
    void gridBeginUpdate(scl::CGrid* grid) override;
    void gridEndUpdate(scl::CGrid* grid) override;

    // Rebuilds the list from the tournaments store and keeps the selected row where it can.
    void fillList();

    // --- what the tests read
    const utils::TTContainer<Poker::CTournamentInfo>& tournaments() const { return m_tournamentsList; }
    scl::CGrid* grid() const { return m_grid.get(); }
    scl::ICheckBox* unregisterAllCheckBox() const { return m_unregisterAllCheckBox.get(); }
    const std::vector<std::unique_ptr<scl::IButton>>& rowUnregisterButtons() const
    {
        return m_rowUnregisterButtons;
    }
    uint32_t detailsTournamentId() const { return m_detailsTournamentId; }
    // The selected tournament's details panel (null when the skin places none).
    gui::IPokerPanel* detailsPanel() const { return m_detailsPanel; }
    const std::map<uint32_t, std::vector<int>>& pendingUnregistrations() const
    {
        return m_pendingUnregistrations;
    }
    bool unregisterFailed() const { return m_unregisterFailed; }
    // The result of the last close (-1 before any).
    int closeResult() const { return m_closeResult; }
    const CTournamentLabel& tournamentLabel() const { return m_tournamentLabel; }
    // The selected row's tournament, or null.
    const Poker::CTournamentInfo* selectedTournament() const;

protected:
    int selectedRow() const;
    // The lobby of the selected row's tournament (nothing without one).
    void openSelectedLobby();
    // Every entry of the tournament, the last first; into the pending batch when asked.
    void unregisterEntries(uint32_t tournamentId, bool batch);
    virtual void onPlayerTournamentsReceived();

private:
    void unregisterOne(scl::IButton* button);
    // Every entry of every listed tournament, as one batch.
    void unregisterAll();
    void onUnregisterReply(const Poker::CMessage& reply, const Poker::CMessage& request);
    void onLobbyTournamentInfo(const Poker::CMessage& message);
    void freeRowButtons();
    void rebuildRowButtons();
    void loadTournamentLabel();
    // The details panel made again from the skin: the form's own "/tournament_details", else the
    // lobby's panel where "/tournament-details-panel-pos" places it, else none.
    void loadDetailsPanel();
    // The panel shown with the tournament of m_detailsTournamentId, hidden without one.
    void showDetails();
    bool hasStyleColumn() const;
    const utils::CRecordStyle* rowStyle(int row) const;

    utils::TTContainer<Poker::CTournamentInfo> m_tournamentsList;
    std::unique_ptr<scl::CGrid> m_grid;
    std::unique_ptr<scl::IStatic> m_stListOfTournaments;
    std::unique_ptr<scl::ICheckBox> m_unregisterAllCheckBox;
    uint32_t m_detailsTournamentId = 0;
    cdm::IClientSessionState* m_session;
    gui::IPokerPanel* m_detailsPanel = nullptr;
    std::vector<std::unique_ptr<scl::IButton>> m_rowUnregisterButtons;
    std::vector<QPointer<QWidget>> m_cellContainers;
    std::map<uint32_t, std::vector<int>> m_pendingUnregistrations;
    bool m_unregisterFailed = false;
    int m_closeResult = -1;
    bool m_questionOpen = false;
    CTournamentLabel m_tournamentLabel;
    std::unordered_map<std::string, std::shared_ptr<scl::CImage>> m_labelImageCache;
};

} // namespace Poker::forms
