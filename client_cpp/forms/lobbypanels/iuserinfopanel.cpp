/*
 * Fills a player panel in two stages: loadUserInfoControls creates the windows from the skin once,
 * then updateUserInfo writes the model's figures into them, and does so again on later
 * notifications. The load stage also decides what the refresh can show: the money rows, the rating
 * colours and the flag for custom money nodes are built there and only read afterwards, so loading
 * has to end with the refresh. A finished avatar download redraws just the avatar. Clicks and
 * hovers lead out of the panel to the cashier, the avatar manager or the key note, whose pointer
 * is cleared when the note unregisters itself.
 */
#include "forms/lobbypanels/iuserinfopanel.h"

#include "forms/lobbypanels/cuserinfopanel.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/lobbypanels/cinfopanel.h"
#include "forms/lobbypanels/iuserinfomodel.h"
#include "gui/base/avatars.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "utils/pokerformatter.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QWidget>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_userInfoLogger("Forms.UserInfo");

// The control objects exist from construction on, but a control has a window only after the skin
// loaded it. A node the skin lacks thus leaves a non-null control without a window, and uiShow and
// uiText then do nothing.
bool uiHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

void uiShow(scl::IWindow* window, bool show)
{
    if (uiHasWindow(window))
        window->showWindow(show);
}

void uiText(scl::IWindow* window, const CStringUtf8& text)
{
    if (uiHasWindow(window))
        window->setText(text);
}

// Turns a money-type code into one-character text for a skin path: 82 is 'R' and gives "R". Code 0
// gives an empty text, because the string is passed on as a C string.
CStringUtf8 letter(int32_t moneyType)
{
    return CStringUtf8(std::string(1, static_cast<char>(moneyType)).c_str());
}

} // namespace

// The template argument picks the back end's panel base, and the code below it works through
// interfaces only. The flag is accepted but has no effect.
IUserInfoPanel* IUserInfoPanel::create(int subsystem, cdm::IClientSessionState* dataModel,
                                       cc::CNotificationPump* pump, bool /*flag*/,
                                       const CStringUtf8& skinPath)
{
    if (subsystem == 0)
        return new CUserInfoPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, skinPath);
    if (subsystem == 1)
        return new CUserInfoPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, skinPath);
    return nullptr;
}

// Gives callers the poker-panel part of the new object instead of the object itself. An unknown
// subsystem passes through as null.
gui::IPokerPanel* CUserInfoPanel::create(int subsystem, cdm::IClientSessionState* dataModel,
                                         cc::CNotificationPump* pump, bool flag, const CStringUtf8& skinPath)
{
    IUserInfoPanel* panel = IUserInfoPanel::create(subsystem, dataModel, pump, flag, skinPath);
    return panel != nullptr ? panel->userInfoPanel() : nullptr;
}

// Each control is created for the same subsystem as the panel. They have no windows yet; those
// come with loadUserInfoControls.
IUserInfoPanel::IUserInfoPanel(int subsystem, const CStringUtf8& skinPath)
    : m_skinPath(skinPath), m_subsystem(subsystem),
      m_avatar(scl::IStatic::createInstance(subsystem, nullptr)),
      m_infoImage(scl::IStatic::createInstance(subsystem, nullptr)),
      m_avatarMask(scl::IStatic::createInstance(subsystem, nullptr)),
      m_ratingText(scl::IStatic::createInstance(subsystem, nullptr)),
      m_ratingImageLabel(scl::IStatic::createInstance(subsystem, nullptr)),
      m_nick(scl::IStatic::createInstance(subsystem, nullptr)),
      m_levelText(scl::IStatic::createInstance(subsystem, nullptr)),
      m_ratingLabel(scl::IStatic::createInstance(subsystem, nullptr)),
      m_levelLabel(scl::IStatic::createInstance(subsystem, nullptr)),
      m_keyImageLabel(scl::IStatic::createInstance(subsystem, nullptr)),
      m_vipBackground(scl::IStatic::createInstance(subsystem, nullptr)),
      m_vipProgressBar(scl::IProgressBar::createInstance(subsystem, 0)),
      m_vipProgressText(scl::IStatic::createInstance(subsystem, nullptr)),
      m_cashierButton(scl::IButton::createInstance(subsystem, this))
{
    // Clicks and tool-tip queries of these statics arrive in staticClicked and staticToolTip. The
    // avatar itself, its mask and the VIP controls are not given the processor here.
    for (scl::IStatic* s :
         {m_infoImage.get(), m_nick.get(), m_levelText.get(), m_levelLabel.get(), m_ratingText.get(),
          m_ratingImageLabel.get(), m_ratingLabel.get(), m_keyImageLabel.get()})
        s->setEventProcessor(this);
}

IUserInfoPanel::~IUserInfoPanel() = default;

// The panel's controls, rating colours and nick avatar settings are all looked up below this path,
// so a skin path given by the caller needs the same child nodes as the default one.
CStringUtf8 IUserInfoPanel::userInfoSkinPath() const
{
    return m_skinPath.empty() ? CStringUtf8("/user-info-panel") : m_skinPath;
}

// Asked for anew at each use and not stored. It can be null, so each caller tests the result
// before using it.
IUserInfoModel* IUserInfoPanel::model()
{
    return userInfoModel(userInfoDialog().notificationSink().dataModelPtr());
}

// Order matters here: the money rows, the rating images and the colours have to be in place before
// updateUserInfo at the end, which reads them all. The controls loaded outside the try blocks are
// required: an exception from one of them ends the load.
void IUserInfoPanel::loadUserInfoControls()
{
    gui::IPokerDialog& dialog = userInfoDialog();
    scl::IWindow* self = dialog.dialogWindow();
    gui::CResLoader& loader = dialog.resLoader();
    const CStringUtf8 path = userInfoSkinPath();
    loader.loadStatic(self, 40128, path + "/player-avatar", 0, CStringUtf8(), *m_avatar);
    loader.loadStatic(self, -1, path + "/st-player-info-image", 0, CStringUtf8(), *m_infoImage);
    // The mask is optional. Without the node m_avatarMask gets no window, and updateAvatar leaves
    // the picture unmasked.
    if (loader.hasNode(path + "/st-avatar-mask"))
        loader.loadStatic(self, -1, path + "/st-avatar-mask", 0x40, CStringUtf8(), *m_avatarMask);
    loader.loadStatic(self, 40132, path + "/player-nick", 0, CStringUtf8(), *m_nick);
    loader.loadStatic(self, 40131, path + "/player-rating-img-label", 0, CStringUtf8(), *m_ratingImageLabel);
    loader.loadStatic(self, 40129, path + "/player-rating-label", 0,
                      dialog.getText("dlg.mainlobby.player-rating-label"), *m_ratingLabel);
    loader.loadStatic(self, 40130, path + "/player-rating-txt", 0, CStringUtf8(), *m_ratingText);
    m_rating.load(loader, path + "/player-rating-img");
    m_rating.loadTexts(dialog);
    loader.loadStatic(self, 40133, path + "/player-level-label", 0,
                      dialog.getText("dlg.mainlobby.player-level-label"), *m_levelLabel);
    loader.loadStatic(self, 40134, path + "/player-level-txt", 0, CStringUtf8(), *m_levelText);
    const QCursor hand(Qt::PointingHandCursor);
    for (scl::IStatic* s : {m_infoImage.get(), m_nick.get(), m_ratingImageLabel.get(), m_ratingLabel.get(),
                            m_ratingText.get(), m_levelLabel.get(), m_levelText.get()})
        if (uiHasWindow(scl::WIN(s)))
            scl::WIN(s)->setCursor(hand);
    // A skin without a usable key icon node still loads. The window calls stay inside the block
    // because they need the window that loadStatic creates; an XML error skips them along with the
    // load.
    try
    {
        loader.loadStatic(self, -1, path + "/chest-of-money-key-img-label", 0, CStringUtf8(),
                          *m_keyImageLabel);
        scl::WIN(m_keyImageLabel.get())->setCursor(hand);
        // Hovering the icon opens the key note instead of this tip.
        scl::CTRL(m_keyImageLabel.get())->setToolTip(dialog.getText("dlg.user-info-panel.key-tooltip"));
        m_keyImageLabel->setCustomToolTip(true);
    }
    catch (const lum::base::xml::EXmlException&)
    {
    }
    loadMoneyRows();
    // Runs one load and swallows only XML errors; other exceptions still get out. Each optional
    // control has its own call, so one missing node does not stop the next control from loading.
    const auto optional = [](const std::function<void()>& load)
    {
        try
        {
            load();
        }
        catch (const lum::base::xml::EXmlException&)
        {
        }
    };
    optional(
        [&]
        {
            loader.loadButton(self, 40105, path + "/btn_cashier", 3,
                              dialog.getText("dlg.mainlobby.btn-cashier"), *m_cashierButton);
        });
    optional(
        [&]
        {
            loader.loadStatic(self, -1, path + "/st_progress_bar_vip_status_bg", 0, CStringUtf8(),
                              *m_vipBackground);
        });
    optional([&] { loader.loadProgressBar(self, -1, path + "/pb_vip_status", 0, *m_vipProgressBar); });
    optional(
        [&] {
            loader.loadStatic(self, -1, path + "/st_vip_status_progress", 0, CStringUtf8(),
                              *m_vipProgressText);
        });
    // A note left open from before a reload is closed, so the fresh panel starts without one.
    closeKeyInfoPanel();
    loadRatingColors();
    updateUserInfo();
}

// Builds the rows from the currencies known at load time; a null model gives no rows. Two skin
// layouts exist, and the presence of the first custom money node selects between them.
// updateUserInfo later uses the same flag to choose the text of the 'R' row.
void IUserInfoPanel::loadMoneyRows()
{
    m_moneyRows.clear();
    const CStringUtf8 path = userInfoSkinPath();
    m_hasCustomMoney = userInfoDialog().resLoader().hasNode(path + "/player-custom-money1-label");
    const IUserInfoModel* info = model();
    if (info == nullptr)
        return;
    for (const IUserInfoModel::CCurrency& currency : info->currencies())
    {
        const int32_t type = currency.moneyType;
        // Fixed layout: at most three money types get a row. Real currencies other than 'R' are
        // passed over, since the 'R' row shows all real balances together. 'A' and 'B' count only
        // without the real-money flag, and a type such as 'P' gets no row.
        if (m_hasCustomMoney)
        {
            if ((currency.flags & IUserInfoModel::kRealMoneyFlag) != 0)
            {
                if (type == 'R')
                    addMoneyRow(type, path + "/player-real-money-label", path + "/player-real-money");
            }
            else if (type == 'A')
                addMoneyRow(type, path + "/player-custom-money1-label", path + "/player-custom-money1");
            else if (type == 'B')
                addMoneyRow(type, path + "/player-custom-money2-label", path + "/player-custom-money2");
            continue;
        }
        // Generic layout: a currency is shown only if the skin has a node for its letter. With the
        // default path, 'P' looks for "/user-info-panel/money[type=P]" and loads its "/caption"
        // and "/value" children.
        const CStringUtf8 node = path + "/money[type=" + letter(type) + "]";
        if (userInfoDialog().resLoader().hasNode(node))
            addMoneyRow(type, node + "/caption", node + "/value");
    }
}

// The row joins m_moneyRows only after both controls are loaded, so an exception from the loader
// leaves no half-built row behind. A money type without a label below gets an empty caption text.
void IUserInfoPanel::addMoneyRow(int32_t moneyType, const CStringUtf8& captionPath,
                                 const CStringUtf8& valuePath)
{
    gui::IPokerDialog& dialog = userInfoDialog();
    auto row = std::make_unique<CMoneyRow>();
    row->moneyType = moneyType;
    row->caption.reset(scl::IStatic::createInstance(m_subsystem, nullptr));
    row->value.reset(scl::IStatic::createInstance(m_subsystem, nullptr));
    // The caption names the money type with the lobby's labels.
    const char* label = moneyType == 'R'   ? "dlg.mainlobby.player-real-money-label"
                        : moneyType == 'P' ? "dlg.mainlobby.player-play-money-label"
                        : moneyType == 'A' ? "dlg.mainlobby.player-custom-money1-label"
                        : moneyType == 'B' ? "dlg.mainlobby.player-custom-money2-label"
                                           : nullptr;
    dialog.resLoader().loadStatic(dialog.dialogWindow(), -1, captionPath, 0,
                                  label != nullptr ? dialog.getText(label) : CStringUtf8(), *row->caption);
    dialog.resLoader().loadStatic(dialog.dialogWindow(), -1, valuePath, 0, CStringUtf8(), *row->value);
    // Remembers that the skin itself hid the caption. The hidden state alone could not tell this
    // later, because clearUserInfo and updateUserInfo hide and show captions too.
    if (scl::WIN(row->caption.get())->isHidden())
        scl::WIN(row->caption.get())->setCtrlTag("H");
    m_moneyRows.push_back(std::move(row));
}

// The position in the list stands for the VIP level: the first colour serves level 1. An entry
// without a "color" attribute takes no position, so the colours after it move up by one. A skin
// without the node leaves the list empty, and the rating text then keeps its font.
void IUserInfoPanel::loadRatingColors()
{
    m_ratingColors.clear();
    const CStringUtf8 path = userInfoSkinPath() + "/rating_colors";
    gui::CResLoader& loader = userInfoDialog().resLoader();
    if (!loader.hasNode(path))
        return;
    lum::base::xml::CXmlElemList children;
    loader.getNode(path).children("rating_color", children);
    for (const lum::base::xml::CXmlElem& child : children)
        if (child.hasAttribute("color"))
            m_ratingColors.push_back(gui::parseColorValue(child.attribute("color").value()));
}

// The cashier button works only for a logged-in player. A missing model counts as logged out.
void IUserInfoPanel::enableUserInfoControls()
{
    if (uiHasWindow(scl::WIN(m_cashierButton.get())))
    {
        const IUserInfoModel* info = model();
        scl::WIN(m_cashierButton.get())->setEnabled(info != nullptr && info->isLoggedIn());
    }
}

// Row values are emptied as well as hidden, so no balance of the former player stays in a control.
// The rows themselves are kept and shown again by the next updateUserInfo after a login.
void IUserInfoPanel::clearUserInfo()
{
    for (scl::IStatic* s : {m_nick.get(), m_levelText.get(), m_ratingText.get()})
        uiText(scl::WIN(s), CStringUtf8());
    for (scl::IStatic* s : {m_ratingImageLabel.get(), m_levelLabel.get(), m_ratingLabel.get(),
                            m_infoImage.get(), m_keyImageLabel.get(), m_vipBackground.get()})
        uiShow(scl::WIN(s), false);
    for (const auto& row : m_moneyRows)
    {
        uiShow(scl::WIN(row->caption.get()), false);
        uiShow(scl::WIN(row->value.get()), false);
        uiText(scl::WIN(row->value.get()), CStringUtf8());
    }
    // Emptying the image list alone does not change the picture on show; updateStateImage applies
    // it.
    if (uiHasWindow(scl::WIN(m_avatar.get())))
    {
        m_avatar->images().clear();
        m_avatar->updateStateImage();
    }
    uiShow(scl::WIN(m_vipProgressBar.get()), false);
    uiText(scl::WIN(m_vipProgressText.get()), CStringUtf8());
}

// Rewrites the whole panel from the model, so it can be called at any time after loading and as
// often as needed. Without a model or a login it empties the panel and disables the cashier
// button.
void IUserInfoPanel::updateUserInfo()
{
    IUserInfoModel* info = model();
    if (info == nullptr || !info->isLoggedIn())
    {
        clearUserInfo();
        enableUserInfoControls();
        return;
    }
    // The info image accompanies the avatar, so it is shown only when the skin has an avatar and
    // does not hide it.
    if (uiHasWindow(scl::WIN(m_avatar.get())) && !scl::WIN(m_avatar.get())->isHidden())
        uiShow(scl::WIN(m_infoImage.get()), true);
    // Until the first account update of this login the balances are not known. The rows then stay
    // hidden with empty values, where a formatted zero would look like a real balance.
    const bool ready = info->isAccountSeen();
    for (const auto& row : m_moneyRows)
    {
        // A caption the skin hid stays hidden; its value still shows.
        const bool captionShown = ready && scl::WIN(row->caption.get())->ctrlTag() != "H";
        uiShow(scl::WIN(row->caption.get()), captionShown);
        uiShow(scl::WIN(row->value.get()), ready);
        CStringUtf8 value;
        // In the fixed layout the 'R' row takes the text with one entry per real currency. Other
        // rows, and 'R' in the generic layout, format the balance of their own type.
        if (ready)
            value = row->moneyType == 'R' && m_hasCustomMoney
                        ? info->realMoneyText()
                        : utils::formatFunds(info->money(row->moneyType), row->moneyType, true, true, false);
        uiText(scl::WIN(row->value.get()), value);
    }
    uiText(scl::WIN(m_nick.get()),
           lum::base::formatPlaceholders(userInfoDialog().getText("dlg.mainlobby.player-nick-label"),
                                         info->shownName()));
    uiShow(scl::WIN(m_levelLabel.get()), true);
    uiText(scl::WIN(m_levelText.get()), info->levelName());
    const int32_t vip = info->vipStatus();
    // Levels count from 1 and the list from 0: with three colours, level 3 uses index 2, while
    // level 4 leaves the font as it is. Testing for at least 1 first also keeps a negative level
    // from turning into a huge size_t.
    if (vip >= 1 && static_cast<size_t>(vip) <= m_ratingColors.size() &&
        uiHasWindow(scl::WIN(m_ratingText.get())))
    {
        scl::CFont font = scl::WIN(m_ratingText.get())->font();
        font.setColor(m_ratingColors[static_cast<size_t>(vip - 1)]);
        scl::WIN(m_ratingText.get())->setFont(font);
    }
    // Level 0 means no VIP status: the text becomes empty, and the label and the image are hidden.
    const CStringUtf8 ratingName = vip >= 1 ? m_rating.ratingText(vip, -1, &userInfoDialog()) : CStringUtf8();
    uiShow(scl::WIN(m_ratingLabel.get()), vip >= 1);
    uiText(scl::WIN(m_ratingText.get()), ratingName);
    uiShow(scl::WIN(m_ratingImageLabel.get()), vip >= 1);
    if (vip >= 1 && m_rating.isValid() && uiHasWindow(scl::WIN(m_ratingImageLabel.get())))
    {
        m_ratingImageLabel->images().loadImage(m_rating.getImage(vip, -1), 1, 1);
        m_ratingImageLabel->updateStateImage();
        scl::CTRL(m_ratingImageLabel.get())->setToolTip(ratingName);
    }
    uiShow(scl::WIN(m_keyImageLabel.get()), true);
    // The VIP progress is never filled here: its area stays hidden.
    uiShow(scl::WIN(m_vipBackground.get()), false);
    uiShow(scl::WIN(m_vipProgressBar.get()), false);
    uiShow(scl::WIN(m_vipProgressText.get()), false);
    updateAvatar(true);
    enableUserInfoControls();
}

// Draws the avatar at the control's size in fixed steps: load, scale, mask, then the nick if
// needed. It does not test the login itself; its callers do that before the call. requestDownload
// is false when a download notification leads here, so a finished or failed download does not
// queue the next request.
void IUserInfoPanel::updateAvatar(bool requestDownload)
{
    scl::IWindow* window = scl::WIN(m_avatar.get());
    IUserInfoModel* info = model();
    if (!uiHasWindow(window) || info == nullptr)
        return;
    scl::CImage image;
    // The nick is drawn when there is no avatar or its image could not be loaded. Only a
    // successful load turns it off.
    bool drawNick = true;
    const uint32_t avatarId = info->avatarId();
    if (gui::hasAvatar(avatarId))
    {
        drawNick = !gui::loadAvatarImage(avatarId, image, userInfoDialog().resLoader());
        if (requestDownload)
            info->requestAvatar(avatarId);
    }
    else
        gui::loadDefaultAvatar(image, userInfoDialog().resLoader());
    scl::CImage shown;
    const scl::CPosition area = window->clientRect();
    // An empty image or a control without an area leaves the picture empty, and masking is then
    // skipped.
    if (!image.isEmpty() && area.width > 0 && area.height > 0)
        image.scaled(area.width, area.height, shown);
    if (!shown.isEmpty() && uiHasWindow(scl::WIN(m_avatarMask.get())))
        if (const scl::CImage* mask = m_avatarMask->currentStateImage(); mask != nullptr && !mask->isEmpty())
        {
            scl::CImage masked;
            // Works on a copy because the control hands out its mask as const and needs it
            // unchanged for the next redraw.
            scl::CImage maskCopy(*mask);
            shown.applyMask(maskCopy, masked);
            shown = masked;
        }
    // Comes after the mask, so the mask cannot cut into the nick.
    if (drawNick)
        gui::drawNickAvatar(shown, info->shownName(), userInfoSkinPath() + "/player-avatar",
                            userInfoDialog().resLoader());
    m_avatar->images().loadImage(shown, 1, 1);
    m_avatar->updateStateImage();
}

// Only the key icon, the info image and the nick react; clicks on the other statics are ignored.
void IUserInfoPanel::staticClicked(scl::IStatic* sender)
{
    if (sender == m_keyImageLabel.get())
        showChestOfMoneyKeyInfoPanel();
    else if (sender == m_infoImage.get() || sender == m_nick.get())
    {
        if (IUserInfoModel* info = model())
            info->openAvatarManager(userInfoDialog());
    }
}

// For the key icon the note is opened through postCall and not directly, so this query can return
// before the panel is built. False means no tip for the icon; other controls show one if they have
// a text.
bool IUserInfoPanel::staticToolTip(scl::IStatic* sender, const scl::CPoint& /*pos*/, CStringUtf8& text)
{
    if (sender == m_keyImageLabel.get())
    {
        userInfoDialog().postCall([this] { showChestOfMoneyKeyInfoPanel(); }, true);
        return false;
    }
    return !text.empty();
}

void IUserInfoPanel::buttonClicked(scl::IButton* button)
{
    if (button != m_cashierButton.get())
        return;
    if (IUserInfoModel* info = model())
        info->openCashier();
}

// Closing first keeps togglePanel from meeting an open note, so a call on the widgets back end
// ends with a new one. The new panel's pointer reaches m_keyInfoPanel through togglePanel's
// argument; nothing else here sets it to a panel.
void IUserInfoPanel::showChestOfMoneyKeyInfoPanel()
{
    closeKeyInfoPanel();
    // The key note is a widgets panel: a Quick panel cannot own it.
    if (m_subsystem != 0)
    {
        LUM_LOG_INFO(s_userInfoLogger, "No key note on the Quick back end");
        return;
    }
    gui::IPokerDialog& dialog = userInfoDialog();
    dialog.togglePanel(false, m_keyInfoPanel,
                       [this, &dialog]() -> gui::IPokerPanel*
                       {
                           return new CInfoPanel(
                               dialog.notificationSink().dataModelPtr(), dialog.notificationPump(), this,
                               "/chest_of_money_key_info_panel", "dlg.chest-of-money-key-info-panel.caption",
                               "dlg.chest-of-money-key-info-panel.info", std::function<void()>(), false);
                       });
}

void IUserInfoPanel::closeKeyInfoPanel()
{
    if (m_keyInfoPanel != nullptr)
        gui::IPokerDialog::destroyPanel(m_keyInfoPanel);
}

// Keeps m_keyInfoPanel from pointing at a note that is gone. The cast is needed because the note
// is held as a panel but reported as a dialog. Other dialogs leave the pointer alone, and the base
// class is told in each case.
void IUserInfoPanel::unregisterPokerDialog(gui::IPokerDialog* dialog, const CStringUtf8& id, int result)
{
    if (m_keyInfoPanel == nullptr || dialog == dynamic_cast<gui::IPokerDialog*>(m_keyInfoPanel))
        m_keyInfoPanel = nullptr;
    gui::CPokerDialogsHolder::unregisterPokerDialog(dialog, id, result);
}

// True means the key was used up. A key with Shift, Ctrl, Alt or Meta, a key other than Escape or
// Back, or no open note gives false, which leaves the key to the caller.
bool IUserInfoPanel::handleUserInfoKey(int key, int modifiers)
{
    if ((modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0 ||
        (key != Qt::Key_Escape && key != Qt::Key_Back) || m_keyInfoPanel == nullptr)
        return false;
    scl::IWindow* note = dynamic_cast<scl::IWindow*>(m_keyInfoPanel);
    auto* noteWidget =
        note != nullptr && note->isWindow() ? qobject_cast<QWidget*>(note->qObject()) : nullptr;
    QWidget* focus = QApplication::focusWidget();
    // isAncestorOf does not count the widget itself, so focus on the note's own widget is tested
    // separately. With the focus elsewhere the note stays open.
    if (noteWidget == nullptr || focus == nullptr ||
        (focus != noteWidget && !noteWidget->isAncestorOf(focus)))
        return false;
    m_keyInfoPanel->ClosePanel(0);
    return true;
}

// A null notification is ignored, and so are kinds not listed below.
void IUserInfoPanel::handleUserInfoNotification(const cdm::CNotification* notification)
{
    if (notification != nullptr)
    {
        IUserInfoModel* info = model();
        switch (notification->kind())
        {
        case cdm::CNotification::ntAuthorizationStateUpdated:
            // Only a logout is handled here. After a login the panel fills through the ready and
            // account notifications below.
            if (info == nullptr || !info->isLoggedIn())
            {
                closeKeyInfoPanel();
                updateUserInfo();
            }
            break;
        case cdm::CNotification::ntAvatarDownloaded:
        case cdm::CNotification::ntAvatarDownloadFailed:
            // Downloads finish for other players' avatars too, so the object id has to match the
            // player's own avatar. A failed download also redraws, which brings up the nick if the
            // image still cannot be loaded.
            if (info != nullptr && info->isLoggedIn() && notification->getObjectId() == info->avatarId())
                updateAvatar(false);
            break;
        case cdm::CNotification::ntReady:
        case cdm::CNotification::ntAccountUpdated:
        case cdm::CNotification::ntPlayerOptionsUpdated:
            updateUserInfo();
            break;
        default:
            break;
        }
    }
}

} // namespace Poker::forms
