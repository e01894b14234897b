#include "forms/loader/iloaderworker.h"

#include "clientcore/updates/cloadthread.h"

namespace Poker::forms
{

namespace
{

class CContentUpdater : public ILoaderWorker
{
public:
    CContentUpdater(cc::IUpdateProgressNotifier* notifier, cc::CNetworkClient* client)
        : m_thread(notifier, client)
    {
    }
    void run() override { m_thread.run(); }
    void setServerUrls(const lum::base::CStringUtf8& baseUrl, const lum::base::CStringUtf8& checkUrl) override
    {
        m_thread.setServerUrls(baseUrl, checkUrl);
    }
    void cancel() override { m_thread.cancel(); }
    bool isRunning() const override { return m_thread.isRunning(); }
    bool selfUpdateStarted() const override { return m_thread.selfUpdateStarted(); }

private:
    cc::CLoadThread m_thread;
};

} // namespace

std::unique_ptr<ILoaderWorker> makeContentUpdater(cc::IUpdateProgressNotifier* notifier,
                                                  cc::CNetworkClient* client)
{
    return std::make_unique<CContentUpdater>(notifier, client);
}

} // namespace Poker::forms
