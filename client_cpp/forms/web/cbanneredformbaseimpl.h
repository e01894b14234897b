/*
 * Puts a web view into a dialog or panel of the form framework and ties the two lifetimes
 * together. Loading the skin creates the view, completes its address, reads the script templates,
 * hooks up the events and only then requests the page. Page commands come back through the event
 * processor, while the form answers by running named script templates in the page. Sizes and
 * background come from the skin's own image when it has one, otherwise from the view's rectangle,
 * so the view has to exist before they are computed. Two thin subclasses adapt closing and show or
 * hide announcements to dialogs and panels.
 */
#pragma once

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/web/ibanneredformbase.h"
#include "forms/web/webformsservices.h"
#include "gui/ui/cpokerdialogimpl.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/xml/cxmlelem.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iform.h"
#include "utils/widgetutils.h"

#include <QPointer>
#include <QVariant>

#include <exception>

namespace Poker::forms
{

// The buttons of the web-view forms: the kit's strips of normal, pressed, hover, disabled and
// pressed-hover rows.
constexpr unsigned kWebButtonStyle =
    scl::kButtonHotImage | scl::kButtonDisabledImage | scl::kButtonPressedHotImage;

// Logs of the web-view forms (bannered.cpp).
lum::base::logging::CLogger& banneredFormsLogger();

// The web-view base over one form class of the dialog framework (widgets or Quick dialog or
// panel): the web view placed from the form's skin, its page loaded, the templates run and the
// page's commands taken.
template <typename T> class CBanneredFormBaseImpl : public T, public IBanneredFormBase
{
public:
    // T is the first base, so it is already constructed when T::subsystem() is evaluated for the
    // second base's arguments. Swapping the two bases would break that.
    CBanneredFormBaseImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                          gui::CPokerDialogsHolder* holder, const lum::base::CStringUtf8& skinPath,
                          const lum::base::CStringUtf8& pageUrl, scl::IBannerEvents* callback,
                          const lum::base::CStringUtf8& widgetType)
        : T(dataModel, pump, holder, true),
          IBanneredFormBase(skinPath, pageUrl, callback, widgetType, T::subsystem())
    {
    }
    ~CBanneredFormBaseImpl() override { destroyBannerWindow(); }

    // --- IBanneredFormBase
    void webViewCloseRequested(scl::IBanner* banner) override
    {
        // Events of another banner are ignored. Panels are not closed here; the panel subclass
        // overrides this method and decides by its own flag.
        if (banner != m_banner || this->isPanel())
            return;
        this->closeDialog(0);
    }

    bool webViewCustomCommandIssued(scl::IBanner* banner, const lum::base::CStringUtf8& command) override
    {
        if (banner != m_banner)
            return false;
        if (command == "on-close")
        {
            // A virtual call, so a panel applies its own closing rule. The command counts as
            // handled even when that rule keeps the panel open.
            webViewCloseRequested(banner);
            return true;
        }
        if (command.startsWith("select-file"))
        {
            // The id is extracted now and captured by value, because the command reference need
            // not outlive this call.
            const lum::base::CStringUtf8 id = selectFileRequestId(command);
            // The file dialog opens after the web view's event has returned.
            this->postCall([this, id] { selectFile(id); }, true);
        }
        return false;
    }

    void setBannerCtrlId(int id) override
    {
        // The id is stored as a property on the view's QObject, so the view has to be created
        // first.
        if (!bannerWindowExists())
            loadBanner();
        if (QObject* object = WIN(m_banner)->qObject())
            object->setProperty("sclDlgCtrlID", id);
    }

    void setBannerQueryItems(const QueryItems& items) override
    {
        // The items are stored before the check: without a window they wait for the page load in
        // loadBanner, with one the page is reloaded at once.
        m_banner->m_params = items;
        if (bannerWindowExists())
            webFormsServices().loadBannerPage(m_banner);
    }

    void setBannerHtml(const lum::base::CStringUtf8& html, const lum::base::CStringUtf8& baseUrl) override
    {
        // Creating the view also requests its configured page, so the given HTML has to be set
        // afterwards.
        if (!bannerWindowExists())
            loadBanner();
        m_banner->setHtml(html, baseUrl);
    }

    lum::base::CStringUtf8 runScriptTemplate(const lum::base::CStringUtf8& name,
                                             const ScriptArguments& args) override
    {
        const auto found = m_scriptTemplates.find(name);
        // An unknown template name yields an empty string, whereas arguments that cannot be
        // formatted yield a localized error text. Both return before a view is created; otherwise
        // the result is that of the script.
        if (found == m_scriptTemplates.end())
            return lum::base::CStringUtf8();
        lum::base::CStringUtf8 script;
        if (!formatScript(found->second, args, script))
            return skinText("error-message.operation-failed");
        if (!bannerWindowExists())
            loadBanner();
        return m_banner->evaluateJavaScript(script);
    }

    void showBannerSnapshot(bool show) override
    {
        if (bannerWindowExists())
            m_banner->showSnapshot(show);
    }

    void loadBanner() override
    {
        gui::CResLoader& loader = this->resLoader();
        // Remembered before scaling, so that only a scale applied here is reset at the end. A
        // loader that arrives already scaled keeps its scale for the caller.
        const bool resetScaling = !loader.isScaled();
        if (resetScaling)
            this->updateResLoaderScale();
        try
        {
            loader.loadBanner(static_cast<scl::IWindow*>(this), kBannerCtrlId, skinPath() + "/banner", 0,
                              *m_banner);
            // The address is extended before the page is requested below. Both values are encoded
            // as query values, and webApiUrl is added only when that endpoint is configured.
            if (!m_widgetType.empty() && bannerHasAddress())
            {
                IWebFormsServices& services = webFormsServices();
                m_banner->m_url =
                    services.appendUrlQuery(m_banner->m_url, "widgetType", encodeQueryValue(m_widgetType));
                const lum::base::CStringUtf8 api = services.endpointUrl("webApiUrl");
                if (!api.empty())
                    m_banner->m_url =
                        services.appendUrlQuery(m_banner->m_url, "webApiUrl", encodeQueryValue(api));
            }
            const lum::base::xml::CXmlElem section = loader.getNode(skinPath());
            // A panel that already has a window keeps its caption; other forms take the skin's
            // title, if it is not empty.
            if (!(this->isPanel() && this->isWindow()))
            {
                const lum::base::xml::CXmlAttribute title = section.findAttribute("title");
                if (!title.isNull() && !title.value().empty())
                    this->setText(skinText(title.value()));
            }
            // Without an "img" node the background depends on the view, which exists only from the
            // loadBanner call above onwards.
            if (section.findChild("img").isNull())
                this->LoadSkinBackground();
            readScriptTemplates(section);
            // Set before the page is requested, so that its first commands find a receiver. An
            // external processor replaces the form, whose own command handling then runs only if
            // that processor forwards to it.
            m_banner->setEventProcessor(m_bannerEvents ? m_bannerEvents : this);
            webFormsServices().loadBannerPage(m_banner);
        }
        catch (const lum::base::xml::EXmlException& e)
        {
            this->showNativeMessageBox(scl::IForm::Critical, gui::CSkinLS::errorText(e), "Kav Poker", false,
                                       false, lum::base::CStringUtf8(), false, scl::IForm::emptyCallback);
            // The form stays open without a view; bannerWindowExists() is then false, and sizes
            // and background fall back to those of T.
            destroyBannerWindow();
        }
        if (resetScaling)
            loader.resetScaling();
    }

    // The text of a string id in the form's skin strings.
    lum::base::CStringUtf8 skinText(const lum::base::CStringUtf8& id) const
    {
        return gui::CSkinLS::getText(id);
    }

    // --- the dialog framework
    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    lum::base::CStringUtf8 skinPath() const override { return m_skinPath; }
    // Forms with the same skin path share one key unless a subclass overrides this, as the casino
    // game window does.
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }

    void destroyWindow() override
    {
        // The view was created inside this form's window, so it is taken down before that window
        // goes.
        destroyBannerWindow();
        T::destroyWindow();
    }

    void formClosed(int result) override
    {
        // Only an external processor is told. Calling the form's own handler here would request a
        // close while closing.
        if (m_bannerEvents)
            m_bannerEvents->webViewCloseRequested(m_banner);
        T::formClosed(result);
    }

    void LoadSkin() override
    {
        T::LoadSkin();
        if (hasBanner())
            loadBanner();
    }

    void InitDialog() override
    {
        try
        {
            T::InitDialog();
            if (this->isPanel() && this->isWindow())
                this->updateData(false);
            LoadSizes();
            // The sizes taken from the web view.
            if (!hasOwnBackground() && bannerWindowExists() && !this->isPanel())
            {
                // The view's size becomes the content size, and the frame parts are added to it: a
                // view of 800x600 with a content offset of 10 and a menu bar of 20 gives a client
                // area of 810x620.
                this->ApplyMinSize();
                this->setClientSize(scl::CSize(this->m_originalSize.width + this->contentOffsetX(),
                                               this->m_originalSize.height + this->menuBarHeight()));
            }
        }
        catch (const std::exception& e)
        {
            this->showNativeMessageBox(scl::IForm::Critical, gui::CSkinLS::errorText(e), "Kav Poker", false,
                                       false, lum::base::CStringUtf8(), false, scl::IForm::emptyCallback);
            this->closeForm(0);
        }
    }

    void LoadSkinBackground() override
    {
        if (hasOwnBackground() || !bannerWindowExists())
        {
            T::LoadSkinBackground();
            return;
        }
        this->ApplyBorderless(this->isBorderless());
        if (scl::IForm* form = this->dialogForm())
        {
            // The background is laid out again and pushed to the bottom of the stacking order, so
            // that it does not cover the web view.
            form->layoutBackground();
            if (scl::IWindow* background = form->backgroundControl(); background && background->isWindow())
                background->lower();
        }
    }

    void LoadSizes() override
    {
        if (hasOwnBackground() || !bannerWindowExists())
        {
            T::LoadSizes();
            return;
        }
        const scl::CPosition rect = WIN(m_banner)->windowRect();
        this->m_originalSize = scl::CSize(rect.width, rect.height);
        // The minimum equals the original size, so the view's size is also the lower limit of the
        // form.
        this->m_minSize = this->m_originalSize;
    }

    int backgroundWidth() const override
    {
        if (const int own = T::backgroundWidth(); own > 0)
            return own;
        return frameExtra().width + (bannerWindowExists() ? WIN(m_banner)->windowRect().width : 0);
    }
    int backgroundHeight() const override
    {
        // A positive height from T wins. Otherwise a menu bar of 24 and a view of 600 give 624,
        // and without a view only the 24 remain.
        if (const int own = T::backgroundHeight(); own > 0)
            return own;
        return frameExtra().height + (bannerWindowExists() ? WIN(m_banner)->windowRect().height : 0);
    }

    void queueNotification(const cdm::CNotification* notification) override
    {
        scl::IWindow* window = this->dialogWindow();
        // Reloading the page may end up destroying this form. The QPointer turns null when the
        // window's object dies, and the base class is then not called on a dead form. It is null
        // from the start when there is no dialog window.
        QPointer<QObject> guard(window ? window->qObject() : nullptr);
        if (notification->kind() == cdm::CNotification::ntReady && bannerWindowExists())
            webFormsServices().loadBannerPage(m_banner);
        if (guard)
            T::queueNotification(notification);
    }

    // Both tests are needed: destroyBannerWindow() removes the window but leaves m_banner set.
    bool bannerWindowExists() const { return m_banner && WIN(m_banner)->isWindow(); }

    // Re-applies the borderless flag (overridden by forms that are never borderless).
    virtual void ApplyBorderless(bool borderless)
    {
        // False changes nothing; it does not bring a removed frame back.
        if (borderless)
            this->setBorderless();
    }

protected:
    // The skin gives the form a background image of its own ("img").
    bool hasOwnBackground() const
    {
        gui::CResLoader& loader = this->resLoader();
        return loader.hasNode(skinPath() + "/img");
    }
    scl::CSize frameExtra() const { return scl::CSize(this->contentOffsetX(), this->menuBarHeight()); }

    // Image upload for the page: the chosen picture as a JPEG data URL through "sendImage", a
    // cancelled choice through "errorSendImage", a file that is no picture in an error box.
    void selectFile(const lum::base::CStringUtf8& id)
    {
        scl::CImage image;
        scl::IWindow* parent = T::subsystem() == 0 ? static_cast<scl::IWindow*>(this) : nullptr;
        // A false result means the file was no usable picture; a cancelled choice returns true
        // with an empty image, handled below.
        if (!utils::chooseAvatarImage(parent, *this, image))
        {
            this->showNativeMessageBox(scl::IForm::Critical, skinText("dlg.avatar-mngr.err.wrong-image"),
                                       skinText("dlg.messagebox-caption.error"), false, false,
                                       lum::base::CStringUtf8(), false, scl::IForm::emptyCallback);
            return;
        }
        if (image.isEmpty())
        {
            // Escaping keeps a quote in the translated text from ending the script string it is
            // placed in.
            runScriptTemplate("errorSendImage",
                              {id, "'" +
                                       scl::IBanner::escapeForScript(scl::toQString(
                                           skinText("dlg.avatar-mngr.err.no-image-selected"))) +
                                       "'"});
            return;
        }
        const lum::base::CStringUtf8 data = jpegDataUrl(image.qPixmap().toImage());
        // When the picture cannot be encoded, the page gets no script call at all.
        if (data.empty())
            return;
        runScriptTemplate("sendImage", {id, "'image.jpg'", "'" + data + "'"});
    }

    void destroyBannerWindow()
    {
        if (!m_banner)
            return;
        // Detached first, so that events raised while the window is destroyed do not reach a form
        // being torn down. Repeated calls, as from destroyWindow() and then the destructor, find
        // no window and do nothing more.
        m_banner->setEventProcessor(nullptr);
        if (WIN(m_banner)->isWindow())
            WIN(m_banner)->destroyWindow();
    }
};

// A dialog with a web view: announces its showing and hiding when it is a dialog window.
template <typename T> class CBanneredDialogImpl : public CBanneredFormBaseImpl<T>
{
public:
    using CBanneredFormBaseImpl<T>::CBanneredFormBaseImpl;

    void showWindow(bool show) override
    {
        T::showWindow(show);
        // Only showing is announced here; the matching false is posted by formClosed(), not by
        // showWindow(false).
        if (show && (this->isDialog() || this->isModal()))
            this->PostWillShowHide(true);
    }

    void formClosed(int result) override
    {
        // Evaluated before the base call, since closing may change the window and modal state it
        // reads.
        const bool announce = this->isDialog() || (this->isWindow() && this->isModal());
        CBanneredFormBaseImpl<T>::formClosed(result);
        if (announce)
            this->PostWillShowHide(false);
    }
};

// A panel with a web view: the page closes it only when it may.
template <typename T> class CBanneredPanelImpl : public CBanneredFormBaseImpl<T>
{
public:
    CBanneredPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                       gui::CPokerDialogsHolder* holder, const lum::base::CStringUtf8& skinPath,
                       bool closeOnPageRequest, const lum::base::CStringUtf8& pageUrl,
                       scl::IBannerEvents* callback, const lum::base::CStringUtf8& widgetType)
        : CBanneredFormBaseImpl<T>(dataModel, pump, holder, skinPath, pageUrl, callback, widgetType),
          m_closeOnPageRequest(closeOnPageRequest)
    {
    }

    void webViewCloseRequested(scl::IBanner* banner) override
    {
        // Replaces the base rule, which ignores panels: here the panel closes through ClosePanel,
        // provided the request is from its own banner and the flag permits it.
        if (banner == this->m_banner && m_closeOnPageRequest)
            this->ClosePanel(0);
    }

    bool closeOnPageRequest() const { return m_closeOnPageRequest; }

protected:
    bool m_closeOnPageRequest;
};

} // namespace Poker::forms
