/*
 * Holds the jackpot rules that do not depend on the back end: the types, their amounts and text
 * ids, the choice of skin and strings, and the filling of the panel's controls.
 * loadJackpotControls gives the controls their windows, then updateJackpot writes the amount,
 * again at each lobby state update. Window, texts and session come from the derived class through
 * virtual methods.
 */
#include "forms/lobbypanels/ijackpotinfopanel.h"

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/lobbypanels/cjackpotinfopanelimpl.h"
#include "forms/lobbypanels/ilobbypanelsmodel.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "lum/base/conversions.h"
#include "utils/pokerformatter.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

// The type is the index into the table, so the order here must match the type numbers. A type
// outside 0 to 5 gives an empty suffix.
CStringUtf8 jackpotTypeSuffix(int type)
{
    static const char* const suffixes[] = {".badbeat", ".montecarloboard", ".smart",
                                           ".winup",   ".jacktwin",        ".topspins"};
    return type >= 0 && type < 6 ? CStringUtf8(suffixes[type]) : CStringUtf8();
}

// The order is the order of the carousel. The list must not become empty, as the carousel takes
// its last element to find a starting point.
const std::vector<int>& allJackpotTypes()
{
    static const std::vector<int> types{0, 1, 2, 3, 4, 5};
    return types;
}

// A missing or unready model gives 0, just like an empty jackpot, so callers that must tell the
// two apart check the model themselves, as updateJackpot does.
int64_t jackpotAmount(int type, const ILobbyPanelsModel* model)
{
    if (model == nullptr || !model->isReady())
        return 0;
    const cdm::CLobbyStateInfo state = model->lobbyState();
    switch (type)
    {
    case 0:
        return state.badBeatJackpot;
    case 1:
        return state.monteCarloBoardJackpot;
    case 2:
        return state.smartJackpot;
    case 3:
        return state.reserved;
    // Types 4 and 5 end up here as well, so the carousel does not count them as having money.
    default:
        return 0;
    }
}

// Key 0 stands for the client's own skin, and a key for which no manager is found falls back to it
// too. The rule must stay the same as in jackpotStrings, or a panel would mix one skin's layout
// with another's texts.
gui::CResLoader& jackpotResLoader(int tableSkinKey)
{
    if (tableSkinKey != 0)
        if (gui::CTableSkinsManager* manager =
                gui::CClientTableSkinsManager::instance().getManager(static_cast<uint32_t>(tableSkinKey)))
            return manager->m_resLoader;
    return clientResLoader();
}

CLocalizedStringBundle& jackpotStrings(int tableSkinKey)
{
    if (tableSkinKey != 0)
        if (gui::CTableSkinsManager* manager =
                gui::CClientTableSkinsManager::instance().getManager(static_cast<uint32_t>(tableSkinKey)))
            return manager->m_strings;
    return clientStrings();
}

// The caller receives a new object and owns it; an unknown subsystem gives null.
IJackPotInfoPanel* IJackPotInfoPanel::createInstance(int subsystem, cdm::IClientSessionState* dataModel,
                                                     cc::CNotificationPump* pump, int type, int tableSkinKey,
                                                     const CStringUtf8& skinPath)
{
    if (subsystem == 0)
        return new CJackPotInfoPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, type, tableSkinKey,
                                                                 skinPath);
    if (subsystem == 1)
        return new CJackPotInfoPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, type, tableSkinKey,
                                                                skinPath);
    return nullptr;
}

IJackPotInfoPanel::IJackPotInfoPanel(int type, int tableSkinKey, const CStringUtf8& skinPath)
    : m_type(type), m_tableSkinKey(tableSkinKey), m_skinPath(skinPath)
{
}

IJackPotInfoPanel::~IJackPotInfoPanel() = default;

CStringUtf8 IJackPotInfoPanel::jackpotSkinPath() const
{
    return m_skinPath.empty() ? CStringUtf8("/jackpotinfopanel") : m_skinPath;
}

// The node is looked up by its full path, but the result is relative to the panel's skin path.
CStringUtf8 IJackPotInfoPanel::jackpotCaptionControlPath(gui::CResLoader& loader) const
{
    return loader.hasNode(jackpotSkinPath() + "/st_jackpot_caption") ? CStringUtf8("/st_jackpot_caption")
                                                                     : CStringUtf8("/st-caption");
}

// Puts the type's suffix in place of %1: for type 2, "dlg.jackpot-info-panel%1.st-info-notes"
// becomes "dlg.jackpot-info-panel.smart.st-info-notes".
CStringUtf8 IJackPotInfoPanel::suffixed(const char* id) const
{
    return lum::base::formatPlaceholders(CStringUtf8(id), jackpotTypeSuffix(m_type));
}

CStringUtf8 IJackPotInfoPanel::jackpotCaptionText() const
{
    return jackpotText(suffixed("dlg.jackpot-info-panel%1.st-jackpot-caption"));
}

void IJackPotInfoPanel::loadJackpotControls(gui::CResLoader& loader)
{
    gui::IPokerDialog& dialog = jackpotDialog();
    scl::IWindow* parent = dialog.dialogWindow();
    const CStringUtf8 path = jackpotSkinPath();
    // Loaded without text, as updateJackpot fills in the amount.
    loader.loadStatic(parent, -1, path + "/st_jackpot", 0, CStringUtf8(), *m_jackpotValue);
    // Notes and link are optional. When a newly loaded skin lacks one, the window left from the
    // earlier skin is destroyed so that it does not linger.
    if (loader.hasNode(path + "/st_info"))
        loader.loadStatic(parent, -1, path + "/st_info", 0,
                          jackpotText(suffixed("dlg.jackpot-info-panel%1.st-info-notes")), *m_infoNotes);
    else if (scl::WIN(m_infoNotes.get())->isWindow())
        scl::WIN(m_infoNotes.get())->destroyWindow();
    if (loader.hasNode(path + "/lnk_details"))
        loader.loadHyperLink(parent, kDetailsLinkId, path + "/lnk_details", 0,
                             jackpotText(suffixed("dlg.jackpot-info-panel%1.lnk-details")), *m_detailsLink);
    else if (scl::WIN(m_detailsLink.get())->isWindow())
        scl::WIN(m_detailsLink.get())->destroyWindow();
}

void IJackPotInfoPanel::updateJackpot()
{
    scl::IWindow* value = scl::WIN(m_jackpotValue.get());
    // A notification may come before the skin is loaded; there is nothing to write to yet.
    if (!value->isWindow())
        return;
    const ILobbyPanelsModel* model = lobbyPanelsModel(jackpotSession());
    // While the amount is unknown the field is blank, as a formatted zero would read as an empty
    // jackpot.
    if (model == nullptr || !model->isReady())
    {
        value->setText(CStringUtf8());
        return;
    }
    const CStringUtf8 money =
        utils::formatFunds(jackpotAmount(m_type, model), model->jackpotMoneyType(), true, true);
    const CStringUtf8 id = suffixed("dlg.jackpot-info-panel%1.st-jackpot-val");
    // A type may have a text of its own around the amount, with the money as its placeholder;
    // without one the bare amount is shown.
    value->setText(hasJackpotText(id) ? lum::base::formatPlaceholders(jackpotText(id), money) : money);
}

// A lobby update rewrites the amount. Losing the lobby connection blanks it, since it can no
// longer be kept current; a disconnect with another tag leaves it standing.
void IJackPotInfoPanel::handleJackpotNotification(const cdm::CNotification* notification)
{
    if (notification == nullptr)
        return;
    if (notification->kind() == cdm::CNotification::ntLobbyStateUpdated)
        updateJackpot();
    else if (notification->kind() == cdm::CNotification::ntDisconnected && notification->getTag() == "lobby")
        if (scl::WIN(m_jackpotValue.get())->isWindow())
            scl::WIN(m_jackpotValue.get())->setText(CStringUtf8());
}

} // namespace Poker::forms
