/*
 * Builds the window around the combined lobby panel and finds or makes the one for a given
 * tournament. The static open looks in the dialogs' holder first, falls back to the classic lobby
 * when the skin lacks this frame's node, and otherwise creates the dialog, gives it a window and
 * brings it forward. Loading the skin makes the inner panel, which supplies the caption, and an
 * optional close button. The panel pointer is shared by both classes here; the panel is destroyed
 * before a new load, on closing and on destruction.
 */
#include "forms/tournamentlobby/itournamentlobbycombineddialog.h"

#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/tournamentlobby/ctournamentlobby.h"
#include "forms/tournamentlobby/itournamentlobbycombinedpanel.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "gui/base/cresloader.h"
#include "gui/cpokerdialogsholder.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "gui/ui/ipokerpanel.h"

#include <QApplication>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// The only instance: the frame exists for the widgets back end alone.
class CTournamentLobbyCombinedDialogImpl : public gui::CWidgetPokerDialog,
                                           public ITournamentLobbyCombinedDialog
{
public:
    CTournamentLobbyCombinedDialogImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                       gui::CPokerDialogsHolder* holder, uint32_t tournamentId)
        : gui::CWidgetPokerDialog(dataModel, pump, holder, true),
          ITournamentLobbyCombinedDialog(tournamentId), m_dataModel(dataModel)
    {
        // Only the button object is made here, with this dialog as its click listener; it gets a
        // window in LoadSkin, and only when the skin has the node.
        m_closeButton.reset(scl::IButton::createInstance(0, this));
    }
    ~CTournamentLobbyCombinedDialogImpl() override
    {
        gui::IPokerDialog::destroyPanel(m_lobbyPanel);
        // The button object belongs to the interface base and is freed after this body, so its
        // window is taken down here while both still exist.
        if (m_closeButton && scl::WIN(m_closeButton.get())->isWindow())
            scl::WIN(m_closeButton.get())->destroyWindow();
        destroyWindow();
    }

    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    CStringUtf8 skinPath() const override { return kSkinPath; }
    CStringUtf8 placementKey() const override
    {
        // Built by the same function as the id that open searches for, so the two agree for one
        // tournament.
        return gui::CPokerDialogsHolder::makeDialogId(m_tournamentId);
    }
    CStringUtf8 captionText() const override
    {
        // Empty until the panel exists, since a dynamic_cast of a null pointer gives null.
        if (auto* panel = dynamic_cast<gui::IPokerDialog*>(m_lobbyPanel))
            return panel->captionText();
        return CStringUtf8();
    }
    void InitDialog() override
    {
        startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); });
    }
    void ReloadSkin(bool updateScale) override { gui::CWidgetPokerDialog::ReloadSkin(updateScale); }
    void LoadSkin() override
    {
        // Removes the panel of an earlier load, so that a second run replaces it instead of adding
        // another.
        gui::IPokerDialog::destroyPanel(m_lobbyPanel);
        gui::CWidgetPokerDialog::LoadSkin();
        cdm::IClientSessionState* model = m_dataModel;
        cc::CNotificationPump* pump = notificationPump();
        const int subsystem = this->subsystem();
        const uint32_t id = m_tournamentId;
        const CStringUtf8 path = skinPath() + "/lobby-panel";
        m_lobbyPanel = createPanel(
            this,
            [=]() -> gui::IPokerPanel*
            {
                // With a null holder the panel's closeLobby turns to its root window instead of
                // closing itself as a panel.
                ITournamentLobbyCombinedPanel* panel =
                    ITournamentLobbyCombinedPanel::create(subsystem, model, pump, id, path, nullptr);
                return panel ? panel->panel() : nullptr;
            },
            false, true);
        if (auto* window = dynamic_cast<scl::IWindow*>(m_lobbyPanel))
            window->showWindowImmediately(true);
        if (checkControlNode("/btn_close", scl::WIN(m_closeButton.get())))
            resLoader().loadButton(this, kCloseId, skinPath() + "/btn_close", 11,
                                   gui::CSkinLS::getText("dlg.tournament-lobby.btn-close"), *m_closeButton);
        // Comes last because the caption is asked from the panel made above.
        setText(captionText());
    }
    void formClosed(int result) override
    {
        gui::IPokerDialog::destroyPanel(m_lobbyPanel);
        gui::CWidgetPokerDialog::formClosed(result);
    }

    gui::IPokerDialog& dialog() override { return *this; }

private:
    cdm::IClientSessionState* m_dataModel;
};

} // namespace

const char* const ITournamentLobbyCombinedDialog::kSkinPath = "/tournamentlobbydialog";

ITournamentLobbyCombinedDialog::ITournamentLobbyCombinedDialog(uint32_t tournamentId)
    : m_tournamentId(tournamentId)
{
}

ITournamentLobbyCombinedDialog::~ITournamentLobbyCombinedDialog() = default;

ITournamentLobbyCombinedDialog*
ITournamentLobbyCombinedDialog::create(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                       gui::CPokerDialogsHolder* dialogsHolder, uint32_t tournamentId)
{
    return new CTournamentLobbyCombinedDialogImpl(dataModel, pump, dialogsHolder, tournamentId);
}

void ITournamentLobbyCombinedDialog::buttonClicked(scl::IButton* button)
{
    // A null button or one without a window counts as a request to close; a live button with
    // another id is ignored. The inner panel may pass its own close button here, so that button's
    // id must equal kCloseId to have an effect.
    if (button && scl::WIN(button)->isWindow() && scl::WIN(button)->ctrlID() != kCloseId)
        return;
    dialog().closeDialog(kCloseId);
}

void ITournamentLobbyCombinedDialog::setTournamentId(uint32_t tournamentId)
{
    m_tournamentId = tournamentId;
    // Without a panel the stored id is enough, as LoadSkin hands it to the next one.
    if (auto* panel = dynamic_cast<ITournamentLobbyCombinedPanel*>(m_lobbyPanel))
        panel->setTournamentId(tournamentId);
}

gui::IPokerDialog* ITournamentLobbyCombinedDialog::open(uint32_t tournamentId,
                                                        gui::CPokerDialogsHolder& holder)
{
    const CStringUtf8 id = gui::CPokerDialogsHolder::makeDialogId(tournamentId);
    if (gui::IPokerDialog* existing = holder.findPokerDialog(id, true))
        return existing;
    if (!clientResLoader().hasNode(kSkinPath))
        return CTournamentLobby::open(tournamentId, holder);
    // Qt keeps override cursors on a stack, so this call needs its matching restore before either
    // return below.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ITournamentLobbyServices& services = tournamentLobbyServices();
    auto* lobby = static_cast<CTournamentLobbyCombinedDialogImpl*>(
        create(services.session(), services.pump(), &holder, tournamentId));
    lobby->createTopLevelForm(nullptr);
    QApplication::restoreOverrideCursor();
    // No window came up, so the dialog is deleted here and the caller gets null.
    if (!lobby->isWindow())
    {
        delete lobby;
        return nullptr;
    }
    // Looks again under the same id, and uses the new dialog when the holder does not find one.
    gui::IPokerDialog* shown = holder.findPokerDialog(id, false);
    if (shown == nullptr)
        shown = lobby;
    if (auto* form = dynamic_cast<scl::IForm*>(shown))
    {
        scl::WIN(form)->showWindow(true);
        form->bringToFront();
    }
    return shown;
}

} // namespace Poker::forms
