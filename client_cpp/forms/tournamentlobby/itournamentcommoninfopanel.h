#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker
{
class CTournamentInfo;
}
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
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui
namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// The facts of one tournament every tournament lobby shows: id, name, game, buy-in, state,
// times and countdowns, late registration, bounty, chips, prize pool, counters, a status
// line and the server's clock. The texts are written again every second and whenever the
// data model reports that the tournament changed or closed.
class ITournamentCommonInfoPanel
{
public:
    static constexpr int kTimerId = 1001;
    static const char* const kDefaultSkinPath; // "/tournamentinfopanel"

    virtual ~ITournamentCommonInfoPanel();
    // A new id refreshes the panel while its window exists; the same id does nothing.
    virtual void setTournamentId(uint32_t tournamentId);
    // Display state back to 'U', the one-second timer (re)started and run once at once.
    virtual void refresh();
    // Every information label from the tournament's record.
    virtual void updateInfo();
    // The tables, online and seated counts.
    virtual void updateCounters();
    // Keeps the state label one "_" width after the name's text.
    virtual void alignStateLabel();

    // Subsystem 0 widgets, 1 Quick; any other: null. The creator embeds it as a child panel.
    static ITournamentCommonInfoPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                              cc::CNotificationPump* pump, uint32_t tournamentId,
                                              const lum::base::CStringUtf8& skinNodePath);
    // The record's state folded into 'A', 'G', 'L', 'R', 'C', 'D' or 'U'.
    static int displayState(const Poker::CTournamentInfo& tournament);
    // "[state=X]" for the six display states, empty for any other letter.
    static lum::base::CStringUtf8 stateTag(int displayState);
    static std::vector<int> displayStates();

    uint32_t tournamentId() const { return m_tournamentId; }
    // The display state taken at the first update after the last refresh ('U' before).
    int currentDisplayState() const { return m_displayState; }
    // The label (value or caption) of a node such as "/lblstart"; null for another node.
    scl::IStatic* label(const lum::base::CStringUtf8& node) const;
    virtual gui::IPokerPanel* infoPanel() = 0;

protected:
    ITournamentCommonInfoPanel(int subsystem, uint32_t tournamentId,
                               const lum::base::CStringUtf8& skinNodePath);

    virtual gui::IPokerDialog& infoDialog() = 0;
    lum::base::CStringUtf8 infoSkinPath() const;
    void loadInfoLabels();
    // The timer's work: the server's clock, then updateInfo.
    void onInfoTimer();
    // Updates for this tournament's change or closing.
    void handleInfoNotification(const cdm::CNotification* notification);
    void destroyInfoLabels();

    uint32_t m_tournamentId;
    int m_displayState = 'U';
    lum::base::CStringUtf8 m_skinNodePath;

private:
    struct CLabel
    {
        const char* node;
        std::unique_ptr<scl::IStatic> control;
    };
    // The label when its window exists, else null.
    scl::IStatic* shown(const char* node) const;
    void setValue(const char* node, const lum::base::CStringUtf8& text);
    // The value and its caption shown exactly when the text is not empty.
    void setValueWithCaption(const char* node, const char* caption, const lum::base::CStringUtf8& text);

    std::vector<CLabel> m_labels;
};

} // namespace Poker::forms
