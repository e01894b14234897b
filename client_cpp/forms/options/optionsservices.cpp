/*
 * Forwards what the options dialog asks to the application manager, its data model, the sound
 * provider or the settings store. The manager is looked up again on each request and not kept, so
 * the one static forwarding object can be used before a manager exists. Two pointers in this unit,
 * for the services and the colour picker, let a caller put its own object in front of the standard
 * one. The accessors read these pointers at each call, so an installed object has to stay alive
 * until another one or null replaces it.
 */
#include "forms/options/ioptionsservices.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "clientcore/appmanager/cappgameoptionsmodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/iappwindows.h"
#include "clientcore/media/csoundprovider.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/formsappservices.h"
#include "scl/ui/iform.h"

#include <QColorDialog>

#include <memory>

namespace Poker::forms
{

namespace
{

// The application manager's answers; without a running manager, logged out and nothing sent.
class CManagerOptionsServices : public IOptionsServices
{
public:
    cdm::IClientSessionState* session() override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m ? m->dataModel() : nullptr;
    }
    cc::CNotificationPump* pump() override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m ? m->notificationPump() : nullptr;
    }
    cc::CAppGameOptions* gameOptions() override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m ? m->gameOptions() : nullptr;
    }
    bool isLoggedIn() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model && model->isAuthorized();
    }
    uint32_t playerLevelFlags() override
    {
        cdm::CClientDataModel* model = dataModel();
        // The level is handed on as unsigned so that callers can test single bits; without a model
        // the result is 0 and no bit is set.
        return model ? static_cast<uint32_t>(model->account().info().playerLevel) : 0u;
    }
    cdm::CAccountInfo accountInfo() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model ? model->account().info() : cdm::CAccountInfo();
    }
    bool configDefault(const char* key) override
    {
        cdm::CClientDataModel* model = dataModel();
        // Without a model the answer is false and the key is not looked up.
        return model && cc::CAppGameOptionsModel::configFlag(model->miniConfig(), key);
    }
    void requestChangeNotificationDetails(const lum::base::CStringUtf8& language, bool infoNotifications,
                                          bool systemNotifications, const void* requester) override
    {
        if (cdm::CClientDataModel* model = dataModel())
            model->requestChangeNotificationDetails(language, infoNotifications, systemNotifications,
                                                    requester);
    }
    void postNotification(int kind, uint32_t objectId, int intParam) override
    {
        // The model is checked before the notification is built; the queue then takes ownership
        // through the move.
        cdm::CClientDataModel* model = dataModel();
        if (!model)
            return;
        auto notification = std::make_unique<cdm::CNotification>(kind);
        notification->setObjectId(objectId);
        notification->setIntParam(intParam);
        model->notificationQueue().push(std::move(notification));
    }
    // For table 5 the ids made from (false, 5, 0) and (true, 5, 0) are tried in that order, and
    // the first hit returns without touching the main window. When neither is found the call falls
    // through to the main window, as it does for table 0.
    void bringToFront(uint32_t tableId) override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        if (!m)
            return;
        // A table's window is registered under its id, with the entry for a multi-entry table.
        if (tableId != 0)
            for (const bool multiEntry : {false, true})
                if (m->tableDialogs().findPokerDialog(makeTableDialogId(multiEntry, tableId, 0), true))
                    return;
        // The cast gives null both when there is no main dialog and when the dialog is not a form,
        // so one test covers both.
        if (auto* form = dynamic_cast<scl::IForm*>(m->mainDialog()))
            form->bringToFront();
    }
    void loadSkins() override
    {
        if (cc::CAppManager* m = cc::CAppManager::instance())
            m->loadSkins();
    }
    // This and the two settings calls below do not go through the manager, so they take effect
    // without one as well.
    void resetSoundSettings() override { cc::CSoundProviderBase::resetSoundSettings(); }
    void removeSetting(const lum::base::CStringUtf8& key) override { cc::CAppSettings().remove(key); }
    void setBoolSetting(const lum::base::CStringUtf8& key, bool value) override
    {
        cc::CAppSettings().setBool(key, value);
    }

private:
    // Folds "no manager" and "no data model yet" into a single null, which the callers above test
    // once.
    static cdm::CClientDataModel* dataModel()
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m ? m->dataModel() : nullptr;
    }
};

class CStandardColorPicker : public IColorPicker
{
public:
    bool pickColor(const QColor& initial, QWidget* parent, QColor& chosen) override
    {
        const QColor color = QColorDialog::getColor(initial, parent, QString());
        // Qt returns an invalid colour when the dialog is cancelled; the caller's colour is then
        // left as it was.
        if (!color.isValid())
            return false;
        chosen = color;
        return true;
    }
};

// Null in either pointer selects the standard object. Neither is deleted here, because the
// installer keeps ownership.
IOptionsServices* s_optionsServices = nullptr;
IColorPicker* s_colorPicker = nullptr;

} // namespace

void setOptionsServices(IOptionsServices* services)
{
    s_optionsServices = services;
}

IOptionsServices& optionsServices()
{
    // Built once, at the first call, even if other services are installed by then. A caller that
    // keeps the returned reference does not follow a later change of services, so ask again for
    // each use.
    static CManagerOptionsServices manager;
    return s_optionsServices ? *s_optionsServices : manager;
}

void setColorPicker(IColorPicker* picker)
{
    s_colorPicker = picker;
}

IColorPicker& colorPicker()
{
    static CStandardColorPicker standard;
    return s_colorPicker ? *s_colorPicker : standard;
}

} // namespace Poker::forms
