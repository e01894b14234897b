#pragma once
// Player notes kept in a map for the table window's tests; every save is recorded.

#include "forms/table/chat/playernotesservice.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tabletest
{

using lum::base::CStringUtf8;

// Notes kept in a map; every change that the store reports is counted.
class CNotesDouble : public Poker::forms::IPlayerNotesService
{
public:
    bool findPlayerNote(uint32_t playerId, CStringUtf8& text) const override
    {
        const auto it = notes.find(playerId);
        if (it == notes.end())
            return false;
        text = it->second;
        return true;
    }
    bool setPlayerNote(uint32_t playerId, const CStringUtf8& nick, const CStringUtf8& text) override
    {
        saves.push_back(std::to_string(playerId) + "/" + nick.toStdString() + "/" + text.toStdString());
        if (notes.count(playerId) != 0 && notes[playerId] == text)
            return false;
        notes[playerId] = text;
        return true;
    }
    bool removePlayerNote(uint32_t playerId) override { return notes.erase(playerId) != 0; }

    std::map<uint32_t, CStringUtf8> notes;
    std::vector<std::string> saves;
};

} // namespace tabletest
