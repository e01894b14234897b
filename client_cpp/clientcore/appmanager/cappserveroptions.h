#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/base/datetime.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Poker
{
class CMessage;
class CPlayerOptionInfo;
} // namespace Poker

namespace Poker::cc
{

class CAppGameOptions;
class CFavoriteSeats;
class CPlayerNotes;
class CSessionDurationManager;
class IGameOptionsModel;

// The manager's handling of the server's answers on the server-held options: a read answer is
// applied to the options, dialogs, notes, favourite seats and session limit; a write answer
// finishes the uploads and deletes the local copies the server now holds.
class CAppServerOptions
{
public:
    static constexpr int kCustomOptionsQuery = 385;
    static constexpr int kCustomOptionsList = 386;
    static constexpr int kGetFullPlayerOptionsList = 387;
    static constexpr int kResult = 1;

    CAppServerOptions(CAppGameOptions& options, CPlayerNotes& notes, CFavoriteSeats& seats,
                      IGameOptionsModel& model, const lum::base::IClock& clock = lum::base::systemClock());

    // Held while the server limits session time; null otherwise.
    void setSessionDurationManager(CSessionDurationManager* session) { m_session = session; }
    // Posts kind 75 (the options changed) to the data model's queue.
    std::function<void()> m_postOptionsChanged;

    IGameOptionsModel& model() const { return m_model; }

    // Sorts an answer to its path by the request and answer types; others are ignored.
    void onResponse(const Poker::CMessage& request, const Poker::CMessage& answer);
    void applyReadAnswer(const std::vector<Poker::CPlayerOptionInfo>& options);
    void applyWriteAnswer(const std::vector<Poker::CPlayerOptionInfo>& sent, int resultCode);

    // The local copy of an option the server holds: a settings key, or empty when there is none.
    static lum::base::CStringUtf8 localCopyKey(const lum::base::CStringUtf8& key, uint32_t playerId);

private:
    void applyOne(const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& value);
    bool applyDialogBool(const lum::base::CStringUtf8& key, bool value);
    bool applyChangeCash(const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& value);
    bool applyHotKey(const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& value);
    bool applySession(const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& value);
    void applyNote(const lum::base::CStringUtf8& value);
    void applyBacklight(const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& value);
    void finishSession();
    void postOptionsChanged();

    CAppGameOptions& m_options;
    CPlayerNotes& m_notes;
    CFavoriteSeats& m_seats;
    IGameOptionsModel& m_model;
    const lum::base::IClock& m_clock;
    CSessionDurationManager* m_session = nullptr;

    // One read answer's state.
    struct CReadState;
    CReadState* m_read = nullptr;
};

} // namespace Poker::cc
