#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Poker
{
class CTournamentInfoEx;
}
namespace Poker::gui
{
class IPokerDialog;
}
namespace Poker::scl
{
class IStatic;
}

namespace Poker::utils
{

// One caption or value label of the information panel and the kind of row it belongs to.
struct CInfoLabelRow
{
    int32_t kind = 0;
    std::unique_ptr<scl::IStatic> control;
};

// Fills a tournament information panel of label pairs loaded from the owning dialog's skin:
// the rows of the tournament's current state, and among them those that apply to it.
class TournamentLobbyInfoHelper
{
public:
    using Rows = std::vector<CInfoLabelRow>;
    // Row kinds: 0 always, 1 rebuys, 2 add-on, 3 scheduled, 4 a cancelled one paid prizes.
    using RowTable = std::vector<std::pair<int32_t, lum::base::CStringUtf8>>;

    TournamentLobbyInfoHelper(gui::IPokerDialog* dialog, uint32_t tournamentId);
    ~TournamentLobbyInfoHelper();
    TournamentLobbyInfoHelper(const TournamentLobbyInfoHelper&) = delete;
    TournamentLobbyInfoHelper& operator=(const TournamentLobbyInfoHelper&) = delete;

    void loadLabels();
    void updateLabels();
    void updateCountdowns();
    bool hasPrizeWinners() const;

    // The caption and value rows of a state ('A', 'G', 'S', 'R', 'D', 'C'); empty for another.
    const Rows& captionRows(int32_t state) const;
    const Rows& valueRows(int32_t state) const;

    void setValueText(CInfoLabelRow& row, const lum::base::CStringUtf8& text);
    void showRows(bool show, Rows& rows, const std::vector<int32_t>& kinds);

private:
    struct CStateRows
    {
        int32_t state;
        const char* letter;
        int captionBase;
        int valueBase;
        Rows captions;
        Rows values;
    };

    void loadAnnouncedLabels();
    void loadRegisteringLabels();
    void loadSeatingLabels();
    void loadRunningLabels();
    void loadCompletedLabels();
    void loadCancelledLabels();
    void loadState(CStateRows& rows, const std::vector<std::pair<int32_t, const char*>>& keys);
    void createLabels(const RowTable& arrCapText, const char* letter, int captionBase, int valueBase,
                      Rows& captions, Rows& values);

    CStateRows* stateRows(int32_t state);
    void writeValues(const Poker::CTournamentInfoEx& u, CStateRows& rows);
    void writeRebuyValues(const Poker::CTournamentInfoEx& u);
    void writeLateRegistration(const Poker::CTournamentInfoEx& u);
    void writePlacePrizes(const Poker::CTournamentInfoEx& u, Rows& values, size_t firstRow);
    void writeCountdown(CInfoLabelRow& row, const lum::base::CStringUtf8& target);
    lum::base::CStringUtf8 dateTimeText(const lum::base::CStringUtf8& dateTime) const;
    lum::base::CStringUtf8 stakesText(const Poker::CTournamentInfoEx& u, uint32_t level) const;
    Poker::CTournamentInfoEx record() const;

    gui::IPokerDialog* m_dialog;
    uint32_t m_tournamentId;
    std::vector<CStateRows> m_states;
};

} // namespace Poker::utils
