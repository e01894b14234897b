#pragma once
// One of the room's jackpots: its caption, its amount (kept current from the lobby figures,
// emptied while the lobby connection is down), a note and a details link. Loads from the client
// skin or from a table skin, so the lobby and the table windows share it. GUI thread only.

#include "lum/base/cstringutf8.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/istatic.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker::cdm
{
class IClientSessionState;
class CNotification;
} // namespace Poker::cdm
namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::gui
{
class CResLoader;
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui

namespace Poker
{
class CLocalizedStringBundle;
} // namespace Poker

namespace Poker::forms
{

class ILobbyPanelsModel;

// ".badbeat", ".montecarloboard", ".smart", ".winup", ".jacktwin", ".topspins" for 0..5, else "".
lum::base::CStringUtf8 jackpotTypeSuffix(int type);
// 0, 1, 2, 3, 4, 5: the ring the carousel walks.
const std::vector<int>& allJackpotTypes();
// The amount of the type in minor units; 0 while the model is not ready or for a type
// without an amount.
int64_t jackpotAmount(int type, const ILobbyPanelsModel* model);

class IJackPotInfoPanel : public scl::IButtonEvents, public scl::IHyperLinkEvents
{
public:
    static constexpr int kDetailsLinkId = 10002;

    // 0 the widgets instance, 1 the Quick instance, else null.
    static IJackPotInfoPanel* createInstance(int subsystem, cdm::IClientSessionState* dataModel,
                                             cc::CNotificationPump* pump, int type, int tableSkinKey,
                                             const lum::base::CStringUtf8& skinPath);

    void buttonClicked(scl::IButton*) override {}
    ~IJackPotInfoPanel() override;

    void updateJackpot();

    int m_type = 0;
    // 0: the client skin; else the key of the table skin manager.
    int m_tableSkinKey = 0;
    lum::base::CStringUtf8 m_skinPath;
    std::unique_ptr<scl::IStatic> m_jackpotValue;
    std::unique_ptr<scl::IStatic> m_infoNotes;
    std::unique_ptr<scl::IButton> m_button;
    std::unique_ptr<scl::IHyperLink> m_detailsLink;

    virtual gui::IPokerPanel* jackpotPanel() = 0;

protected:
    IJackPotInfoPanel(int type, int tableSkinKey, const lum::base::CStringUtf8& skinPath);

    virtual gui::IPokerDialog& jackpotDialog() = 0;
    // The panel's texts: its strings, else the process-wide table.
    virtual lum::base::CStringUtf8 jackpotText(const lum::base::CStringUtf8& id) const = 0;
    virtual bool hasJackpotText(const lum::base::CStringUtf8& id) const = 0;
    virtual cdm::IClientSessionState* jackpotSession() const = 0;

    lum::base::CStringUtf8 jackpotSkinPath() const;
    lum::base::CStringUtf8 jackpotCaptionControlPath(gui::CResLoader& loader) const;
    lum::base::CStringUtf8 jackpotCaptionText() const;
    void loadJackpotControls(gui::CResLoader& loader);
    // True when the notification was one of the panel's.
    void handleJackpotNotification(const cdm::CNotification* notification);
    lum::base::CStringUtf8 suffixed(const char* id) const;
};

// The resource loader and the strings of a table skin manager (key != 0) or of the client skin.
gui::CResLoader& jackpotResLoader(int tableSkinKey);
CLocalizedStringBundle& jackpotStrings(int tableSkinKey);

} // namespace Poker::forms
