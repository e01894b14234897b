#pragma once

#include "lum/base/cstringutf8.h"

#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>

class QObject;

namespace Poker
{
class CTableInfoPermanent;
}

namespace Poker::cdm
{
class CNotification;
}

namespace Poker::cc
{

// A window in the manager's dialog registry as the table-window services see it: table, replay,
// casino-game and tournament-lobby windows, and any other dialog.
class IAppPokerDialog
{
public:
    enum Kind
    {
        kindPokerTable, // a poker table window
        kindRummyTable, // a rummy table window
        kindReplay,     // a hand-replay window
        kindCasinoGame, // a casino game window
        kindTournamentLobby,
        kindOther
    };
    virtual ~IAppPokerDialog() = default;

    virtual Kind dialogKind() const = 0;
    virtual uint32_t tableId() const { return 0; }
    virtual uint32_t entryIndex() const { return 0; }
    // The table's tournament (0: a cash table), or the lobby's tournament.
    virtual uint32_t tournamentId() const { return 0; }
    // When the window's game data was created, in whole seconds.
    virtual int64_t createdAt() const { return 0; }

    // --- geometry ---
    virtual QRect windowRect() const = 0;
    virtual QSize clientSize() const = 0;
    virtual QSize minSize() const = 0;
    virtual QSize minClientSize() const = 0;
    // The form background's horizontal offset and the menu bar's height.
    virtual int backgroundOffset() const { return 0; }
    virtual int menuHeight() const { return 0; }
    virtual void showNormal() = 0;
    virtual void showMaximized() = 0;
    virtual void setWindowRect(const QRect& rect) = 0;
    virtual void bringToFront() = 0;
    // Shows the window; behindLobby: without activating it, under the main dialog.
    virtual void show(bool behindLobby) = 0;
    virtual void closeDialog(int result) = 0;

    // --- table windows ---
    virtual void setFrameColor(uint32_t /*color*/) {}
    virtual void takeSeat(int /*seat*/, bool /*flag*/) {}
    // The tournament sit-down flag kept by the window.
    virtual void setSitDownFlag(bool /*flag*/) {}
    virtual bool isSeated() const { return false; }
    // Where the window's action buttons lie on the screen; empty when it has none.
    virtual QRect actionArea() const { return QRect(); }
    // The player's seat has its sitting-out status.
    virtual bool isSittingOut() const { return false; }
    virtual bool sitOutChecked() const { return false; }
    virtual void setSitOutChecked(bool /*checked*/) {}
    virtual bool sitOutNextBigBlindChecked() const { return false; }
    virtual void setSitOutNextBigBlindChecked(bool /*checked*/) {}
    // The window's own sit-out action ("GoToAway" when its rules allow).
    virtual void runSitOutAction() {}
    // A replay window loads the hand to replay.
    virtual void loadReplayGame(uint32_t /*gameId*/) {}

    bool isTableWindow() const
    {
        return dialogKind() == kindPokerTable || dialogKind() == kindRummyTable || dialogKind() == kindReplay;
    }
    bool isCommonWindow() const { return dialogKind() == kindPokerTable || dialogKind() == kindRummyTable; }
};

// The user-interface side of the table-window services: the form factory, boxes, the screen
// and the password prompt.
class IAppTableDialogsUi
{
public:
    virtual ~IAppTableDialogsUi() = default;
    // A table window for the table and entry (registered in the registry by its creator), or null.
    virtual IAppPokerDialog* createTableDialog(const Poker::CTableInfoPermanent& table,
                                               uint32_t entryIndex) = 0;
    // A replay window for the table and entry (registered by its creator), or null.
    virtual IAppPokerDialog* createReplayDialog(const Poker::CTableInfoPermanent& /*table*/,
                                                uint32_t /*entryIndex*/)
    {
        return nullptr;
    }
    // The available geometry of the default screen.
    virtual QRect availableScreen() const = 0;
    // The skin's design size and a fresh poker table window's default size.
    virtual void tableDesignSizes(QSize& designSize, QSize& defaultSize) const = 0;
    virtual bool hasMainDialog() const = 0;
    // The active window is the main dialog or a window of it.
    virtual bool isMainDialogActive() const = 0;
    virtual void activateMainDialog() = 0;
    // Boxes; a null owner means the main dialog.
    virtual void showError(IAppPokerDialog* owner, const lum::base::CStringUtf8& text,
                           const lum::base::CStringUtf8& caption) = 0;
    virtual void showWarning(IAppPokerDialog* owner, const lum::base::CStringUtf8& text,
                             const lum::base::CStringUtf8& caption) = 0;
    enum MessageKind
    {
        messageError,
        messageWarning,
        messageInformation
    };
    // An asynchronous box over the active form, or over the main dialog when onMainDialog is set
    // and there is one; without any form over a temporary box dialog.
    virtual void showMessage(MessageKind kind, const lum::base::CStringUtf8& text,
                             const lum::base::CStringUtf8& caption, bool onMainDialog) = 0;
    virtual void setBusyCursor(bool busy) = 0;
    // Starts the table password prompt; the completion gets (accepted, password). The prompt's
    // object, whose destruction ends the wait; null when no prompt could be shown.
    virtual QObject*
    askTablePassword(const Poker::CTableInfoPermanent& table, IAppPokerDialog* owner,
                     std::function<void(bool, const lum::base::CStringUtf8&)> completion) = 0;
};

// What the table-window services ask of the data model.
class IAppTableRequests
{
public:
    virtual ~IAppTableRequests() = default;
    virtual bool isLoggedIn() const = 0;
    virtual uint32_t playerId() const = 0;
    // The logged-in player's account tag.
    virtual lum::base::CStringUtf8 playerTag() const = 0;
    virtual int64_t playerBalance(int32_t moneyType) const = 0;
    // "SelectTable" through the table's (or its tournament's) game server.
    virtual void subscribeTable(const Poker::CTableInfoPermanent& table, uint32_t entryIndex,
                                const lum::base::CStringUtf8& password, const void* requester) = 0;
    virtual void playNow(int32_t gameType, int32_t moneyType, const lum::base::CStringUtf8& strategy,
                         bool withSitdown, const void* requester) = 0;
    virtual void playerGameCommand(uint32_t tableId, uint32_t entryIndex, int32_t command) = 0;
    virtual void postNotification(std::unique_ptr<cdm::CNotification> notification) = 0;
};

} // namespace Poker::cc
