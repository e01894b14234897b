#pragma once

#include "scl/base/sclqstring.h"
#include "scl/ui/istatic.h"

#include <QUrl>

#include <functional>

namespace Poker::scl
{

class IHyperLink;

// Listener of a hyperlink.
class IHyperLinkEvents : public IStaticEvents
{
public:
    // True when the listener handled the click; otherwise the address opens in the browser.
    virtual bool hyperLinkClicked(IHyperLink* /*sender*/) { return false; }
};

// A clickable link label: a static whose text is an anchor made of a visible text and
// an address, drawn in a normal and a hover font.
class IHyperLink
{
public:
    virtual ~IHyperLink();

    virtual void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text,
                        const lum::base::CStringUtf8& link, const CFont& font, const CFont& hoverFont,
                        unsigned style, int ctrlId) = 0;
    virtual void setLink(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& link) = 0;
    virtual void linkClicked() = 0;
    virtual lum::base::CStringUtf8 link() const = 0;
    virtual void setHoverFont(const CFont& font) = 0;
    // Takes the hover or the normal font by the mouse and rebuilds the anchor's style.
    virtual void updateLinkFont() = 0;

    const CFont& hoverFont() const { return m_hoverFont; }

    static IHyperLink* createInstance(int subsystem, IHyperLinkEvents* eventProcessor);

    // The address and the visible text of a link's HTML: the first anchor's href and
    // the text of its block; the HTML itself as text when it has no anchor.
    static void parseLinkHtml(const lum::base::CStringUtf8& html, lum::base::CStringUtf8& address,
                              lum::base::CStringUtf8& text);
    // The HTML of a link: the anchor styled with `style`; an address that is no valid
    // URL becomes "about:blank".
    static lum::base::CStringUtf8 buildLinkHtml(const lum::base::CStringUtf8& style,
                                                const lum::base::CStringUtf8& text,
                                                const lum::base::CStringUtf8& link);

protected:
    CFont m_hoverFont;
};

// Opens an address in the system browser; only http and https addresses are opened,
// others are refused and logged. A wait cursor shows for one second.
bool openUrlInBrowser(const lum::base::CStringUtf8& address);
bool openUrlInBrowser(const QUrl& url);

// Opens a "mailto:" address in the system's mail program; false for another scheme or when no
// program took it.
bool openMailProgram(const lum::base::CStringUtf8& address);

// The system's URL opener; tests put a recording one in place. Null restores the system's.
using UrlOpener = std::function<bool(const QUrl&)>;
void setUrlOpener(UrlOpener opener);

// What shows a page that no desktop browser took (the program's own web window, or a message that
// it could not be opened); the program sets it, null removes it.
using BrowserFallback = std::function<void(const QUrl&)>;
void setBrowserFallback(BrowserFallback fallback);
// Hands the page to the fallback; whether there was one.
bool showInBrowserFallback(const QUrl& url);

// The link's behaviour over one back end's static.
template <typename B> class CHyperLinkImpl : public IHyperLink, public B
{
public:
    explicit CHyperLinkImpl(IHyperLinkEvents* eventProcessor) : B(nullptr)
    {
        SCL_ASSERT(eventProcessor != nullptr);
        B::m_eventProcessor = eventProcessor;
    }

    // The shared part of creation, run by the leaf after it made its label.
    void create(IWindow* /*parent*/, const CPosition& pos, const lum::base::CStringUtf8& text,
                const lum::base::CStringUtf8& link, const CFont& font, const CFont& hoverFont,
                unsigned /*style*/, int /*ctrlId*/) override
    {
        if (!B::isWindow())
            return;
        B::setFont(font);
        setHoverFont(hoverFont);
        if (!text.empty() || !link.empty())
            setLink(text, link);
        B::setPosition(pos);
    }
    // The static's own creation does nothing: the link's does the work.
    void create(IWindow*, const CPosition&, const lum::base::CStringUtf8&, const CFont&, unsigned,
                int) override
    {
    }

    void setLink(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& link) override
    {
        B::setText(buildLinkHtml(B::styleSheet(), text, link));
    }
    void linkClicked() override
    {
        auto* events = static_cast<IHyperLinkEvents*>(B::m_eventProcessor);
        if (!events->hyperLinkClicked(this))
            openUrlInBrowser(link());
    }
    lum::base::CStringUtf8 link() const override
    {
        lum::base::CStringUtf8 address;
        lum::base::CStringUtf8 text;
        parseLinkHtml(B::m_text, address, text);
        return address;
    }
    void setHoverFont(const CFont& font) override
    {
        m_hoverFont = font;
        if (!B::isWindow())
            return;
        B::applyStyleSheet();
        B::recalcPosition();
    }
    void updateLinkFont() override
    {
        if (!B::isWindow())
            return;
        const CFont& f = (B::getDrawState() & kDrawHover) ? m_hoverFont : B::font();
        B::applyQFont(f.qFont());
        B::applyStyleSheet();
        setLink(visibleText(), link());
    }

    void getText(lum::base::CStringUtf8& out) const override { out = visibleText(); }
    void setText(const lum::base::CStringUtf8& text) override { setLink(text, link()); }
    bool getControlSize(CSize& size) override
    {
        const CPosition& p = B::position();
        const int limit = p.fixedWidth ? p.width : 0;
        const lum::base::CStringUtf8 text = visibleText();
        const CSize normal = B::calcTextSize(text, limit, &B::font());
        const CSize hover = B::calcTextSize(text, limit, &m_hoverFont);
        size = CSize(std::max(normal.width, hover.width), std::max(normal.height, hover.height));
        return true;
    }
    CSavedParams saveParams(unsigned style) override
    {
        const lum::base::CStringUtf8 address = B::isWindow() ? link() : lum::base::CStringUtf8();
        CSavedParams saved = B::saveParams(style);
        if (!saved.empty())
            saved.emplace_front(address);
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& saved) override
    {
        const lum::base::CStringUtf8 address =
            saved.empty() ? lum::base::CStringUtf8()
                          : IControl::takeFrontSavedParam<lum::base::CStringUtf8>(saved);
        B::postCreateControlAndRestoreParams(object, ctrlId, saved);
        if (!address.empty())
            setLink(visibleText(), address);
    }

    lum::base::CStringUtf8 visibleText() const
    {
        lum::base::CStringUtf8 address;
        lum::base::CStringUtf8 text;
        parseLinkHtml(B::m_text, address, text);
        return text;
    }
};

} // namespace Poker::scl
