/*
 * Implements a scrolling container and its default content once for both back ends, with the panel
 * base and the form type as template parameters. The container loads its own skin first and then
 * either loads the content it was given or makes a CContentPanel. Scrolling is checked again
 * whenever the size or the content has changed: after placement in postLoad and after a
 * replacement in makeScrollable. The content is dropped before the container's own window goes.
 */
#pragma once

#include "forms/formskin.h"
#include "forms/scrollable/iscrollablecontentcontainerpanel.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "lum/xml/exmlexception.h"
#include "scl/ui/quick/cquickform.h"
#include "scl/ui/widgets/cwidgetform.h"

namespace Poker::forms
{

// The content panel a container makes from the skin: no controls of its own.
template <typename TBase> class CContentPanel : public TBase
{
public:
    // The owner is kept as a plain pointer for owner() and is not passed to the base, which gets
    // null in its place.
    CContentPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump, gui::IPokerPanel* owner,
                  const lum::base::CStringUtf8& ownerPath)
        : TBase(session, pump, nullptr, true), m_owner(owner), m_ownerPath(ownerPath)
    {
        // The container deletes it.
        TBase::m_deleteOnClose = false;
    }
    ~CContentPanel() override { TBase::destroyWindow(); }

    lum::base::CStringUtf8 skinPath() const override
    {
        // For an owner at "/a" this is "/a/content_panel" if the skin has that node, otherwise
        // "/a" itself. The skin is asked at each call, so the answer can change with the skin.
        const lum::base::CStringUtf8 own = m_ownerPath + "/content_panel";
        return clientResLoader().hasNode(own) ? own : m_ownerPath;
    }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    gui::IPokerPanel* owner() const { return m_owner; }

private:
    gui::IPokerPanel* m_owner;
    lum::base::CStringUtf8 m_ownerPath;
};

// The container over one back end's panel base (TForm: that back end's form, which scrolls).
template <typename TBase, typename TForm>
class CScrollableContentContainerPanelImpl : public TBase, public IScrollableContentContainerPanel
{
public:
    CScrollableContentContainerPanelImpl(int kind, cdm::IClientSessionState* session,
                                         cc::CNotificationPump* pump, const lum::base::CStringUtf8& skinPath)
        : TBase(session, pump, nullptr, true), IScrollableContentContainerPanel(skinPath), m_kind(kind)
    {
        TBase::m_deleteOnClose = false;
    }
    ~CScrollableContentContainerPanelImpl() override
    {
        // Content first, while the container's window that holds it still exists. It has to happen
        // in this destructor, because the interface's own destructor does nothing with the
        // content.
        dropContent();
        TBase::destroyWindow();
    }

    int backendKind() const override { return m_kind; }
    gui::IPokerPanel* asPanel() override { return this; }

    lum::base::CStringUtf8 skinPath() const override { return m_skinPath; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }

    // Handles both a first load and a reload. Content that is already there, whether set by
    // setContentPanel or left from an earlier load, is loaded into the container again; otherwise
    // a default one is made.
    void LoadSkin() override
    {
        TBase::LoadSkin();
        if (m_contentPanel)
        {
            try
            {
                resLoader().loadControl(this, -1, 0, m_contentPanel);
            }
            catch (const lum::base::xml::EXmlException&)
            {
                // A content that fails to load is closed, so it does not stay open half loaded,
                // and the error still goes on to the caller.
                if (auto* form = dynamic_cast<scl::IForm*>(m_contentPanel);
                    form && scl::WIN(form)->isWindow())
                    form->closeForm(-1);
                throw;
            }
        }
        else
        {
            // The base class runs the factory, which picks the content class by the container's
            // back end. A null result becomes an exception below, so a successful load leaves the
            // container with content.
            m_contentPanel = TBase::createPanel(
                this,
                [this]
                {
                    return IScrollableContentContainerPanel::createContentPanel(
                        *this, TBase::notificationSink().dataModelPtr(), TBase::m_notificationPump, this);
                },
                false, true);
            if (!m_contentPanel)
                throw lum::base::xml::EXmlException(m_skinPath + "Error loading content panel!");
        }
        if (auto* window = dynamic_cast<scl::IWindow*>(m_contentPanel); window && window->isWindow())
            window->showWindowImmediately(true);
    }

    // After the loader has placed and sized the container in its parent.
    void postLoad() override
    {
        // Whether the content is larger than the container can be judged only now that the
        // container has its final size.
        TBase::postLoad();
        if (auto* form = contentForm(); form && scl::WIN(form)->isWindow())
            form->checkForScrollable(true);
    }

    void formClosed(int result) override
    {
        // Closing the container closes its content too, before the base class deals with the
        // result, since after that the container may be going away.
        dropContent();
        TBase::formClosed(result);
    }

protected:
    void makeScrollable(gui::IPokerPanel* content) override
    {
        auto* window = dynamic_cast<scl::IWindow*>(content);
        auto* form = dynamic_cast<TForm*>(content);
        // Without windows on both sides nothing is placed. The panel is already stored as the
        // content, so a later LoadSkin loads it.
        if (!TBase::isWindow() || !window || !window->isWindow())
            return;
        // Content that is already a child keeps its place; only one from another parent is moved.
        if (window->parentWindow(false) != static_cast<scl::IWindow*>(this))
        {
            // Read before the parent changes, because the new parent has its own coordinates.
            // Taking off the left and top edges puts the content at the corner and leaves its size
            // as it was.
            scl::CPosition position = content->position();
            position.x -= position.left();
            position.y -= position.top();
            window->setParent(this);
            content->setPosition(position);
        }
        // The form is null for a panel of the other back end, which is then shown without the
        // scroll check.
        if (form)
            form->checkForScrollable(true);
        window->showWindowImmediately(true);
    }

private:
    // Null both when there is no content and when the content is not this back end's form, so
    // callers test the result.
    TForm* contentForm() const { return dynamic_cast<TForm*>(m_contentPanel); }

    int m_kind;
};

using CWidgetScrollableContentContainerPanel =
    CScrollableContentContainerPanelImpl<gui::CWidgetPokerPanel, scl::CWidgetForm>;
using CQuickScrollableContentContainerPanel =
    CScrollableContentContainerPanelImpl<gui::CQuickPokerPanel, scl::CQuickForm>;

} // namespace Poker::forms
