#pragma once

#include "clientcore/appmanager/iapptabledialogs.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "forms/web/cwidgetbannereddialog.h"
#include "scl/ui/ibutton.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Poker::forms
{

// (key, name) of a casino game category.
using CCasinoCategories = std::vector<std::pair<lum::base::CStringUtf8, lum::base::CStringUtf8>>;

// The casino games page inside the lobby: a picked game opens in its own window (after a login
// when needed); the page's categories go to the lobby, whose choice reloads the page.
class CCasinoGamesListHTMLPanel : public CWidgetBanneredPanel, public ICasinoCategoryPanel
{
public:
    using CategoriesCallback = std::function<void(const CCasinoCategories&, bool)>;

    CCasinoGamesListHTMLPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                              const lum::base::CStringUtf8& skinPath, CategoriesCallback categories);

    void setCategory(const lum::base::CStringUtf8& key) override;
    const lum::base::CStringUtf8& category() const { return m_category; }

    bool hasBanner() override;
    void loadBanner() override;
    bool webViewCustomCommandIssued(scl::IBanner* banner, const lum::base::CStringUtf8& command) override;
    void showWindowImmediately(bool show) override;

    void onGameSelected(const lum::base::CStringUtf8& id, const lum::base::CStringUtf8& title, bool demo);
    void onCategoriesChanged(const lum::base::CStringUtf8& command);

    // The categories of an "on-casino-categories-changed" command, ("all", "All") first unless the
    // page gives "all"; false when its data is no object with an array "a" (nor an array).
    static bool parseCategories(const lum::base::CStringUtf8& command, CCasinoCategories& categories);

private:
    void applyCategory();

    lum::base::CStringUtf8 m_category = "all";
    CategoriesCallback m_categoriesCallback;
};

// The window one casino game runs in: the table skin's look, counted with the table windows.
class CCasinoGameHTMLDialog : public CWidgetBanneredDialog, public scl::IButtonEvents
{
public:
    static constexpr int kGoToLobbyId = 5000;
    static constexpr int kLeaveId = 7;

    CCasinoGameHTMLDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                          gui::CPokerDialogsHolder* holder, const lum::base::CStringUtf8& gameId,
                          const lum::base::CStringUtf8& title, bool demo);
    ~CCasinoGameHTMLDialog() override;

    // "casino_<id>_t".
    static lum::base::CStringUtf8 dialogId(const lum::base::CStringUtf8& gameId);
    // The game's window registered in the holder, made (and shown) when there is none.
    static CCasinoGameHTMLDialog* open(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                       gui::CPokerDialogsHolder& holder, const lum::base::CStringUtf8& gameId,
                                       const lum::base::CStringUtf8& title, bool demo);
    // The application manager's opening: logged in only, one per game, placed with the tables.
    static void openThroughManager(const lum::base::CStringUtf8& gameId, const lum::base::CStringUtf8& title,
                                   bool demo);

    const lum::base::CStringUtf8& gameId() const { return m_gameId; }
    bool isDemo() const { return m_isDemo; }
    // The window as the manager's table-window registry sees it.
    cc::IAppPokerDialog* appDialog() const { return m_appDialog.get(); }

    lum::base::CStringUtf8 placementKey() const override;
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void LoadSkin() override;
    void EnableControls() override;
    bool formMayClose() override { return true; }
    void formClosed(int result) override;
    void buttonClicked(scl::IButton* button) override;

private:
    lum::base::CStringUtf8 m_gameId;
    lum::base::CStringUtf8 m_title;
    bool m_isDemo;
    std::unique_ptr<scl::IButton> m_btnGoToLobby;
    std::unique_ptr<scl::IButton> m_btnLeave;
    std::unique_ptr<cc::IAppPokerDialog> m_appDialog;
};

// The casino mini games beside a table window: placed against the owner's right edge at its
// height, raising the owner when activated, closed by a logout.
class CCasinoMiniGamesDialog : public CWidgetBanneredDialog
{
public:
    CCasinoMiniGamesDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                           gui::IPokerDialog* owner, int32_t moneyType);
    ~CCasinoMiniGamesDialog() override;

    void showAttached();
    void placeAttached(bool rescale);
    void closeAttached();
    bool isDetached() const { return m_detached; }
    gui::IPokerDialog* owner() const { return m_owner; }

    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    lum::base::CStringUtf8 captionText() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void loadBanner() override;
    bool webViewCustomCommandIssued(scl::IBanner* banner, const lum::base::CStringUtf8& command) override;
    void ApplyBorderless(bool borderless) override;
    void formActivated() override;
    bool formMayClose() override;
    void formClosed(int result) override;
    void queueNotification(const cdm::CNotification* notification) override;

private:
    void clearOwnerProperty();
    bool ownerSkinHasSection() const;

    gui::IPokerDialog* m_owner;
    int32_t m_moneyType;
    bool m_detached = false;
};

} // namespace Poker::forms
