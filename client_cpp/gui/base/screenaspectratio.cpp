/*
 * Hands a screen-shape class to the loaders first and queues the skin-changed notifications last,
 * so a dialog that reacts to one finds the new class already set.
 */
#include "gui/base/screenaspectratio.h"

#include "cdm/inotificationqueue.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagermaps.h"

namespace Poker::gui
{

void chooseScreenAspectRatioClass(int kind, CResLoader& loader, cdm::INotificationQueue& queue,
                                  bool chineseTableSkins)
{
    // Tested before anything changes: 0 or 10 leaves the loaders as they are and queues nothing.
    if (kind < 1 || kind > 9)
        return;
    loader.setAspectRatioClass(kind);
    for (CTableSkinsManager* manager : CClientTableSkinsManager::instance().managers())
        manager->m_resLoader.setAspectRatioClass(kind);
    if (chineseTableSkins)
    {
        for (CTableSkinsManager* manager : CClientTableSkinsManager::chineseInstance().managers())
            manager->m_resLoader.setAspectRatioClass(kind);
    }
    for (int which : {0, 2})
    {
        // Built anew in each round because push() takes the notification over.
        auto notification = std::make_unique<cdm::CNotification>(cdm::CNotification::ntSkinChanged);
        notification->setObjectId(0);
        notification->setIntParam(which);
        notification->setTag("screen_aspect_ratio_changed");
        queue.push(std::move(notification));
    }
}

} // namespace Poker::gui
