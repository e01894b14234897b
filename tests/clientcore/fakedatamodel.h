#pragma once

#include "clientcore/notify/cnotificationpump.h"

#include "cdm/cexternalworkerslot.h"
#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"
#include "cdm/iexternalworker.h"

#include "catalogue/catalogue.h"
#include "records/table/ctableevent.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/base/datetime.h"
#include "lum/logging/cloggingmanager.h"

#include "../support/supportclock.h"

#include <QCoreApplication>
#include <QObject>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Poker::cc::test
{

// The shared test clock: moves only when told to.
using CFakeClock = Poker::testsupport::CSupportClock;

// The data model as the pump and the sinks see it: a notification queue, an
// external-worker slot that a thread may cycle, and a settable session state.
class CFakeDataModel : public cdm::INotificationSource, public cdm::IClientSessionState
{
public:
    ~CFakeDataModel() override { stopCycling(); }

    cdm::CNotificationQueue& notificationQueue() override { return queue; }
    void setExternalWorker(cdm::IExternalWorker* worker) override { slot.set(worker); }
    void removeExternalWorker(cdm::IExternalWorker* worker) override { slot.remove(worker); }
    void wakeUp() override { ++wakeUps; }

    bool hasPendingRequests(int) override { return pending; }
    bool markAuthorizationRequired() override
    {
        const bool wasClear = !authorizationFlag;
        authorizationFlag = true;
        return wasClear;
    }
    bool isAuthorized() override { return authorized; }
    lum::base::CStringUtf8 loggedInNick() override { return nick; }

    // Runs the installed worker over and over on a thread of its own.
    void startCycling()
    {
        m_cycling = true;
        m_thread = std::thread(
            [this]
            {
                while (m_cycling)
                {
                    slot.runCycle();
                    ++cycles;
                    std::this_thread::yield();
                }
            });
    }
    void stopCycling()
    {
        m_cycling = false;
        if (m_thread.joinable())
            m_thread.join();
    }

    void push(int kind, uint32_t objectId = 0)
    {
        auto n = std::make_unique<cdm::CNotification>(kind);
        n->setObjectId(objectId);
        queue.push(std::move(n));
    }

    cdm::CNotificationQueue queue;
    cdm::CExternalWorkerSlot slot;
    // Calls of wakeUp(): the thread's wait for work ended.
    std::atomic<int> wakeUps{0};
    std::atomic<long> cycles{0};
    bool pending = false;
    bool authorizationFlag = false;
    bool authorized = false;
    lum::base::CStringUtf8 nick;

private:
    std::atomic<bool> m_cycling{false};
    std::thread m_thread;
};

// Builds messages of the catalogue.
class CMessages
{
public:
    CMessages() { Poker::catalogue::registerCatalogue(m_protocol); }

    std::unique_ptr<Poker::CMessage> make(int typeId) { return m_protocol.createMessage(nullptr, typeId); }

    std::unique_ptr<cdm::CNotification> tableEvent(uint32_t tableId, uint64_t entry, bool fastFold,
                                                   uint32_t objectId)
    {
        auto message = make(26);
        Poker::CTableEvent event;
        event.m_tableId = tableId;
        event.m_playerEntryIdx = entry;
        message->set("event", event);
        auto n = std::make_unique<cdm::CNotification>(cdm::CNotification::ntMessage);
        n->setObjectId(objectId);
        if (fastFold)
            n->setParamAsInt("isFastFoldTable", 1);
        n->setMessage(std::move(message));
        return n;
    }

    // A response to a request of the type, answered with a "Result".
    std::unique_ptr<cdm::CNotification> response(const void* requester, int requestType, int code,
                                                 const char* text, const char* tag)
    {
        auto reply = make(1);
        reply->set("srcMsgId", 7u);
        reply->set("resultCode", code);
        reply->set("text", text);
        auto n = std::make_unique<cdm::CNotification>(cdm::CNotification::ntResponse);
        n->setTag(tag);
        n->setRequester(requester);
        n->setMessage(std::move(reply));
        n->setSecondMessage(make(requestType));
        return n;
    }

private:
    CProtocol m_protocol;
};

// A queued sink that takes what the pump posts and keeps the object ids, in order.
class CRecordingSink : public QObject
{
    Q_OBJECT

public:
    explicit CRecordingSink(CNotificationPump& pump) : m_pump(pump) {}

    std::vector<uint32_t> ids;
    std::vector<CNotificationPtr> kept;
    bool keep = false;
    int calls = 0;

public slots:
    void handleCdmNotification()
    {
        ++calls;
        CNotificationPtr n = m_pump.popNotification(this);
        if (!n)
            return;
        ids.push_back(n->getObjectId());
        if (keep)
            kept.push_back(n);
    }

private:
    CNotificationPump& m_pump;
};

inline void processEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Log text written since the last call (records reach the start-up buffer while
// logging is not configured).
inline std::string takeLog()
{
    auto& buffer = lum::base::logging::CLoggingManager::instance().startupBuffer();
    std::string text = buffer.text().toStdString();
    buffer.clear();
    return text;
}

} // namespace Poker::cc::test
