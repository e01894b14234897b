#include "main/cprogramservices.h"

#include "clientcore/appmanager/cappaccountstatemodel.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/cappservices.h"
#include "clientcore/media/csoundprovider.h"
#include "forms/cashier/cashierformsservices.h"
#include "forms/cashier/ccashierhtmldialog.h"
#include "forms/lobbychat/ilobbydialogsservices.h"
#include "forms/lobbygames/spinandgotablepanels.h"
#include "forms/lobbypanels/lobbypanelsfactory.h"
#include "forms/messages/messageforms.h"
#include "forms/options/cskinselectionpanel.h"
#include "forms/playeraccount/iplayeraccountservices.h"
#include "forms/playersearch/cplayersearchdialog.h"
#include "forms/table/chat/tablechatpanels.h"
#include "forms/table/chinese/ctablechinesehandsresultspanel.h"
#include "forms/table/panels/tablesidepanels.h"
#include "forms/table/play/ctablestakecontrolspanel.h"
#include "forms/table/seat/seatcashopener.h"
#include "forms/table/window/ctablewindowfactory.h"
#include "forms/tournamentregistration/tournamentregistrationopeners.h"
#include "forms_mobile/imainmenupanel.h"
#include "gui/base/cressoundscheme.h"
#include "gui/base/cskinsmanagers.h"
#include "table/cforegroundqueue.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "utils/clobbyfilteradapter.h"
#include "utils/qtpokerutils.h"

#include "cdm/cclientdatamodel.h"

#include "lum/logging/clogger.h"

#include <QApplication>
#include <QColorDialog>

namespace Poker::main
{

namespace
{

lum::base::logging::CLogger s_servicesLogger("Main");

// The client skin's sound scheme, read by the application's sound provider after every load of
// the client skin.
gui::CResSoundScheme& clientSoundScheme()
{
    static gui::CResSoundScheme scheme(gui::CClientSkinsManager::instance().m_resLoader);
    return scheme;
}

void loadClientSounds()
{
    cc::CSoundProvider& sounds = cc::CSoundProvider::instance();
    sounds.setScheme(&clientSoundScheme());
    try
    {
        sounds.loadSoundScheme();
        sounds.rebuildCustomSounds();
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_servicesLogger,
                      lum::base::CStringUtf8("The client skin's sounds cannot be read: ") + e.what());
    }
}

} // namespace

void CDialogServices::reportScreenView(const lum::base::CStringUtf8& name)
{
    m_manager.trackScreenView(name);
}

void CDialogServices::setActiveFormTag(int tag)
{
    m_manager.setActiveFormTag(tag, true);
}

void CDialogServices::reloadSkinsAndResources()
{
    m_manager.onContentUpdated();
}

int CDialogServices::playerLevel() const
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    return model != nullptr ? model->account().info().playerLevel : 0;
}

void CProgramServices::install(cc::CAppManager& manager, bool skinnedMessageBoxes)
{
    scl::IForm::s_skinnedMessageBoxes = skinnedMessageBoxes;
    cc::CAppServices::install(manager);
    gui::CClientSkinsManager::setSkinLoadedHook(loadClientSounds);
    forms::registerTableChat(forms::tableWindowFactory());
    forms::registerTableSidePanels(forms::tableWindowFactory());
    forms::registerSpinAndGoTablePanels(forms::tableWindowFactory());
    forms::registerStakeControls(forms::tableWindowFactory());
    forms::registerChinesePanels(forms::tableWindowFactory());
    forms::registerSeatCash(forms::tableWindowFactory());
    forms::registerJackpotContainer(forms::tableWindowFactory());
    forms::tableWindowFactory().cashier = [](int page, const lum::base::CStringUtf8& nick)
    {
        if (forms::CCashierHTMLDialog* cashier = forms::CCashierHTMLDialog::openCashier(page, nick))
            cashier->bringToFront();
    };
    forms::registerMessageForms(forms::tableWindowFactory());
    // The cashier's tickets action runs the tickets dialog over it; the registration dialog's cashier
    // link opens the cashier on its deposit page.
    forms::cashierTicketsSlot() = [](gui::IPokerDialog& owner)
    { forms::runTicketsDialog(owner.dialogForm()); };
    // The lobby chat's search runs the player search over the chat; the account pages over a table
    // push the main menu's settings page.
    forms::setPlayerSearchOpener([](const lum::base::CStringUtf8& nick, gui::IPokerDialog& owner)
                                 { forms::CPlayerSearchDialog::run(owner.dialogForm(), nick); });
    forms::setSettingsPageFactory(
        [](const forms::CSettingsPageRequest& r) -> gui::IPokerPanel*
        {
            forms::IMainMenuPanel* menu = forms::IMainMenuPanel::create(
                r.subsystem, r.dataModel, r.pump, static_cast<forms::IMainMenuPanel::MenuPage>(r.page),
                r.options, r.skinPath);
            auto* panel = dynamic_cast<gui::IPokerPanel*>(menu);
            if (panel == nullptr)
            {
                delete menu;
                return nullptr;
            }
            menu->setStackController(r.stack);
            menu->setPanelsParent(r.viewArea != nullptr ? scl::WIN(r.viewArea) : nullptr);
            return panel;
        });
    // The settings page's table-looks row pushes the skin selection (table backgrounds).
    forms::setSkinSelectionPanelFactory(
        [](int, cdm::IClientSessionState* session, cc::CNotificationPump* pump, bool forTable,
           scl::CViewStackController* stack) -> gui::IPokerPanel*
        { return new forms::CSkinSelectionPanel(session, pump, forTable, false, stack); });
    forms::setCashierOpener(
        []
        {
            if (forms::CCashierHTMLDialog* cashier = forms::CCashierHTMLDialog::openCashier(2, {}))
                cashier->bringToFront();
        });
    // The game options reach the colour dialog's custom colours and the tool-tip style of the
    // application on every load (start-up and login).
    manager.m_loadGameOptions = [&manager]
    {
        cc::CAppGameOptions* options = manager.gameOptions();
        if (options == nullptr)
            return;
        options->m_setCustomColor = [](int slot, const QColor& color)
        { QColorDialog::setCustomColor(slot, color); };
        // "AutoOpenTable" decides whether a table brought forward also asks for attention.
        options->m_setForegroundQueueEnabled = [](bool enabled)
        { gui::CForegroundQueue::instance().setAutoOpenTable(enabled); };
        options->m_setStyleSheet = [](const QString& styleSheet)
        {
            if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
                application->setStyleSheet(styleSheet);
        };
        options->loadGameOptions();
    };
}

void CProgramServices::uninstall(cc::CAppManager& manager)
{
    gui::CClientSkinsManager::setSkinLoadedHook({});
    forms::tableWindowFactory().tableChat = nullptr;
    forms::unregisterTableSidePanels(forms::tableWindowFactory());
    forms::unregisterSpinAndGoTablePanels(forms::tableWindowFactory());
    forms::tableWindowFactory().stakeControls = nullptr;
    forms::tableWindowFactory().chineseHandsResults = nullptr;
    forms::tableWindowFactory().chineseCombinations = nullptr;
    forms::tableWindowFactory().seatCash = nullptr;
    forms::unregisterJackpotContainer(forms::tableWindowFactory());
    forms::tableWindowFactory().cashier = nullptr;
    forms::unregisterMessageForms(forms::tableWindowFactory());
    forms::cashierTicketsSlot() = nullptr;
    forms::setCashierOpener(nullptr);
    forms::setPlayerSearchOpener(nullptr);
    forms::setSettingsPageFactory(nullptr);
    cc::CSoundProvider::instance().setScheme(nullptr);
    manager.setServicesFactory({});
    manager.setWebServiceFactory({});
    manager.m_loadGameOptions = nullptr;
    if (cc::CAppGameOptions* options = manager.gameOptions())
    {
        options->m_setCustomColor = nullptr;
        options->m_setStyleSheet = nullptr;
        options->m_setForegroundQueueEnabled = nullptr;
    }
}

CProgramServices::CProgramServices(cc::CAppManager& manager)
    : m_manager(manager), m_filters(std::make_unique<utils::CLobbyFilterRegistration>(manager)),
      m_dialogServices(manager)
{
    if (cc::CAppAccountStateModel* account = manager.accountStateModel())
        account->m_pickShownName =
            [](const lum::base::CStringUtf8& nick, const lum::base::CStringUtf8& displayName)
        { return utils::pickTranslatedName(nick, displayName); };
    gui::IPokerDialog::setServices(&m_dialogServices);
}

CProgramServices::~CProgramServices()
{
    if (gui::IPokerDialog::services() == &m_dialogServices)
        gui::IPokerDialog::setServices(nullptr);
    if (cc::CAppAccountStateModel* account = m_manager.accountStateModel())
        account->m_pickShownName = nullptr;
}

} // namespace Poker::main
