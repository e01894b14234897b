#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/ui/ibanner.h"

#include <map>
#include <utility>
#include <vector>

class QImage;

namespace lum::base::xml
{
class CXmlElem;
}

namespace Poker::forms
{

// The web-view part of a dialog or panel whose content is a page of the room: the web view it
// owns, the form's script templates from the skin, and the page commands every such form takes.
class IBanneredFormBase : public scl::IBannerEvents
{
public:
    // The banner control's id in its form.
    static constexpr int kBannerCtrlId = 13501;
    // More arguments than a template has placeholders for.
    static constexpr size_t kMaxScriptArguments = 7;

    using QueryItems = std::vector<std::pair<lum::base::CStringUtf8, lum::base::CStringUtf8>>;
    using ScriptArguments = std::vector<lum::base::CStringUtf8>;

    // --- scl::IBannerEvents: overridden by the form templates
    void webViewCloseRequested(scl::IBanner* banner) override = 0;
    bool webViewCustomCommandIssued(scl::IBanner* banner, const lum::base::CStringUtf8& command) override = 0;

    ~IBanneredFormBase() override;
    IBanneredFormBase(const IBanneredFormBase&) = delete;
    IBanneredFormBase& operator=(const IBanneredFormBase&) = delete;

    virtual void setBannerCtrlId(int id) = 0;
    // The extra query items of the page address; the page is loaded again when it is shown.
    virtual void setBannerQueryItems(const QueryItems& items) = 0;
    virtual void setBannerHtml(const lum::base::CStringUtf8& html, const lum::base::CStringUtf8& baseUrl) = 0;
    // The named template with %1..%n replaced by the arguments (as given), run in the page; its
    // result as text. Empty for an unknown name; the "operation failed" text for more than seven
    // arguments (nothing runs then).
    virtual lum::base::CStringUtf8 runScriptTemplate(const lum::base::CStringUtf8& name,
                                                     const ScriptArguments& args) = 0;
    virtual void showBannerSnapshot(bool show) = 0;
    // False skips the web view in LoadSkin (a form that makes it later).
    virtual bool hasBanner() { return true; }
    // Creates the web view from the skin, completes its address and loads the page.
    virtual void loadBanner() = 0;

    scl::IBanner* banner() const { return m_banner; }
    const lum::base::CStringUtf8& widgetType() const { return m_widgetType; }
    const std::map<lum::base::CStringUtf8, lum::base::CStringUtf8>& scriptTemplates() const
    {
        return m_scriptTemplates;
    }
    scl::IBannerEvents* bannerEvents() const { return m_bannerEvents; }
    // The web view has an address to complete: a page URL or an endpoint name.
    bool bannerHasAddress() const;

    // The request id of a "select-file" command (its query item "id"; empty without one).
    static lum::base::CStringUtf8 selectFileRequestId(const lum::base::CStringUtf8& command);
    // The template text with its placeholders replaced, or false with more than seven arguments.
    static bool formatScript(const lum::base::CStringUtf8& script, const ScriptArguments& args,
                             lum::base::CStringUtf8& out);
    // The value of a query item of a command's query (the text after the first "?"); empty
    // when absent. `found` tells whether the item was there.
    static lum::base::CStringUtf8 commandQueryItem(const lum::base::CStringUtf8& command, const char* key,
                                                   bool* found = nullptr);
    // The JPEG data URL (quality 75, same size) of the image's pixels; empty when it cannot be
    // encoded.
    static lum::base::CStringUtf8 jpegDataUrl(const QImage& image);

protected:
    IBanneredFormBase(const lum::base::CStringUtf8& skinPath, const lum::base::CStringUtf8& pageUrl,
                      scl::IBannerEvents* callback, const lum::base::CStringUtf8& widgetType, int subsystem);

    // The templates of the "scripts" element of the form's section: trimmed, blank ones
    // skipped, a repeated id replacing the earlier text.
    void readScriptTemplates(const lum::base::xml::CXmlElem& section);

    lum::base::CStringUtf8 m_skinPath;
    lum::base::CStringUtf8 m_widgetType;
    scl::IBanner* m_banner = nullptr;
    std::map<lum::base::CStringUtf8, lum::base::CStringUtf8> m_scriptTemplates;
    scl::IBannerEvents* m_bannerEvents = nullptr;
};

} // namespace Poker::forms
