#pragma once
// The table windows as the application manager opens them: the form factory of its table-window
// services (a poker window for every game that is not rummy, registered in the manager's registry
// through its dialogs holder), the screen, boxes, the busy cursor and the table password prompt.
// GUI thread only.

#include "clientcore/appmanager/iappsession.h"
#include "clientcore/appmanager/iapptabledialogs.h"

#include <map>
#include <memory>

namespace Poker::cc
{
class CAppManager;
class IAppManagerHelper;
} // namespace Poker::cc

namespace Poker::gui
{
class CPokerDialogsHolder;
}

namespace Poker::forms
{

class CTableDialogCommon;

class CTableWindowsUi : public cc::IAppTableDialogsUi
{
public:
    // The helper names the rummy games (their window comes with the rummy table).
    CTableWindowsUi(cc::CAppManager& manager, const cc::IAppManagerHelper& helper);
    ~CTableWindowsUi() override;

    cc::IAppPokerDialog* createTableDialog(const Poker::CTableInfoPermanent& table,
                                           uint32_t entryIndex) override;
    // The hand replay window of the table and entry (registered under the manager's replay id).
    cc::IAppPokerDialog* createReplayDialog(const Poker::CTableInfoPermanent& table,
                                            uint32_t entryIndex) override;
    QRect availableScreen() const override;
    void tableDesignSizes(QSize& designSize, QSize& defaultSize) const override;
    bool hasMainDialog() const override;
    bool isMainDialogActive() const override;
    void activateMainDialog() override;
    void showError(cc::IAppPokerDialog* owner, const lum::base::CStringUtf8& text,
                   const lum::base::CStringUtf8& caption) override;
    void showWarning(cc::IAppPokerDialog* owner, const lum::base::CStringUtf8& text,
                     const lum::base::CStringUtf8& caption) override;
    void showMessage(MessageKind kind, const lum::base::CStringUtf8& text,
                     const lum::base::CStringUtf8& caption, bool onMainDialog) override;
    void setBusyCursor(bool busy) override;
    QObject* askTablePassword(const Poker::CTableInfoPermanent& table, cc::IAppPokerDialog* owner,
                              std::function<void(bool, const lum::base::CStringUtf8&)> completion) override;

    // The holder the table windows register in: it puts them in the manager's registry.
    gui::CPokerDialogsHolder& holder();
    // The registry's view of a table window (null when it is not registered).
    static cc::IAppPokerDialog* appDialogOf(const CTableDialogCommon* window);
    // The seating handlers' view of a registered table window (null for any other dialog).
    static cc::IAppSessionTableWindow* sessionWindowOf(cc::IAppPokerDialog* dialog);
    // The window's registrations (the manager's and the holder's) move to the entry's id; false
    // when the window is not registered or the id is taken.
    bool rekeyWindow(cc::IAppSessionTableWindow* window, uint32_t playerEntryIdx);
    // The own seat that the open window of the table and entry shows (found false: none).
    static cc::CSessionSeat ownSeat(uint32_t tableId, uint32_t playerEntryIdx);

private:
    class CHolder;
    cc::CAppManager& m_manager;
    const cc::IAppManagerHelper& m_helper;
    std::unique_ptr<CHolder> m_holder;
};

} // namespace Poker::forms
