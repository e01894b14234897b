/*
 * Separates the requests that change the player's options or end the session from the data model
 * that carries them out: the interface names the requests, and the one implementation here
 * forwards them to a CClientDataModel. No method returns a result, so the call itself tells the
 * caller nothing about success.
 */
#pragma once

#include "lum/base/cstringutf8.h"

#include <utility>
#include <vector>

namespace Poker::cdm
{
// Declared only, since just a reference to it is held here; the .cpp includes the full type.
class CClientDataModel;
}

namespace Poker::cc
{

// The data model's requests on the logged-in player's custom options and session.
class IPlayerOptionsRequests
{
public:
    using Options = std::vector<std::pair<lum::base::CStringUtf8, lum::base::CStringUtf8>>;

    virtual ~IPlayerOptionsRequests() = default;
    virtual void setPlayerOptions(const Options& options, const void* requester) = 0;
    virtual void setPlayerOption(const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& value,
                                 const void* requester) = 0;
    virtual void removePlayerOptions(const std::vector<lum::base::CStringUtf8>& keys,
                                     const void* requester) = 0;
    virtual void logout(const void* requester) = 0;
};

// The requests sent by the data model.
class CDataModelPlayerOptions : public IPlayerOptionsRequests
{
public:
    // Keeps a reference and owns nothing, so the data model must outlive this object.
    explicit CDataModelPlayerOptions(cdm::CClientDataModel& dataModel) : m_dataModel(dataModel) {}
    void setPlayerOptions(const Options& options, const void* requester) override;
    void setPlayerOption(const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& value,
                         const void* requester) override;
    void removePlayerOptions(const std::vector<lum::base::CStringUtf8>& keys, const void* requester) override;
    void logout(const void* requester) override;

private:
    cdm::CClientDataModel& m_dataModel;
};

} // namespace Poker::cc
