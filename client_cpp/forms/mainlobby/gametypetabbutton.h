#pragma once

#include "forms/mainlobby/gametypelistview.h"
#include "lum/base/cstringutf8.h"

#include <vector>

namespace Poker::scl
{
class IButton;
}

namespace Poker::forms
{

// One game-type tab of the tiled lobby: its button, caption id, the list it shows, the layout groups
// shown with it and, for tabs in bars, the menu tab that opens the bar.
struct GameTypeTabButton
{
    GameTypeTabButton() = default;
    // A tab showing a list; the group is kept only when one was registered (non-zero).
    GameTypeTabButton(scl::IButton* tabButton, const lum::base::CStringUtf8& textId, int32_t listKind,
                      int32_t gameCode, long listLayoutGroup)
        : button(tabButton), textId(textId), listView(listKind, gameCode)
    {
        if (listLayoutGroup != 0)
            layoutGroups.push_back(listLayoutGroup);
    }
    // A menu tab: pressing it pushes the first tab of its bar.
    GameTypeTabButton(scl::IButton* tabButton, const lum::base::CStringUtf8& textId, scl::IButton* toPush,
                      scl::IButton* root)
        : button(tabButton), textId(textId), buttonToPush(toPush), rootButton(root)
    {
    }

    scl::IButton* button = nullptr;
    lum::base::CStringUtf8 textId;
    GameTypeListView listView;
    std::vector<long> layoutGroups;
    scl::IButton* buttonToPush = nullptr;
    scl::IButton* rootButton = nullptr;
    GameTypeTabButton* parentTab = nullptr;
};

} // namespace Poker::forms
