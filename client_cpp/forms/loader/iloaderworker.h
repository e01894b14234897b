#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/system/cthread.h"

#include <functional>
#include <memory>

namespace Poker::cc
{
class CNetworkClient;
class IUpdateProgressNotifier;
} // namespace Poker::cc

namespace Poker::forms
{

// The updater the loader window drives on a thread of its own: the program's is the content
// updater (cc::CLoadThread); tests give a scripted one.
class ILoaderWorker : public lum::base::system::IRunnable
{
public:
    // The server's base folder and its check address (empty: no check).
    virtual void setServerUrls(const lum::base::CStringUtf8& baseUrl,
                               const lum::base::CStringUtf8& checkUrl) = 0;
    virtual void cancel() = 0;
    virtual bool isRunning() const = 0;
    // An application update was started: the relaunched program takes over.
    virtual bool selfUpdateStarted() const = 0;
};

using CLoaderWorkerFactory = std::function<std::unique_ptr<ILoaderWorker>(cc::IUpdateProgressNotifier*)>;

// The content updater over the HTTP client.
std::unique_ptr<ILoaderWorker> makeContentUpdater(cc::IUpdateProgressNotifier* notifier,
                                                  cc::CNetworkClient* client);

} // namespace Poker::forms
