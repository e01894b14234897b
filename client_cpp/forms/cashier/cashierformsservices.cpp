/*
 * Answers the cashier forms' questions and opens the cashier's windows. Forms reach both through
 * cashierFormsServices() and cashierDialogs(), which return an installed replacement if there is
 * one and the program's own object otherwise. The default services pass each call to the running
 * application manager or its data model and look these up anew every time, so they work before a
 * manager exists by giving neutral answers or doing nothing. The default dialogs take their
 * session and pump from cashierFormsServices(), so replacing the services changes what those
 * dialogs are built with too.
 */
#include "forms/cashier/cashierformsservices.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/config/cminiconfig.h"
#include "cdm/stores/ccurrencies.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/net/cnetworkclient.h"
#include "clientcore/web/cappweburls.h"
#include "forms/formskin.h"
#include "utils/widgetutils.h"

#include <QFileDialog>

#include "clientcore/net/cnetworkrequest.h"
#include "config/valueconverters.h"
#include "forms/cashier/cfinancialhistorydialog.h"
#include "forms/cashier/ctransferrealmoneyconfirmationdialog.h"
#include "forms/cashier/ctransferrealmoneydialog.h"
#include "forms/cashier/cvipstatusdialog.h"
#include "forms/formsappservices.h"
#include "forms/support/cverificationdialog.h"
#include "forms/web/cashierwebdialogs.h"
#include "gui/ui/ipokerdialog.h"
#include "lum/base/datetime.h"
#include "lum/logging/clogger.h"
#include "scl/ui/iform.h"
#include <set>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_cashierLogger("Cashier");

// Null means the program's own object answers. These pointers don't own what they point to.
ICashierFormsServices* s_cashierServices = nullptr;
ICashierDialogs* s_cashierDialogs = nullptr;

// The running application manager's answers; "nothing" without one.
class CAppManagerCashierServices : public ICashierFormsServices
{
public:
    cdm::IClientSessionState* session() override { return managerDataModel(); }
    cc::CNotificationPump* pump() override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        return manager ? manager->notificationPump() : nullptr;
    }
    bool isPlayerVerified() override
    {
        // With no data model the player counts as unverified, while
        // transferOnlyForVerifiedPlayer() below answers true; together they give the stricter
        // result until the real data is there.
        cdm::CClientDataModel* model = managerDataModel();
        return model && model->account().info().verified;
    }
    bool transferOnlyForVerifiedPlayer() override
    {
        cdm::CClientDataModel* model = managerDataModel();
        return !model || model->miniConfig().p2pMoneyTransferOnlyForVerifiedPlayer();
    }
    int64_t balance(int32_t moneyType) override
    {
        // Zero can mean an empty balance as well as no data model; the caller can't tell them
        // apart from this value.
        cdm::CClientDataModel* model = managerDataModel();
        return model ? model->account().money(moneyType) : 0;
    }
    CStringUtf8 ownNick() override
    {
        cdm::CClientDataModel* model = managerDataModel();
        return model ? model->account().info().nickName : CStringUtf8();
    }
    CTransferFee transferFee() override
    {
        // Without a data model the fee keeps the defaults of its type.
        CTransferFee fee;
        if (cdm::CClientDataModel* model = managerDataModel())
        {
            const CMiniConfig& config = model->miniConfig();
            fee.enabled = config.p2pTransferFeeEnabled();
            fee.part = config.p2pTransferFeePart();
            fee.maxFunds = config.p2pTransferFeeMaxFunds();
        }
        return fee;
    }
    bool recipientBalanceChangesImmediately() override
    {
        cdm::CClientDataModel* model = managerDataModel();
        return model && model->miniConfig().p2pMoneyTranferRecipientBalanceChangeImmediately();
    }
    void requestPlayersByPartOfNick(const CStringUtf8& pattern, const void* requester) override
    {
        // With no data model the request is dropped, and the requester gets no error from here.
        // The transfer, balance and transaction requests below behave the same way.
        if (cdm::CClientDataModel* model = managerDataModel())
            model->requestPlayersByPartOfNick(pattern, requester);
    }
    void requestMoneyTransferToPlayer(int64_t amount, const CStringUtf8& nick, int32_t moneyType,
                                      const CStringUtf8& notes, const void* requester) override
    {
        if (cdm::CClientDataModel* model = managerDataModel())
            model->requestMoneyTransferToPlayer(amount, nick, moneyType, notes, requester);
    }
    void requestBalance(const void* requester) override
    {
        if (cdm::CClientDataModel* model = managerDataModel())
            model->requestBalance(requester);
    }
    const cc::CNetworkRequest* startHttpGet(const CStringUtf8& url,
                                            cc::INetworkClientEvents* listener) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        cc::CNetworkClient* client = manager ? manager->getNetworkClient() : nullptr;
        // Null tells the caller that nothing was started, so no event for this address will reach
        // the listener.
        if (!client)
            return nullptr;
        auto* request = new cc::CNetworkRequest(cc::CNetworkRequest::Get, url);
        client->executeRequest(request, listener, false);
        return request;
    }
    void cancelHttpRequests(cc::INetworkClientEvents* listener) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        // Cancelling goes by listener, not by the request that startHttpGet() returned, so a form
        // that shares its listener with another would cancel for both.
        if (cc::CNetworkClient* client = manager ? manager->getNetworkClient() : nullptr)
            client->cancelRequests(listener);
    }
    std::vector<CVipLevel> vipLevels() override
    {
        // The levels keep the order of the configured rate table; the list is empty without a data
        // model.
        std::vector<CVipLevel> levels;
        if (cdm::CClientDataModel* model = managerDataModel())
            for (const CMiniConfig::RateItem& item : model->miniConfig().rateTable())
                levels.push_back({item.level, item.amountFrom, item.name});
        return levels;
    }
    int32_t vipStatus() override
    {
        cdm::CClientDataModel* model = managerDataModel();
        return model ? model->account().vipStatus() : 0;
    }
    CStringUtf8 playerLevelName() override
    {
        cdm::CClientDataModel* model = managerDataModel();
        if (model == nullptr)
            return CStringUtf8();
        // The local copy must live until the return, because the iterator found below points into
        // it.
        const auto levels = model->playerLevels();
        const auto level = levels.find(static_cast<uint32_t>(model->account().info().playerLevel));
        // A level number that the table doesn't hold gives an empty name, not an error.
        return level == levels.end() ? CStringUtf8() : shownLevelName(level->second.m_name);
    }
    CStringUtf8 playerRateText(const CStringUtf8& name) override
    {
        const Poker::CValueTextConverter& converter = Poker::playerRateConverter();
        // A name the converter doesn't know is shown as it stands.
        return converter.hasKey(name) ? converter.findByKey(name).text : name;
    }
    CStringUtf8 utcNow() override { return lum::base::utcNowAsString(); }
    bool isLoggedIn() override
    {
        cdm::CClientDataModel* model = managerDataModel();
        return model && model->isAuthorized();
    }
    int32_t accountMoneyType() override
    {
        cdm::CClientDataModel* model = managerDataModel();
        // A currency of 0 stands for none chosen. A missing model also gives 0 here, which is what
        // keeps the next line from using a null model.
        const uint32_t currency = model ? model->account().info().preferedCurrencyId : 0;
        return currency != 0 ? model->currencies().getMoneyType(currency) : 0;
    }
    std::vector<int32_t> moneyTypes() override
    {
        cdm::CClientDataModel* model = managerDataModel();
        if (!model)
            return {};
        // The set makes the result ascending and free of duplicates: types 3, 1 and 3 come out as
        // 1, 3.
        const std::set<int32_t> types = model->currencies().moneyTypes();
        return std::vector<int32_t>(types.begin(), types.end());
    }
    void requestTransactions(const std::vector<int32_t>& types, const CStringUtf8& fromStamp,
                             const CStringUtf8& toStamp, const void* requester) override
    {
        if (cdm::CClientDataModel* model = managerDataModel())
            model->requestTransactions(types, fromStamp, toStamp, requester);
    }
    CStringUtf8 saveFileName(QWidget* parent, const CStringUtf8& startPath, const CStringUtf8& filter,
                             const utils::CSaveFileTexts& texts) override
    {
        // Paths and filters cross into Qt and back as UTF-8, so names outside the local code page
        // survive. An empty choice comes back as an empty string.
        const QString chosen = utils::askSaveFileName(parent, texts, QString::fromUtf8(startPath.c_str()),
                                                      QString::fromUtf8(filter.c_str()));
        const QByteArray bytes = chosen.toUtf8();
        return CStringUtf8(bytes.constData(), size_t(bytes.size()));
    }
    CStringUtf8 documentsFolder() override
    {
        CStringUtf8 folder;
        // The folder is used only when the helper reports success; otherwise the answer is empty,
        // whatever the helper wrote into it.
        return utils::documentsFolder(folder) ? folder : CStringUtf8();
    }
    void openEndpointPage(const CStringUtf8& key,
                          const std::vector<std::pair<CStringUtf8, CStringUtf8>>& params) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        cdm::CClientDataModel* model = managerDataModel();
        // The manager opens the page and the model's configuration turns the key into its address,
        // so both are needed; without either the call does nothing.
        if (manager && model)
            manager->webPages().openWebPageWithParams(model->miniConfig().getEndpointUrl(key), params);
    }
};

// The program's own forms.
class CProgramCashierDialogs : public ICashierDialogs
{
public:
    // Opens one of the web windows over the owner. The dialog is made with new because it is not
    // tied to this call's scope, unlike the local dialogs of runModal().
    void openWebWindow(EWebWindow kind, const CStringUtf8& url, gui::IPokerDialog& owner) override
    {
        ICashierFormsServices& services = cashierFormsServices();
        // Stays null for a kind that the switch doesn't list, and then nothing opens.
        CWidgetBanneredDialog* dialog = nullptr;
        switch (kind)
        {
        case depositWindow:
            dialog = new CBuyRealMoneyWebDialog(services.session(), services.pump(), url);
            break;
        case cashOutWindow:
            dialog = new COutRealMoneyWebDialog(services.session(), services.pump(), url);
            break;
        case storeWindow:
            dialog = plainWindow("/store", url);
            break;
        case bonusesWindow:
            dialog = plainWindow("/bonuses", url);
            break;
        case withdrawalRequestsWindow:
            dialog = plainWindow("/withdrawal-requests", url);
            break;
        }
        if (!dialog)
            return;
        dialog->createTopLevelForm(owner.dialogForm());
        // Creating the form can leave no window, in which case there is nothing to show.
        if (dialog->isWindow())
            dialog->showWindowModal();
    }

    // Runs one dialog to its end over the owner. Each dialog is a local of its case, so it is
    // destroyed as soon as doModal() returns, and its result is dropped; runTransferConfirmation()
    // is the call for a caller who needs the answer.
    void runModal(EModalDialog kind, gui::IPokerDialog& owner) override
    {
        ICashierFormsServices& services = cashierFormsServices();
        scl::IForm* form = owner.dialogForm();
        switch (kind)
        {
        case verificationDialog:
        {
            CVerificationDialog dialog(services.session(), services.pump());
            // This dialog lives on the stack, so it must not delete itself on closing. The flag
            // has to be down before doModal() starts.
            dialog.m_deleteOnClose = false;
            dialog.doModal(form);
            return;
        }
        case transferDialog:
        {
            CTransferRealMoneyDialog dialog(services.session(), services.pump());
            dialog.doModal(form);
            return;
        }
        case vipStatusDialog:
        {
            CVipStatusDialog dialog(services.session(), services.pump());
            dialog.doModal(form);
            return;
        }
        case financialHistoryDialog:
        {
            CFinancialHistoryDialog dialog(services.session(), services.pump());
            dialog.doModal(form);
            return;
        }
        case tournamentTicketsDialog:
            // Calling an empty std::function throws, so the slot is tested first; with nothing
            // installed the click leaves only a line in the log.
            if (cashierTicketsSlot())
                cashierTicketsSlot()(owner);
            else
                LUM_LOG_INFO(s_cashierLogger, "No tournament tickets dialog to open from the cashier");
            return;
        }
    }

    // Returns the modal result unchanged. The transfer itself isn't sent here; the caller decides
    // on it from this value.
    int runTransferConfirmation(gui::IPokerDialog& owner, const CPlayerInfoLight& recipient, int64_t amount,
                                const CStringUtf8& notes) override
    {
        ICashierFormsServices& services = cashierFormsServices();
        CTransferRealMoneyConfirmationDialog dialog(services.session(), services.pump(), recipient, amount,
                                                    notes);
        return dialog.doModal(owner.dialogForm());
    }

private:
    // For pages that differ only in skin path and address. The new dialog passes to the caller.
    static CWidgetBanneredDialog* plainWindow(const char* skinPath, const CStringUtf8& url)
    {
        ICashierFormsServices& services = cashierFormsServices();
        return new CPageWebDialog(services.session(), services.pump(), skinPath, url);
    }
};

} // namespace

// Null brings the default back. The installed object must outlive its use here: the installer
// keeps it alive and takes it out before destroying it.
void setCashierFormsServices(ICashierFormsServices* services)
{
    s_cashierServices = services;
}

// Ask again for each use instead of keeping the reference, since a later setCashierFormsServices()
// doesn't change a reference already handed out.
ICashierFormsServices& cashierFormsServices()
{
    if (s_cashierServices)
        return *s_cashierServices;
    // Built on the first call that finds nothing installed, then kept until the program ends.
    static CAppManagerCashierServices managerServices;
    return managerServices;
}

// Ownership and null work as in setCashierFormsServices().
void setCashierDialogs(ICashierDialogs* dialogs)
{
    s_cashierDialogs = dialogs;
}

ICashierDialogs& cashierDialogs()
{
    if (s_cashierDialogs)
        return *s_cashierDialogs;
    static CProgramCashierDialogs programDialogs;
    return programDialogs;
}

// Returned by reference so that the code that has a tickets dialog can assign its opener;
// runModal() calls whatever is in it at that moment. It starts empty.
std::function<void(gui::IPokerDialog& owner)>& cashierTicketsSlot()
{
    static std::function<void(gui::IPokerDialog&)> slot;
    return slot;
}

} // namespace Poker::forms
