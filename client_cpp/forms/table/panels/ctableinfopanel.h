#pragma once
// The table's information list: name, game, pot limit, rake (a click opens the room's rake page),
// buy-in range, stakes and run it twice, or point cost and point limit at a Chinese-poker table.

#include "forms/table/panels/ctablerowspanel.h"

namespace Poker::forms
{

class CTableInfoPanel : public CTableRowsPanel
{
public:
    explicit CTableInfoPanel(CTableDialogCommon* tableDialog);

    lum::base::CStringUtf8 captionText() const override;

protected:
    void initItemHandlers() override;

private:
    void openRakePage();
};

// The game-type codes whose stakes count in unit costs (the Chinese-poker family).
bool isUnitCostGame(int32_t gameType);

} // namespace Poker::forms
