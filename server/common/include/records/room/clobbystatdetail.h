#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One line of the lobby statistics: tables, players and their countries for a kind and a money type.
class CLobbyStatDetail : public ISerializable
{
public:
    KAV_RECORD_WIRE_OPERATIONS()

    virtual lum::base::CStringUtf8 toStringFields() const;

    int32_t m_dt = 0;
    int32_t m_mt = 'P';
    uint32_t m_n_tables = 0;
    uint32_t m_n_players = 0;
    uint32_t m_n_countries = 0;
};

} // namespace Poker
