#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <memory>

namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::cdm
{
class IClientSessionState;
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

// The status tab of the combined tournament lobby: the tournament's comment (at the top for an
// announced tournament) and the prize pool, entries, level and stacks blocks, each built from
// the skin node of the tournament's display state and placed below or beside the comment.
class ITournamentLobbyStatusPanel
{
public:
    static const char* const kDefaultSkinPath; // "/tournamentstatuspanel"

    // Subsystem 0 widgets, 1 Quick; any other: null.
    static ITournamentLobbyStatusPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                               cc::CNotificationPump* pump, uint32_t tournamentId,
                                               const lum::base::CStringUtf8& skinPath);
    virtual ~ITournamentLobbyStatusPanel();

    // A new id refreshes the tab while its window exists; the same id does nothing.
    void setTournamentId(uint32_t tournamentId);
    void refreshAll();
    void updateCommentLabel();
    void createPrizePoolInfoPanel();
    void createEntriesInfoPanel();
    void createLevelInfoPanel();
    void createStacksInfoPanel();
    // Moves the block's top-left corner to the position node of the key for the comment's place.
    void placeInfoPanel(const lum::base::CStringUtf8& key, gui::IPokerPanel* block);

    uint32_t statusTournamentId() const { return m_tournamentId; }
    bool commentAtTop() const { return m_commentAtTop; }
    scl::IStatic* commentLabel() const;
    gui::IPokerPanel* prizePoolBlock() const { return m_prizePool; }
    gui::IPokerPanel* entriesBlock() const { return m_entries; }
    gui::IPokerPanel* levelBlock() const { return m_level; }
    gui::IPokerPanel* stacksBlock() const { return m_stacks; }
    virtual gui::IPokerPanel* panel() = 0;

protected:
    ITournamentLobbyStatusPanel(int subsystem, cdm::IClientSessionState* dataModel, uint32_t tournamentId,
                                const lum::base::CStringUtf8& skinPath);

    virtual gui::IPokerDialog& statusDialog() = 0;
    lum::base::CStringUtf8 statusSkinPath() const;
    void destroyBlocks();
    void destroyCommentLabel();

private:
    using BlockFactory = gui::IPokerPanel* (*)(int, cdm::IClientSessionState*, cc::CNotificationPump*,
                                               uint32_t, const lum::base::CStringUtf8&);
    void createBlock(gui::IPokerPanel*& block, const char* node, const char* key, BlockFactory factory);

    int m_subsystem;
    cdm::IClientSessionState* m_model;
    uint32_t m_tournamentId;
    lum::base::CStringUtf8 m_skinPath;
    bool m_commentAtTop = false;
    // A node failed to load and was reported (once for this tab, which a skin load makes anew).
    bool m_loadErrorShown = false;
    std::unique_ptr<scl::IStatic> m_commentLabel;
    gui::IPokerPanel* m_prizePool = nullptr;
    gui::IPokerPanel* m_entries = nullptr;
    gui::IPokerPanel* m_level = nullptr;
    gui::IPokerPanel* m_stacks = nullptr;
};

} // namespace Poker::forms
