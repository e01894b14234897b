/*
 * Hands out the installed notes service, or an adapter over the application manager when none is
 * installed. The adapter keeps no state and asks for the manager on each call, so without a
 * manager it reports no note and no change.
 */
#include "forms/table/chat/playernotesservice.h"

#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/cplayernotes.h"

namespace Poker::forms
{

namespace
{

class CManagerNotes : public IPlayerNotesService
{
public:
    bool findPlayerNote(uint32_t playerId, lum::base::CStringUtf8& text) const override
    {
        const cc::CAppManager* manager = cc::CAppManager::instance();
        const cc::CPlayerNote* note = manager != nullptr ? manager->findPlayerNote(playerId) : nullptr;
        if (note == nullptr)
            return false;
        // Written only when a note was found; otherwise the caller's text stays as it was.
        text = note->text();
        return true;
    }
    bool setPlayerNote(uint32_t playerId, const lum::base::CStringUtf8& nick,
                       const lum::base::CStringUtf8& text) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        return manager != nullptr && manager->setPlayerNote(playerId, nick, text);
    }
    bool removePlayerNote(uint32_t playerId) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        return manager != nullptr && manager->removePlayerNote(playerId);
    }
};

IPlayerNotesService*& installed()
{
    static IPlayerNotesService* service = nullptr;
    return service;
}

} // namespace

void setPlayerNotesService(IPlayerNotesService* service)
{
    installed() = service;
}

IPlayerNotesService& playerNotesService()
{
    // The choice is made per call, so a reference obtained earlier does not follow a later
    // setPlayerNotesService().
    static CManagerNotes manager;
    return installed() != nullptr ? *installed() : manager;
}

} // namespace Poker::forms
