#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Poker
{
class CTournamentInfoEx;
}
namespace Poker::cdm
{
class CNotification;
}
namespace Poker::gui
{
class IPokerDialog;
}
namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// An information block of the tournament lobby: rows of caption and value statics under the
// block's skin node ("st-cap-<name>" and "st-<name>"), updated at once, every second and when
// its tournament changes or closes. The display state is the tournament's at the first update
// after startUpdates; the tab that owns the block rebuilds it when the state moves on.
class ITournamentLobbyInfoPanelBase
{
public:
    static constexpr int kTimerId = 1001;

    virtual ~ITournamentLobbyInfoPanelBase();
    // Fits a caption with an image to the width of its text.
    virtual void adjustCaptionWidth(scl::IStatic* caption);
    // Display state back to 'U', the one-second timer (re)started and run once at once.
    virtual void startUpdates();
    virtual lum::base::CStringUtf8 stringIdPrefix() const = 0;
    virtual void updateInfo() = 0;

    // A new id restarts the updates while the window exists; the same id does nothing.
    void setTournamentId(uint32_t tournamentId);
    uint32_t tournamentId() const { return m_tournamentId; }
    int displayState() const { return m_displayState; }
    // The row's static when its window exists, else null.
    scl::IStatic* row(const char* id) const;
    lum::base::CStringUtf8 rowText(const char* id) const;
    bool rowShown(const char* id) const;

    // The block's node among a tab's candidates: T+N+S, T+N, P+N+S, P+N (P: T without its last
    // element), else empty (the block's own default node).
    static lum::base::CStringUtf8 findSkinNode(const gui::IPokerDialog& tab,
                                               const lum::base::CStringUtf8& node, int displayState);

protected:
    ITournamentLobbyInfoPanelBase(uint32_t tournamentId, const lum::base::CStringUtf8& skinPath);

    virtual gui::IPokerDialog& blockDialog() = 0;
    virtual int blockSubsystem() const = 0;
    virtual lum::base::CStringUtf8 defaultSkinPath() const = 0;

    void addRows(std::initializer_list<const char*> ids);
    lum::base::CStringUtf8 blockSkinPath() const;
    lum::base::CStringUtf8 blockCaption() const;
    // New statics for the rows (before the skin load).
    void createRowStatics();
    void loadRows();
    void handleBlockNotification(const cdm::CNotification* notification);
    void destroyRows();
    // The record, and the display state taken when it is still 'U'.
    Poker::CTournamentInfoEx record();
    // The skin text of the prefix followed by the suffix.
    lum::base::CStringUtf8 nlsText(const lum::base::CStringUtf8& suffix) const;
    void setRow(const char* id, const lum::base::CStringUtf8& text);
    void showRow(const char* id, bool shown);
    // Sets the value; the value and its caption shown exactly when the text is not empty.
    void setShownRow(const char* value, const char* caption, const lum::base::CStringUtf8& text);

    uint32_t m_tournamentId;
    lum::base::CStringUtf8 m_skinPath;
    int m_displayState = 'U';

private:
    std::vector<lum::base::CStringUtf8> m_rowOrder;
    std::unordered_map<lum::base::CStringUtf8, std::unique_ptr<scl::IStatic>> m_rows;
};

} // namespace Poker::forms
