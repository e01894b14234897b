/*
 * Puts the desktop table creation panel on a poker dialog and links the two. Each skin load drops
 * the old panels and builds new ones, either straight on the dialog or inside a scrollable
 * container when the skin has a panel area. A click on a create button is handed to the panel's
 * buttonClicked; the panel checks the data, sends the request and later closes the dialog through
 * its host pointer. The modal result, m_closedResult and m_ownsPanel carry the state between these
 * steps.
 */
#pragma once

#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/login/logincontrols.h"
#include "forms/scrollable/iscrollablecontentcontainerpanel.h"
#include "forms/tablecreation/ctablecreationdesktoppanel.h"
#include "forms/tablecreation/itablecreationdialog.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerpanel.h"

namespace Poker::forms
{

// The table creation dialog on one back end's poker dialog (the widgets one).
template <typename T>
class CTableCreationDialogImpl : public T, public ITableCreationDialog, public scl::IButtonEvents
{
public:
    // T is the first base, so it is already built when T::subsystem() names the back end for the
    // second one.
    CTableCreationDialogImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                             int32_t gameType, uint32_t reserved)
        : T(dataModel, pump, nullptr, true), ITableCreationDialog(gameType, reserved, T::subsystem(), this)
    {
    }
    ~CTableCreationDialogImpl() override
    {
        // This body runs before the base destructors, of which T's is the last, so panels and
        // buttons go while the dialog they sit on still exists.
        dropPanels();
        destroyButtons();
    }

    void formClosed(int result) override
    {
        // Stored first, so closedResult() already answers while the base handles the close. A
        // result of 0 or more is then not overwritten by destroyWindow.
        m_closedResult = result;
        dropPanels();
        T::formClosed(result);
    }
    lum::base::CStringUtf8 skinPath() const override { return "/createtabledialog"; }
    lum::base::CStringUtf8 placementKey() const override { return "/createtabledialog"; }
    lum::base::CStringUtf8 captionText() const override
    {
        return gui::IPokerDialog::getText("dlg.modify-table.caption");
    }

    void InitDialog() override
    {
        startOrClose(*this, [this] { T::InitDialog(); });
    }
    void LoadSkin() override
    {
        T::LoadSkin();
        // The old panels must go before m_ownsPanel is set below, because dropPanels reads the
        // flag as the earlier load left it.
        dropPanels();
        cdm::IClientSessionState* session = this->notificationSink().dataModelPtr();
        cc::CNotificationPump* pump = this->m_notificationPump;
        gui::CResLoader& loader = this->resLoader();
        const lum::base::CStringUtf8 area = skinPath() + "/panel-area";
        if (loader.hasNode(area))
        {
            // The container deletes the panel as its content, so dropPanels must not delete it a
            // second time.
            m_ownsPanel = false;
            m_container = this->createPanel(
                this,
                [session, pump, area]() -> gui::IPokerPanel*
                {
                    IScrollableContentContainerPanel* container = IScrollableContentContainerPanel::create(
                        IScrollableContentContainerPanel::kWidgets, session, pump, area);
                    return container ? container->asPanel() : nullptr;
                },
                false, true);
            auto* container = dynamic_cast<IScrollableContentContainerPanel*>(m_container);
            auto* containerWindow = dynamic_cast<scl::IWindow*>(m_container);
            if (container && controlExists(containerWindow))
            {
                containerWindow->showWindowImmediately(true);
                // The panel's window sits in the container, but its host is still the dialog, so
                // closing works the same way with or without a container.
                gui::IPokerPanel* panel = this->createPanel(
                    containerWindow,
                    [this, session, pump]() -> gui::IPokerPanel*
                    { return new CTableCreationDesktopPanel(session, pump, this, m_gameType); },
                    false, true);
                m_panel = panel;
                // The content starts at the container's corner, whatever the panel's own place.
                if (panel)
                {
                    scl::CPosition position = panel->position();
                    position.x -= position.left();
                    position.y -= position.top();
                    panel->setPosition(position);
                }
                container->setContentPanel(panel);
            }
        }
        else
        {
            m_ownsPanel = true;
            m_panel = this->createPanel(
                this,
                [this, session, pump]() -> gui::IPokerPanel*
                { return new CTableCreationDesktopPanel(session, pump, this, m_gameType); },
                false, true);
            if (auto* window = dynamic_cast<scl::IWindow*>(m_panel); controlExists(window))
                window->showWindowImmediately(true);
        }
        const lum::base::CStringUtf8 path = skinPath();
        constexpr unsigned kStyle =
            scl::kButtonHotImage | scl::kButtonDisabledImage | scl::kButtonPressedHotImage;
        if (loader.hasNode(path + "/btn-create"))
            loader.loadButton(this, kCreateId, path + "/btn-create", kStyle,
                              gui::IPokerDialog::getText("dlg.modify-table.btn-create"), *m_btnCreate);
        if (loader.hasNode(path + "/btn-cancel"))
            loader.loadButton(this, kCancelId, path + "/btn-cancel", kStyle,
                              gui::IPokerDialog::getText("dlg.modify-table.btn-close"), *m_btnCancel);
        this->setText(captionText());
    }
    // A create result does not close the dialog by itself: it becomes a click on the panel and the
    // answer is false, so the dialog stays open until the server has replied. Other results, such
    // as 0 for cancel, may close it at once.
    bool formMayClose() override
    {
        const int result = this->modalResult();
        if (result != kCreateId && result != kCreateAndStartId)
            return true;
        // The panel looks only at the control id of the button, so it can be given the dialog's
        // own one. Without a panel the click does nothing.
        if (auto* panel = tableCreationPanel())
            panel->buttonClicked(result == kCreateId ? m_btnCreate.get() : m_btnCreateAndStart.get());
        return false;
    }
    void DeviceOrientationDidChange(int /*orientation*/) override { cancel(); }
    void buttonClicked(scl::IButton* button) override
    {
        const int id = scl::WIN(button)->ctrlID();
        if (id == kCreateId || id == kCreateAndStartId)
        {
            // The id becomes the modal result because formMayClose picks the button to forward
            // from it. Its answer is not needed here, as nothing is being closed.
            this->setModalResult(id);
            formMayClose();
        }
        else if (id == kCancelId)
            cancel();
    }
    void destroyWindow() override
    {
        // A hidden dialog is closed by destroying its window, without formClosed.
        if (this->isWindow() && m_closedResult < 0)
            m_closedResult = this->modalResult();
        // Panels and buttons are children of the dialog's window and go before it.
        dropPanels();
        destroyButtons();
        T::destroyWindow();
    }

    gui::IPokerDialog& dialog() override { return *this; }
    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }

private:
    void cancel()
    {
        // A modal dialog has to end its modal state, while one that was only shown is closed
        // directly. Both ways report 0, the cancelled result.
        if (this->isWindow() && this->isModal())
            this->endModal(0);
        else
            this->closeDialog(0);
    }
    void destroyButtons()
    {
        for (scl::IButton* button : {m_btnCreate.get(), m_btnCreateAndStart.get(), m_btnCancel.get()})
            destroyControl(scl::WIN(button));
    }
};

} // namespace Poker::forms
