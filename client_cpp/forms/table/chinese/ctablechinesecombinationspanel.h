#pragma once
// The combinations a Chinese-poker player can still build from the cards he has not placed: one
// button per kind (pair .. royal flush), enabled while such a combination exists; each press
// selects the cards of the next one on the table, strongest first, and starts again after the
// last. The table window makes the panel with its skin, shows and hides it with its own buttons,
// and it closes itself once nothing is left to arrange. GUI thread only.

#include "gui/ui/cwidgetpokerpanel.h"
#include "logic/ccombination.h"
#include "scl/ui/ibutton.h"

#include <map>
#include <memory>
#include <vector>

namespace Poker::gui
{
class CGameDataHelper;
class CTableDialogBase;
class CTableGraphicsData;
class CTableGraphicsScene;
} // namespace Poker::gui

namespace Poker::forms
{

class CTableDialog;

class CTableChineseCombinationsPanel : public gui::CWidgetPokerPanel, public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;

    static constexpr int kHideId = 0;
    static constexpr int kFirstCombinationId = 12100;
    static constexpr int kLastCombinationId = 12110;

    // The found combinations of one kind and the one selected last (-1: none yet).
    struct CFound
    {
        std::vector<CCombination> combinations;
        int position = -1;
    };

    // The game must be of the Chinese-poker family; for another one the panel logs an error and
    // loads no combination buttons. The scene may be null (nothing redrawn).
    CTableChineseCombinationsPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                   gui::CTableDialogBase& owner, const gui::CGameDataHelper& gameData,
                                   gui::CTableGraphicsData& graphicsData, gui::CTableGraphicsScene* scene);
    ~CTableChineseCombinationsPanel() override;

    // The cards a combination of the kind takes (5 for an unknown kind).
    static int cardsOfKind(int kind);

    void updateCombinations();
    void updateButtons();
    void showPanel();
    void hidePanel();
    // Selects the cards of the next combination of the button's kind.
    void selectNextCombination(int controlId);

    const std::map<int, CFound>& found() const { return m_found; }
    scl::IButton* combinationButton(int kind) const;
    scl::IButton* hideButton() const { return m_hideButton.get(); }

    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    lum::base::CStringUtf8 captionText() const override;
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void LoadSkin() override;
    void EnableControls() override;
    void buttonClicked(scl::IButton* button) override;
    void viewStackDidShowView(scl::CViewStackController* controller, scl::IWindow* view,
                              const scl::CViewStackItemInfo* info, bool animated) override;
    bool formMayClose() override { return hideUnlessForcedClose(); }

private:
    bool isChinese() const;
    // The player arranges his cards and holds at least `count` of them unplaced.
    bool holdsCards(size_t count) const;
    void enableOwnerControls();

    gui::CTableDialogBase& m_owner;
    const gui::CGameDataHelper& m_dataHelper;
    gui::CTableGraphicsData& m_graphicsData;
    gui::CTableGraphicsScene* m_scene;
    std::unique_ptr<scl::IButton> m_hideButton;
    std::map<int, CFound> m_found;
    std::map<int, std::unique_ptr<scl::IButton>> m_buttons;
};

// The combinations panel on the poker window's game data, drawing data and scene; null when the
// window has no poker game data.
gui::IPokerPanel* makeChineseCombinationsPanel(CTableDialog& window);

} // namespace Poker::forms
