#pragma once

namespace Poker::cdm
{
class INotificationQueue;
}

namespace Poker::gui
{

class CResLoader;

// The player's choice from the screen-shape menu (classes 1-9; others do nothing): the
// class goes to the given loader and to the loader of every table skins manager (the
// Chinese-poker ones too when they have skins of their own), then two skin-changed
// notifications tagged "screen_aspect_ratio_changed" (for the client and for the tables)
// make the open dialogs lay themselves out again.
void chooseScreenAspectRatioClass(int kind, CResLoader& loader, cdm::INotificationQueue& queue,
                                  bool chineseTableSkins);

} // namespace Poker::gui
