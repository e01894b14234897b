/*
 * Runs the system settings page, which draws on the game options, the player's account and the
 * application settings. LoadSkin builds the controls and fills the currency list, and readValues
 * then ticks the boxes. Changes follow three paths: sound and the tooltip currency are stored as
 * they are chosen, animation is shared with other pages at once but stored by saveOptions, and the
 * two notification choices wait for saveOptions, which sends them as one request.
 */
#include "forms/options/csystemsettingspanel.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/options/coptionsdialog.h"
#include "forms/options/ioptionsservices.h"
#include "gui/base/cresloader.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

// The control objects are created here without windows, which LoadSkin adds later. The tooltip
// label gets no event receiver because nothing here reacts to it.
CSystemSettingsPanel::CSystemSettingsPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                           const CStringUtf8& skinPath)
    : COptionsDialogPage(session, pump, skinPath),
      m_currencies{{0, "AUD"},  {1, "BRL"},  {2, "BTC"},  {3, "CAD"},  {4, "CHF"},  {5, "CNY"},  {6, "DKK"},
                   {7, "EUR"},  {8, "GBP"},  {9, "HKD"},  {10, "INR"}, {11, "JPY"}, {12, "KRW"}, {13, "USD"},
                   {14, "MXN"}, {15, "NOK"}, {16, "NZD"}, {17, "PLN"}, {18, "SEK"}, {19, "SGD"}},
      m_animation(scl::ICheckBox::createInstance(0, this)), m_sound(scl::ICheckBox::createInstance(0, this)),
      m_systemNotifications(scl::ICheckBox::createInstance(0, this)),
      m_infoNotifications(scl::ICheckBox::createInstance(0, this)),
      m_tooltipLabel(scl::IStatic::createInstance(0, nullptr)),
      m_currency(scl::IComboBox::createInstance(0, this))
{
}

CSystemSettingsPanel::~CSystemSettingsPanel()
{
    // This must run while the control members still exist, as destroyWindow goes through their
    // pointers. Inside a destructor the call resolves to this class's version.
    destroyWindow();
}

void CSystemSettingsPanel::destroyWindow()
{
    // Controls without a window are passed over, so the method can run before LoadSkin, after a
    // partial load, or a second time from the destructor.
    for (scl::IWindow* w :
         {scl::WIN(m_animation.get()), scl::WIN(m_sound.get()), scl::WIN(m_systemNotifications.get()),
          scl::WIN(m_infoNotifications.get()), scl::WIN(m_tooltipLabel.get()), scl::WIN(m_currency.get())})
        if (w->isWindow())
            w->destroyWindow();
    COptionsDialogPage::destroyWindow();
}

CStringUtf8 CSystemSettingsPanel::captionText() const
{
    return skinText("dlg.options.system-settings.caption");
}

// No exception is caught here, so a control that fails to load ends the method and the ones after
// it stay without a window.
void CSystemSettingsPanel::LoadSkin()
{
    COptionsDialogPage::LoadSkin();
    gui::CResLoader& loader = resLoader();
    loader.loadCheckBox(this, kAnimationId, controlPath("/chk-animation"), 0,
                        skinText("dlg.mainlobby.menu.options.animation"), *m_animation);
    loader.loadCheckBox(this, kSoundId, controlPath("/chk-sound"), 0,
                        skinText("dlg.mainlobby.menu.options.sound"), *m_sound);
    loader.loadCheckBox(this, kSystemNotificationsId, controlPath("/chk-system-notifications"), 0,
                        skinText("dlg.mainlobby.menu.options.system-notifications"), *m_systemNotifications);
    loader.loadCheckBox(this, kInfoNotificationsId, controlPath("/chk-info-notifications"), 0,
                        skinText("dlg.mainlobby.menu.options.info-notifications"), *m_infoNotifications);
    loader.loadStatic(this, -1, controlPath("/lbl-tooltip"), 0,
                      skinText("dlg.mainlobby.menu.options.lbl-tooltip"), *m_tooltipLabel);
    loader.loadComboBox(this, kTooltipCurrencyId, controlPath("/cmb-tooltip-currency"), 0, *m_currency);
    // Emptying the list first keeps a repeated LoadSkin from adding the currencies twice.
    m_currency->clear();
    // The map iterates in key order, so entries are added as 0 AUD, 1 BRL, 2 BTC and so on, with
    // the key passed along as the item's number.
    for (const auto& entry : m_currencies)
        m_currency->addItem(entry.second, entry.first);
    const CStringUtf8 stored = cc::CAppSettings().getString("Settings/System/TooltipCurrency", "BTC");
    // A stored code that is not in the list leaves the first entry selected. With nothing stored
    // the default BTC is found at index 2, and a stored EUR at index 7.
    int selected = 0;
    for (int i = 0; i < m_currency->count(); ++i)
        if (m_currency->itemText(i) == stored)
        {
            selected = i;
            break;
        }
    m_currency->setCurrentIndex(selected);
}

// Animation and sound come from the game options and count as on when there are none. The
// notification boxes come from the account instead.
void CSystemSettingsPanel::readValues()
{
    const cc::CAppGameOptions* options = services().gameOptions();
    const cdm::CAccountInfo account = services().accountInfo();
    m_animation->setCheckState(options ? options->values().animation : true, false);
    m_sound->setCheckState(options ? options->values().sound : true, false);
    m_systemNotifications->setCheckState(account.sendSystemNotifications, false);
    m_infoNotifications->setCheckState(account.sendInfoNotifications, false);
}

// Notification choices belong to the account, so their boxes can be used only while logged in. A
// box without a window is left alone.
void CSystemSettingsPanel::EnableControls()
{
    COptionsDialogPage::EnableControls();
    const bool loggedIn = services().isLoggedIn();
    for (const auto* box : {&m_systemNotifications, &m_infoNotifications})
        if (live(*box))
            scl::WIN(box->get())->setEnabled(loggedIn);
}

// Boxes are told apart by pointer. A click on a notification box does nothing here, since its
// state is read in saveOptions.
void CSystemSettingsPanel::checkBoxStateChanged(scl::ICheckBox* box)
{
    COptionsDialog* dialog = COptionsDialog::instance();
    if (box == m_sound.get())
    {
        // One stored value: every open page's Sound box shows it.
        const bool on = box->checkState();
        // An open dialog takes over the sound choice. Without one, the value goes straight into
        // the settings and, if present, the live game options.
        if (dialog != nullptr)
            dialog->soundChosen(on);
        else
        {
            cc::CAppSettings().setBool("Sound", on);
            if (cc::CAppGameOptions* options = services().gameOptions())
                options->setSound(on);
        }
        return;
    }
    // Animation also stands on the table page.
    if (box == m_animation.get())
        shareChoice(ESharedOption::kAnimation, box->checkState());
}

// Shows a choice made on another page. An option without a box on this page maps to null and is
// ignored, and the box is set without an event so that the choice is not shared again.
void CSystemSettingsPanel::showShared(ESharedOption option, bool on)
{
    scl::ICheckBox* box = option == ESharedOption::kAnimation ? m_animation.get()
                          : option == ESharedOption::kSound   ? m_sound.get()
                                                              : nullptr;
    if (box != nullptr && scl::WIN(box)->isWindow())
        box->setCheckState(on, false);
}

void CSystemSettingsPanel::comboBoxSelectionChanged(scl::IComboBox* combo, int index)
{
    // A negative index means no entry is selected, so there is no text to read.
    if (scl::WIN(combo)->ctrlID() != kTooltipCurrencyId || index < 0)
        return;
    const CStringUtf8 code = combo->itemText(index);
    // The code goes both to the settings and to the live options. saveOptions does not write the
    // currency, so this is the only place where the page stores it.
    cc::CAppSettings().setString("Settings/System/TooltipCurrency", code);
    if (cc::CAppGameOptions* options = services().gameOptions())
        options->setTooltipCurrency(code);
}

// Returns false after showing the failure if anything throws. Steps finished before the exception
// are not undone, so animation may already be stored when the notification request fails.
bool CSystemSettingsPanel::saveOptions()
{
    try
    {
        IOptionsServices& s = services();
        // The request carries the notification language along with the two flags, so the account's
        // present language is read and sent back unchanged.
        const cdm::CAccountInfo account = s.accountInfo();
        const bool animation = m_animation->checkState();
        cc::CAppSettings().setBool("Animation", animation);
        if (cc::CAppGameOptions* options = s.gameOptions())
            options->setAnimation(animation);
        // The room refuses the request of a player who is not logged in.
        if (s.isLoggedIn())
            s.requestChangeNotificationDetails(account.notificationLang, m_infoNotifications->checkState(),
                                               m_systemNotifications->checkState(),
                                               static_cast<const cc::IQueuedNotificationSink*>(this));
        return true;
    }
    catch (const std::exception& e)
    {
        showFailure(e);
        return false;
    }
}

} // namespace Poker::forms
