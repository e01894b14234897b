/*
 * Builds the popup for one player at the table: avatar, level, rating, statistics, a private note,
 * a backlight colour, and switches to hide or block that player. The panel keeps the player's id
 * and looks the seat up again at each use; flags and colours stay in the table window, which is
 * changed through menu commands and then read back into the controls. LoadSkin creates the
 * controls the skin has, InitDialog fills in their state and asks for statistics, and
 * queueNotification brings in the reply and avatar downloads. The note is stored in formClosed.
 */
#include "forms/table/panels/ctableplayermenupanel.h"

#include "forms/table/chat/playernotesservice.h"
#include "forms/table/panels/ctableexitpanel.h"
#include "forms/table/panels/playermenuinfo.h"
#include "forms/table/window/ctabledialogcommon.h"
#include "forms/table/window/itableroadservices.h"
#include "forms/table/window/itablewindowservices.h"

#include "cdm/cnotification.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/base/avatars.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "records/player/cplayerstatisticinfo.h"
#include "serializer/cmessage.h"
#include "serializer/cmessagetype.h"
#include "table/cgamedatahelperbase.h"
#include "utils/ichatservices.h"
#include "utils/qtpokerutils.h"

#include <QPainter>
#include <QPointer>
#include <QString>

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Stands for "no seat" in the results of seat(), which turns any index outside the table's seat
// list into this value.
constexpr uint64_t kPlayerMenuNoSeat = 255;
// Pushed to the chat services together with the player id once a changed note has been stored.
constexpr int kPlayerMenuNoteChanged = 61;
// The table window's menu commands the panel's options run.
constexpr int kPlayerMenuHideAvatarCommand = 41695;
// These commands carry a player id but no wanted state, so callers compare the current state
// first; see setPlayerFlag.
constexpr int kPlayerMenuHidePopupCommand = 41708;
constexpr int kPlayerMenuBlockChatCommand = 41709;
constexpr int kPlayerMenuRemoveBacklightCommand = 41697;
// A seat whose player has cash at the table.
constexpr uint32_t kPlayerMenuSeatHasCash = 0x2;
// The statistics, in loading order; the first two show without the opponents' statistics feature.
const char* const kPlayerMenuStatistics[] = {"hands", "vpip", "wtsd", "cbet", "pfr", "wsd", "3bet"};
constexpr size_t kPlayerMenuFreeStatistics = 2;

// Unpacks a colour that has red in the lowest byte, then green, blue and alpha. For example
// 0xFF0000FF gives red 255, green 0, blue 0, alpha 255, which is opaque red. Reading it in the
// usual ARGB order would swap red and blue.
QColor playerMenuColor(uint32_t value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF),
                  int((value >> 24) & 0xFF));
}

// The control objects exist from the constructor on, but a control has a window only if the skin
// had its node and the load ran. Code that touches an optional control asks this first.
bool hasPlayerMenuWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

} // namespace

// Creates the control objects without loading anything; LoadSkin gives them windows later.
// Buttons, check boxes and the note get this panel as their second argument because it handles
// their events, while the plain texts and images get null.
CTablePlayerMenuPanel::CTablePlayerMenuPanel(CTableDialogCommon* table, uint32_t playerId, bool reportAllowed,
                                             std::function<void(uint64_t)> report)
    : gui::CWidgetPokerPanel(table->notificationSink().dataModelPtr(), table->notificationPump(), table,
                             true),
      m_table(table), m_playerId(playerId), m_reportAllowed(reportAllowed), m_report(std::move(report)),
      m_textBackground(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_nick(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_stack(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_noteCaption(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_labelsCaption(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_note(scl::IRichEdit::createInstance(subsystem(), this)),
      m_clearLabel(scl::IButton::createInstance(subsystem(), this)),
      m_blockButton(scl::IButton::createInstance(subsystem(), this)),
      m_reportButton(scl::IButton::createInstance(subsystem(), this)),
      m_closeButton(scl::IButton::createInstance(subsystem(), this)),
      m_hideAvatar(scl::ICheckBox::createInstance(subsystem(), this)),
      m_blockChat(scl::ICheckBox::createInstance(subsystem(), this)),
      m_blockPopup(scl::ICheckBox::createInstance(subsystem(), this)),
      m_avatar(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_infoImage(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_ratingLabel(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_ratingText(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_ratingImageLabel(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_levelLabel(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_levelText(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_vipMessage(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_vipCard(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_lock(scl::IStatic::createInstance(subsystem(), nullptr))
{
    // The entries keep the order of kPlayerMenuStatistics. loadStatistics limits them by index and
    // fillStatistics pairs them with record fields by index, so the order must stay the same in
    // all three places.
    for (const char* name : kPlayerMenuStatistics)
        m_statistics.push_back(
            {name, std::unique_ptr<scl::IStatic>(scl::IStatic::createInstance(subsystem(), nullptr)),
             std::unique_ptr<scl::IStatic>(scl::IStatic::createInstance(subsystem(), nullptr))});
    // The display name is picked once, here, so it stays available for the note in formClosed
    // after the player has left the seat. If the player has no seat now, the name stays empty and
    // formClosed stores no note.
    const uint64_t at = seat();
    if (at != kPlayerMenuNoSeat)
    {
        const CClientSeat& s = m_table->dataHelper()->drawingStateBase().m_seats[at];
        m_displayName = utils::pickTranslatedName(s.m_nick, s.m_displayName);
    }
}

CTablePlayerMenuPanel::~CTablePlayerMenuPanel()
{
    // The destructor body runs before the members are destroyed, so the window is taken down while
    // the control objects still exist.
    destroyWindow();
}

CStringUtf8 CTablePlayerMenuPanel::captionText() const
{
    return getText("dlg.table.context-menu.player-menu-caption");
}

gui::CResLoader& CTablePlayerMenuPanel::resLoader() const
{
    // The loader is borrowed from the table window, as are the string bundle and the player state,
    // so the panel must not outlive that window.
    return m_table->resLoader();
}

CLocalizedStringBundle& CTablePlayerMenuPanel::stringBundle() const
{
    return m_table->stringBundle();
}

// Finds the seat by player id on each call, since the player can leave while the menu is open. The
// result is kPlayerMenuNoSeat when there is no data helper, the id is 0 or the search gives an
// index past the list; with 9 seats, any result of 9 or more becomes 255. Callers must test for it
// before indexing m_seats.
uint64_t CTablePlayerMenuPanel::seat() const
{
    const gui::CGameDataHelperBase* helper = m_table->dataHelper();
    if (helper == nullptr || m_playerId == 0)
        return kPlayerMenuNoSeat;
    const CClientGameStateBase& state = helper->drawingStateBase();
    const uint64_t at = state.findSeatByPlayerId(m_playerId);
    return at < state.m_seats.size() ? at : kPlayerMenuNoSeat;
}

// Matches the player's backlight colour against the colours the table gives for the label ids. The
// result is -1 both when there is no backlight and when its colour belongs to none of the labels.
int CTablePlayerMenuPanel::selectedLabelId() const
{
    uint32_t color = 0;
    if (!m_table->getPlayerAvatarBacklight(m_playerId, color))
        return -1;
    for (int id = kFirstLabelId; id < kFirstLabelId + kLabelCount; ++id)
        if (m_table->backlightColor(id) == color)
            return id;
    return -1;
}

// Returns the first child with the id. Several statics are loaded with id -1, so they can't be
// told apart this way.
scl::IWindow* CTablePlayerMenuPanel::control(int id) const
{
    for (scl::IWindow* child : childWindows())
        if (child->ctrlID() == id)
            return child;
    return nullptr;
}

// Gives an empty string when the bundle lacks the text; InitDialog then leaves an empty note as it
// is.
CStringUtf8 CTablePlayerMenuPanel::placeholder() const
{
    return hasText("dlg.table.seat-menu.player-note-placeholder")
               ? getText("dlg.table.seat-menu.player-note-placeholder")
               : CStringUtf8();
}

// Optional parts are loaded only if their skin node exists, and later code recognises them by
// their windows. The user info and statistics controls must be loaded before the closing
// refreshUserInfo, which writes into them.
void CTablePlayerMenuPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    loadPanelTextBackground(*this, this, *m_textBackground);
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    if (loader.hasNode(path + "/user-info-panel"))
        loadUserInfo();
    if (loader.hasNode(path + "/note_window"))
    {
        if (loader.hasNode(path + "/note-caption"))
            loader.loadStatic(this, -1, path + "/note-caption", 0,
                              getText("dlg.table.context-menu.player-note"), *m_noteCaption);
        loader.loadRichEdit(this, kNoteId, path + "/note_window", 0, *m_note, {"text"});
        m_note->setTextColorIndex(0);
    }
    loader.loadStatic(this, -1, path + "/color-labels-caption", 0,
                      getText("dlg.table.context-menu.backlight-avatar"), *m_labelsCaption);
    loader.loadButton(this, kClearLabelId, path + "/btn-clear-color-label", 0,
                      getText("dlg.table.context-menu.backlight-avatar.disable"), *m_clearLabel);
    scl::CTRL(m_clearLabel.get())->setToolTip(getText("dlg.table.context-menu.backlight-avatar.disable"));
    // Dropping the old boxes first keeps a second skin load from adding another set of labels.
    m_labels.clear();
    for (int n = 1; n <= kLabelCount; ++n)
    {
        const CStringUtf8 node = path + "/chk-color-label-" + CStringUtf8::fromInt32(n);
        // Labels must be numbered without gaps: a skin with nodes 1, 2 and 4 gets two labels,
        // because the loop ends at the missing 3.
        if (!loader.hasNode(node))
            break;
        const CStringUtf8 text =
            getText("dlg.table.context-menu.backlight-avatar.color-" + CStringUtf8::fromInt32(n));
        m_labels.emplace_back(scl::ICheckBox::createInstance(subsystem(), this));
        // Label n gets id kFirstLabelId + n - 1, so label 3 gets kFirstLabelId + 2. The same id is
        // used to ask the table for the label's colour and is run as the command that sets it, so
        // these ids must match the table's.
        loader.loadCheckBox(this, kFirstLabelId + n - 1, node, 0, text, *m_labels.back());
        scl::CTRL(m_labels.back().get())->setToolTip(text);
    }
    loader.loadCheckBox(this, kHideAvatarId, path + "/chk-hide-avatar", 0,
                        getText("dlg.table.context-menu.hide-avatar"), *m_hideAvatar);
    if (loader.hasNode(path + "/chk-block-messages"))
        loader.loadCheckBox(this, kBlockChatId, path + "/chk-block-messages", 0,
                            getText("dlg.table.context-menu.block-player-chat-messages"), *m_blockChat);
    if (loader.hasNode(path + "/chk-block-popup-messages"))
        loader.loadCheckBox(this, kBlockPopupId, path + "/chk-block-popup-messages", 0,
                            getText("dlg.table.context-menu.block-player-popup-chat-messages"),
                            *m_blockPopup);
    // Loaded without a text because the caption depends on whether the player is blocked;
    // updateBlockCaption sets it right after.
    loader.loadButton(this, kBlockButtonId, path + "/btn-block-messages", 0, CStringUtf8(), *m_blockButton);
    updateBlockCaption();
    loader.loadButton(this, kReportId, path + "/btn-report-messages", 0,
                      getText("dlg.table.context-menu.report-player-chat-messages"), *m_reportButton);
    scl::CTRL(m_reportButton.get())
        ->setToolTip(getText("dlg.table.context-menu.report-player-chat-messages"));
    loader.loadButton(this, kCloseId, path + "/btn-close", 0, getText("common-string.button.close"),
                      *m_closeButton);
    scl::CTRL(m_closeButton.get())->setToolTip(getText("common-string.button.close"));
    loadStatistics();
    refreshUserInfo();
}

void CTablePlayerMenuPanel::loadUserInfo()
{
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 info = skinPath() + "/user-info-panel";
    loader.loadStatic(this, 40128, info + "/player-avatar", 0, CStringUtf8(), *m_avatar);
    loader.loadStatic(this, -1, info + "/st-player-info-image", 0, CStringUtf8(), *m_infoImage);
    // The frame images are optional and composeAvatar decides by whether they are empty. Without
    // clearing them, a reload with a skin that lacks them would keep drawing the old ones.
    for (scl::CImage* image : {&m_mask, &m_frame, &m_coloredFrame, &m_frameShadow})
        image->clear();
    loader.loadImage(info + "/st-avatar-mask", m_mask, "img", CStringUtf8());
    if (loader.hasNode(info + "/st-avatar-frame"))
    {
        loader.loadImage(info + "/st-avatar-frame", m_frame, "img", CStringUtf8());
        loader.loadImage(info + "/st-avatar-colored-frame", m_coloredFrame, "img", CStringUtf8());
        if (loader.hasNode(info + "/st-avatar-colored-frame-shadow"))
            loader.loadImage(info + "/st-avatar-colored-frame-shadow", m_frameShadow, "img", CStringUtf8());
    }
    loader.loadStatic(this, 40132, info + "/player-nick", 0, CStringUtf8(), *m_nick);
    if (loader.hasNode(info + "/player-stack"))
        loader.loadStatic(this, -1, info + "/player-stack", 0, CStringUtf8(), *m_stack);
    loader.loadStatic(this, 40129, info + "/player-rating-label", 0,
                      getText("dlg.mainlobby.player-rating-label"), *m_ratingLabel);
    loader.loadStatic(this, 40130, info + "/player-rating-txt", 0, CStringUtf8(), *m_ratingText);
    loader.loadStatic(this, 40131, info + "/player-rating-img-label", 0, CStringUtf8(), *m_ratingImageLabel);
    m_rating.load(loader, info + "/player-rating-img");
    loader.loadStatic(this, 40133, info + "/player-level-label", 0,
                      getText("dlg.mainlobby.player-level-label"), *m_levelLabel);
    loader.loadStatic(this, 40134, info + "/player-level-txt", 0, CStringUtf8(), *m_levelText);
    // Filled from scratch at each load, in the order of the skin's children, because
    // refreshUserInfo finds a rating's colour by position. A child without a color attribute adds
    // no entry, so the ones after it move down by one rating.
    m_ratingColors.clear();
    if (loader.hasNode(info + "/rating_colors"))
    {
        lum::base::xml::CXmlElemList children;
        loader.getNode(info + "/rating_colors").children("rating_color", children);
        for (const lum::base::xml::CXmlElem& child : children)
            if (child.hasAttribute("color"))
                m_ratingColors.push_back(gui::parseColorValue(child.attribute("color").value()).value);
    }
    m_rating.loadTexts(*this);
}

// The label-hands node decides for the whole block: a skin without it gets neither the statistics
// nor the card and lock images.
void CTablePlayerMenuPanel::loadStatistics()
{
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    if (!loader.hasNode(path + "/label-hands"))
        return;
    const bool allShown = playerMenuInfo().opponentStatisticsOn();
    for (size_t i = 0; i < m_statistics.size(); ++i)
    {
        // Values from here on get no window, and fillStatistics skips them for that reason when
        // the reply arrives.
        if (i >= kPlayerMenuFreeStatistics && !allShown)
            break;
        CStatistic& statistic = m_statistics[i];
        const CStringUtf8 node = path + "/label-" + statistic.name;
        loader.loadStatic(this, -1, node, 0,
                          getText(CStringUtf8("dlg.table.context-menu.statistic-") + statistic.name),
                          *statistic.label);
        // Index 0 is a plain count and the others are percentages, hence the two formats. Each
        // value shows 0 until the reply comes.
        const CStringUtf8 format = getText(i == 0 ? "dlg.table.context-menu.statistic-hands-value"
                                                  : "dlg.table.context-menu.statistic-percent-value");
        loader.loadStatic(this, -1, node + "-value", 0,
                          lum::base::formatPlaceholders(format, CStringUtf8("0")), *statistic.value);
    }
    // What follows is the message, card and lock that take the place of the hidden statistics, so
    // it is loaded only when some are held back.
    if (allShown)
        return;
    if (loader.hasNode(path + "/st-vip-card-msg-bg"))
        loader.loadStatic(this, -1, path + "/st-vip-card-msg-bg", 0,
                          getText("dlg.table.context-menu.statistic-vip-card-msg"), *m_vipMessage);
    m_vipCardImages.clear();
    if (loader.hasNode(path + "/vip-card-img-matrix"))
        loader.loadImageMatrix(path + "/vip-card-img-matrix", m_vipCardImages, "imgm", CStringUtf8());
    if (loader.hasNode(path + "/vip-card-img"))
    {
        loader.loadStatic(this, -1, path + "/vip-card-img", 0, CStringUtf8(), *m_vipCard);
        if (!m_vipCardImages.isEmpty())
        {
            m_vipCard->images().loadImage(getVipCardImage(0), 1, 1);
            m_vipCard->updateStateImage();
        }
    }
    if (loader.hasNode(path + "/lock-img"))
        loader.loadStatic(this, -1, path + "/lock-img", 0, CStringUtf8(), *m_lock);
}

// Reads the matrix row by row and keeps the cell inside it. With 3 columns and 2 rows, index 4
// gives column 1, row 1; index 7 gives column 1 and row 2, which is held at the last row, 1. A
// negative index counts as 0, and an empty matrix gives an empty image.
scl::CImage CTablePlayerMenuPanel::getVipCardImage(int index) const
{
    if (m_vipCardImages.isEmpty() || m_vipCardImages.cols() <= 0 || m_vipCardImages.rows() <= 0)
        return scl::CImage();
    const int column = std::min(std::max(index, 0) % m_vipCardImages.cols(), m_vipCardImages.cols() - 1);
    const int row = std::min(std::max(index, 0) / m_vipCardImages.cols(), m_vipCardImages.rows() - 1);
    return m_vipCardImages.cell(column, row);
}

scl::IStatic* CTablePlayerMenuPanel::statisticValue(const char* name) const
{
    // Wrapping the name in a string compares the characters; two const char pointers would be
    // compared by address. The result is null for an unknown name and for a statistic that was not
    // loaded.
    for (const CStatistic& statistic : m_statistics)
        if (CStringUtf8(statistic.name) == name)
            return hasPlayerMenuWindow(scl::WIN(statistic.value.get())) ? statistic.value.get() : nullptr;
    return nullptr;
}

void CTablePlayerMenuPanel::fillStatistics(const Poker::CMessage& reply)
{
    if (!hasPlayerMenuWindow(scl::WIN(m_statistics.front().value.get())))
        return;
    const gui::CGameDataHelperBase* helper = m_table->dataHelper();
    if (helper == nullptr)
        return;
    const int32_t gameType = helper->tableInfo().m_gameType;
    const auto& records = reply.elements<Poker::CPlayerStatisticInfo>("playerStatisticsByGameTypes");
    for (size_t i = 0; i < records.count(); ++i)
    {
        const Poker::CPlayerStatisticInfo& record = records.at(i);
        // The reply holds records for several game types. The first one for this table's type is
        // shown and the loop ends there; with no match the values stay as they were.
        if (record.m_GT != gameType)
            continue;
        // Must list the fields in the order of kPlayerMenuStatistics, since s indexes both.
        const uint32_t values[] = {record.m_numHands, record.m_vpip, record.m_wtsd, record.m_cbet,
                                   record.m_pfr,      record.m_wsd,  record.m_bet3};
        for (size_t s = 0; s < m_statistics.size(); ++s)
        {
            scl::IWindow* value = scl::WIN(m_statistics[s].value.get());
            if (!hasPlayerMenuWindow(value))
                continue;
            // The hand count is shown as it is, while the other values arrive in tenths of a
            // percent: 253 is shown as 25.3.
            if (s == 0)
                value->setText(
                    lum::base::formatPlaceholders(getText("dlg.table.context-menu.statistic-hands-value"),
                                                  CStringUtf8::fromUInt32(values[s])));
            else
                value->setText(
                    lum::base::formatPlaceholders(getText("dlg.table.context-menu.statistic-percent-value"),
                                                  CStringUtf8::fromDouble(values[s] / 10.0)));
        }
        return;
    }
}

// Builds the picture in layers: avatar or default image, scaled to the control, cut by the mask,
// then the nickname and the frame on top. Without a loaded avatar control or a seat it does
// nothing.
void CTablePlayerMenuPanel::composeAvatar()
{
    scl::IWindow* window = scl::WIN(m_avatar.get());
    const uint64_t at = seat();
    if (!hasPlayerMenuWindow(window) || at == kPlayerMenuNoSeat)
        return;
    gui::CResLoader& loader = resLoader();
    const CClientSeat& s = m_table->dataHelper()->drawingStateBase().m_seats[at];
    scl::CImage image;
    bool drawNick = true;
    // The nickname is drawn onto the picture unless the player's own avatar loads. An avatar that
    // is not available yet therefore shows no image here, and a download notification composes it
    // again.
    if (gui::hasAvatar(s.m_avatarId))
        drawNick = !gui::loadAvatarImage(s.m_avatarId, image, loader);
    else
        gui::loadDefaultAvatar(image, loader);
    scl::CImage shown;
    const scl::CPosition area = window->clientRect();
    if (!image.isEmpty() && area.width > 0 && area.height > 0)
        image.scaled(area.width, area.height, shown);
    // Without a picture or with a control of no size, the image shown so far stays.
    if (shown.isEmpty())
        return;
    if (!m_mask.isEmpty())
    {
        scl::CImage mask;
        // The mask is brought to the size of the scaled picture so that the two match pixel for
        // pixel.
        m_mask.scaled(shown.width(), shown.height(), mask);
        scl::CImage masked;
        shown.applyMask(mask, masked);
        shown = masked;
    }
    if (drawNick)
        gui::drawNickAvatar(shown, m_displayName, skinPath() + "/user-info-panel/player-avatar", loader);
    if (!m_frame.isEmpty())
    {
        uint32_t color = 0;
        QPixmap frame;
        if (!m_coloredFrame.isEmpty() && m_table->getPlayerAvatarBacklight(m_playerId, color))
        {
            // Tinting works on a copy, so m_coloredFrame keeps its own pixels for the next colour.
            frame = m_coloredFrame.qPixmap().copy();
            QPainter painter(&frame);
            painter.setPen(Qt::NoPen);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            // SourceIn keeps the frame's alpha and replaces its colour, so the fill takes the
            // shape of the frame. The painter works in logical units, hence the division: a frame
            // 96 pixels wide at a ratio of 2 is filled over 48 units.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(QRectF(QPointF(0, 0), QSizeF(frame.size()) / frame.devicePixelRatio()),
                             playerMenuColor(color));
            if (!m_frameShadow.isEmpty())
            {
                // SourceAtop lays the shadow over the tint only where the frame already has
                // pixels, so nothing spills outside its shape.
                painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
                painter.drawPixmap(0, 0, m_frameShadow.qPixmap());
            }
        }
        else
            frame = m_frame.qPixmap();
        // The painter on the frame has ended with its block by now, so the frame is complete when
        // it is drawn here.
        QPainter painter(&shown.qPixmap());
        painter.setOpacity(1.0);
        painter.drawPixmap(0, 0, frame);
    }
    m_avatar->images().loadImage(shown, 1, 1);
    m_avatar->updateStateImage();
}

// Takes the statistics reply and avatar downloads for itself, then hands each notification on to
// the base class.
void CTablePlayerMenuPanel::queueNotification(const cdm::CNotification* notification)
{
    const bool hadWindow = isWindow();
    // Handling a notification may destroy the panel. The guard turns null in that case, and the
    // check below returns before a member or the base class is touched.
    QPointer<QObject> guard(hadWindow ? qObject() : nullptr);
    if (hadWindow && notification != nullptr)
    {
        const Poker::CMessage* message = notification->message();
        if (notification->kind() == cdm::CNotification::ntMessage && message != nullptr &&
            message->type().name() == "PlayerStatisticResponse")
            fillStatistics(*message);
        else if ((notification->kind() == cdm::CNotification::ntAvatarDownloaded ||
                  notification->kind() == cdm::CNotification::ntAvatarDownloadFailed) &&
                 hasPlayerMenuWindow(scl::WIN(m_avatar.get())))
        {
            // Downloads are reported by avatar id, so the id is compared with the one at the
            // player's present seat; other players' avatars cause no redraw.
            const uint64_t at = seat();
            if (at != kPlayerMenuNoSeat &&
                notification->getObjectId() ==
                    m_table->dataHelper()->drawingStateBase().m_seats[at].m_avatarId)
                composeAvatar();
        }
    }
    if (hadWindow && guard.isNull())
        return;
    gui::CWidgetPokerPanel::queueNotification(notification);
}

void CTablePlayerMenuPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    if (hasPlayerMenuWindow(scl::WIN(m_note.get())))
    {
        CStringUtf8 note;
        if (playerNotesService().findPlayerNote(m_playerId, note))
            m_note->appendFormattedText(note);
        // Read back from the control, not taken from the service, so that formClosed compares two
        // texts produced by the same call. It must be read before the placeholder is added below.
        m_openedNote = m_note->textWithImageNames();
    }
    const int selected = selectedLabelId();
    for (const auto& box : m_labels)
        box->setCheckState(scl::WIN(box.get())->ctrlID() == selected, false);
    m_hideAvatar->setCheckState(m_table->isPlayerAvatarHidden(m_playerId), false);
    if (hasPlayerMenuWindow(scl::WIN(m_blockChat.get())))
        m_blockChat->setCheckState(m_table->isPlayerChatBlocked(m_playerId), false);
    if (hasPlayerMenuWindow(scl::WIN(m_blockPopup.get())))
        m_blockPopup->setCheckState(m_table->isPlayerPopupChatHidden(m_playerId), false);
    // The answer comes later through queueNotification as a PlayerStatisticResponse.
    playerMenuInfo().requestPlayerStatistic(m_playerId);
    if (hasPlayerMenuWindow(scl::WIN(m_note.get())) && m_note->textLength() == 0 && !placeholder().empty())
    {
        m_note->appendFormattedText(placeholder());
    }
}

// Writes the seat's current data into the loaded controls. Once the player has no seat it returns
// at once, and the last values stay on show.
void CTablePlayerMenuPanel::refreshUserInfo()
{
    const uint64_t at = seat();
    if (at == kPlayerMenuNoSeat)
        return;
    const gui::CGameDataHelperBase& helper = *m_table->dataHelper();
    const CClientSeat& s = helper.drawingStateBase().m_seats[at];
    if (hasPlayerMenuWindow(scl::WIN(m_nick.get())))
        scl::WIN(m_nick.get())
            ->setText(
                lum::base::formatPlaceholders(getText("dlg.mainlobby.player-nick-label"), m_displayName));
    if (hasPlayerMenuWindow(scl::WIN(m_stack.get())) && (s.m_stateFlags & kPlayerMenuSeatHasCash) != 0)
        scl::WIN(m_stack.get())
            ->setText(lum::base::formatPlaceholders(getText("dlg.table.player-menu.stack"),
                                                    helper.formatFunds(s.m_cash)));
    // The level text stands for the whole user info block: without it the level, rating and avatar
    // steps are all skipped.
    if (!hasPlayerMenuWindow(scl::WIN(m_levelText.get())))
        return;
    // Lowercasing goes through QString because the name is UTF-8, and a byte-wise change would
    // miss letters outside ASCII.
    const QString level = QString::fromUtf8(
        playerMenuInfo().seatedPlayerLevelName(helper.tableInfo().m_tableId, m_playerId).c_str());
    scl::WIN(m_levelText.get())->setText(CStringUtf8(level.toLower().toUtf8().constData()));
    const int rating = static_cast<int>(s.m_playerRate);
    // Ratings start at 1; for 0 or less the rating label and image are hidden further down.
    const bool rated = rating >= 1;
    if (rated)
    {
        // The colours list the ratings from 1: rating r takes entry r - 1.
        if (static_cast<size_t>(rating) <= m_ratingColors.size() &&
            hasPlayerMenuWindow(scl::WIN(m_ratingText.get())))
        {
            scl::CFont font = scl::WIN(m_ratingText.get())->font();
            font.setColor(m_ratingColors[static_cast<size_t>(rating - 1)]);
            scl::WIN(m_ratingText.get())->setFont(font);
        }
        const CStringUtf8 text = m_rating.ratingText(rating, -1, this);
        scl::WIN(m_ratingText.get())->setText(text);
        if (m_rating.isValid() && hasPlayerMenuWindow(scl::WIN(m_ratingImageLabel.get())))
        {
            m_ratingImageLabel->images().loadImage(m_rating.getImage(rating, -1), 1, 1);
            m_ratingImageLabel->updateStateImage();
            scl::CTRL(m_ratingImageLabel.get())->setToolTip(text);
        }
    }
    for (scl::IStatic* shown : {m_ratingLabel.get(), m_ratingImageLabel.get()})
        if (hasPlayerMenuWindow(scl::WIN(shown)))
            scl::WIN(shown)->showWindow(rated);
    composeAvatar();
}

// The caption names what a click would do, so a blocked player gets the "unblock" text. Call it
// after the block command has run, because it reads the state from the table.
void CTablePlayerMenuPanel::updateBlockCaption()
{
    scl::WIN(m_blockButton.get())
        ->setText(getText(m_table->isPlayerChatBlocked(m_playerId)
                              ? "dlg.table.context-menu.unblock-player-chat-messages"
                              : "dlg.table.context-menu.block-player-chat-messages"));
}

void CTablePlayerMenuPanel::EnableControls()
{
    gui::CWidgetPokerPanel::EnableControls();
    if (!isWindow())
        return;
    const bool loggedIn = m_table->isPlayerLoggedIn();
    if (hasPlayerMenuWindow(scl::WIN(m_note.get())))
    {
        scl::WIN(m_note.get())->setEnabled(loggedIn);
        if (hasPlayerMenuWindow(scl::WIN(m_noteCaption.get())))
            scl::WIN(m_noteCaption.get())->setEnabled(loggedIn);
    }
    uint32_t color = 0;
    const bool anyBacklight = m_table->getPlayerAvatarBacklight(m_playerId, color);
    // The second test covers a backlight whose colour matches no label: selectedLabelId gives -1
    // for it, yet there is something to clear.
    scl::WIN(m_clearLabel.get())->setEnabled(loggedIn && (selectedLabelId() != -1 || anyBacklight));
    for (const auto& box : m_labels)
        scl::WIN(box.get())->setEnabled(loggedIn);
    // A report is made by seat, so it needs the player to be seated. m_reportAllowed turns false
    // after a click and nothing here sets it back.
    scl::WIN(m_reportButton.get())->setEnabled(seat() != kPlayerMenuNoSeat && m_reportAllowed);
}

// Callers pass 0 to leave no label checked, so 0 must not become a label id.
void CTablePlayerMenuPanel::uncheckLabelsExcept(int id)
{
    for (const auto& box : m_labels)
        if (scl::WIN(box.get())->ctrlID() != id)
            box->setCheckState(false, false);
}

// Runs the command only when the state has to change, because the command isn't told which state
// is wanted. If the avatar is already hidden and the box asks for hidden, nothing is sent.
void CTablePlayerMenuPanel::setPlayerFlag(int commandId, bool current, bool wanted)
{
    if (current != wanted)
        m_table->runPlayerMenuCommand(commandId, m_playerId);
}

void CTablePlayerMenuPanel::checkBoxStateChanged(scl::ICheckBox* box)
{
    scl::IWindow* window = scl::WIN(box);
    if (window == nullptr)
        return;
    const int id = window->ctrlID();
    const bool checked = box->checkState();
    if (id >= kFirstLabelId && id < kFirstLabelId + kLabelCount)
    {
        // Clicking the label of the current colour switches the backlight off. With label 2
        // active, a click on 2 removes the colour and clears all boxes, while a click on 4 runs
        // label 4's command and clears the others. The current label must be read before a command
        // changes it.
        if (id == selectedLabelId())
        {
            m_table->runPlayerMenuCommand(kPlayerMenuRemoveBacklightCommand, m_playerId);
            uncheckLabelsExcept(0);
        }
        else
        {
            m_table->runPlayerMenuCommand(id, m_playerId);
            uncheckLabelsExcept(id);
        }
    }
    else if (id == kHideAvatarId)
        setPlayerFlag(kPlayerMenuHideAvatarCommand, m_table->isPlayerAvatarHidden(m_playerId), checked);
    else if (id == kBlockChatId)
    {
        setPlayerFlag(kPlayerMenuBlockChatCommand, m_table->isPlayerChatBlocked(m_playerId), checked);
        updateBlockCaption();
    }
    else if (id == kBlockPopupId)
        setPlayerFlag(kPlayerMenuHidePopupCommand, m_table->isPlayerPopupChatHidden(m_playerId), checked);
    // A new backlight changes the avatar's frame and whether the clear button is enabled, so both
    // are updated after the command.
    refreshUserInfo();
    EnableControls();
}

void CTablePlayerMenuPanel::buttonClicked(scl::IButton* button)
{
    scl::IWindow* window = scl::WIN(button);
    if (window == nullptr)
        return;
    const uint64_t at = seat();
    switch (window->ctrlID())
    {
    case kCloseId:
        ClosePanel(1);
        // Returns instead of breaking, so EnableControls is not run on a panel that has just been
        // closed.
        return;
    case kClearLabelId:
        m_table->runPlayerMenuCommand(kPlayerMenuRemoveBacklightCommand, m_playerId);
        uncheckLabelsExcept(0);
        refreshUserInfo();
        break;
    case kBlockButtonId:
    {
        // The wanted state is the opposite of the current one, so setPlayerFlag sends the command.
        // The check box and caption are then set from what the table reports afterwards, not from
        // the click.
        const bool block = !m_table->isPlayerChatBlocked(m_playerId);
        setPlayerFlag(kPlayerMenuBlockChatCommand, !block, block);
        if (hasPlayerMenuWindow(scl::WIN(m_blockChat.get())))
            m_blockChat->setCheckState(m_table->isPlayerChatBlocked(m_playerId), false);
        updateBlockCaption();
        break;
    }
    case kReportId:
        if (m_report)
            m_report(at);
        m_reportAllowed = false;
        break;
    default:
        showError("Not implemented yet!", scl::WIN(button)->text());
        break;
    }
    EnableControls();
}

// A press outside the text background closes the menu with result 0, where the close button gives
// 1. If the skin has no such background, presses do nothing here.
void CTablePlayerMenuPanel::mousePressed(const scl::CPoint& pos, bool /*left*/, bool /*right*/)
{
    if (hasPlayerMenuWindow(scl::WIN(m_textBackground.get())) &&
        !scl::WIN(m_textBackground.get())->windowRect().contains(pos))
        ClosePanel(0);
}

void CTablePlayerMenuPanel::formClosed(int result)
{
    // Runs before the base class so that the note is read while its control still has a window.
    if (hasPlayerMenuWindow(scl::WIN(m_note.get())) && !m_displayName.empty())
    {
        const CStringUtf8 text = m_note->textWithImageNames();
        // An untouched placeholder or an unchanged note is not stored: a note opened empty shows
        // the placeholder and compares equal to it on closing. The chain stops at the first false
        // test, so the notification goes out only after setPlayerNote has reported success.
        if (text != placeholder() && text != m_openedNote &&
            playerNotesService().setPlayerNote(m_playerId, m_displayName, text))
            if (utils::IChatServices* chat = utils::chatServices())
                chat->pushNotification(kPlayerMenuNoteChanged, m_playerId);
    }
    gui::CWidgetPokerPanel::formClosed(result);
}

bool CTableDialogCommon::isPlayerLoggedIn() const
{
    ITableWindowServices* s = services();
    // With no window services the player counts as logged out, which disables the note and the
    // colour labels.
    return s != nullptr && s->isLoggedIn();
}

// Returns null when there is no data helper, the skin lacks the menu, or the seat is out of range
// or empty. Otherwise the caller receives a panel created with new.
gui::IPokerPanel* makeTablePlayerMenuPanel(CTableDialogCommon& window, uint64_t seat)
{
    const gui::CGameDataHelperBase* helper = window.dataHelper();
    if (helper == nullptr || !window.resLoader().hasNode(CTablePlayerMenuPanel::kSkinPath))
        return nullptr;
    const CClientGameStateBase& state = helper->drawingStateBase();
    if (seat >= state.m_seats.size() || !state.m_seats[seat].isOccupied())
        return nullptr;
    // Each seat has its own report timer, numbered from kFirstChatReportTimer: seat 3 uses that
    // number plus 3. While it exists, the menu opens with reporting disabled.
    const bool reportAllowed =
        window.findTimer(CTableDialogCommon::kFirstChatReportTimer + int(seat)) == nullptr;
    CTableDialogCommon* table = &window;
    // The panel is given the player id, not the seat, so it follows the player. The seat for a
    // report is looked up at the click and passed to the callback.
    return new CTablePlayerMenuPanel(&window, state.m_seats[seat].m_playerId, reportAllowed,
                                     [table](uint64_t at) { table->reportPlayerChat(at); });
}

} // namespace Poker::forms
