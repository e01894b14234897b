/*
 * Implements what web forms share whatever their window class: it makes and owns the web view,
 * keeps the script templates and offers static helpers for commands, scripts and images. The
 * constructor gives the web view its address, and readScriptTemplates() later fills the map from a
 * skin section. The static helpers work on their arguments alone and touch no form.
 */
#include "forms/web/ibanneredformbase.h"

#include "lum/xml/cxmlelem.h"
#include "scl/base/sclqstring.h"

#include <QBuffer>
#include <QImage>
#include <QUrlQuery>

namespace Poker::forms
{

using lum::base::CStringUtf8;

IBanneredFormBase::IBanneredFormBase(const CStringUtf8& skinPath, const CStringUtf8& pageUrl,
                                     scl::IBannerEvents* callback, const CStringUtf8& widgetType,
                                     int subsystem)
    : m_skinPath(skinPath), m_widgetType(widgetType), m_banner(scl::IBanner::createInstance(subsystem)),
      m_bannerEvents(callback)
{
    // The form is still built when no web view could be made; bannerHasAddress() then answers
    // false.
    if (m_banner)
    {
        m_banner->m_url = pageUrl;
        m_banner->m_currentUrl = pageUrl;
    }
}

IBanneredFormBase::~IBanneredFormBase()
{
    delete m_banner;
    m_banner = nullptr;
}

bool IBanneredFormBase::bannerHasAddress() const
{
    return m_banner && (!m_banner->m_url.empty() || !m_banner->m_urlOptionsKey.empty());
}

void IBanneredFormBase::readScriptTemplates(const lum::base::xml::CXmlElem& section)
{
    // Cleared before the lookup, so that reading a section without scripts leaves no templates of
    // an earlier skin behind.
    m_scriptTemplates.clear();
    const lum::base::xml::CXmlElem scripts = section.findChild("scripts");
    if (scripts.isNull())
        return;
    lum::base::xml::CXmlElemList list;
    scripts.children("script", list);
    for (const lum::base::xml::CXmlElem& script : list)
    {
        if (!script.hasAttribute("id"))
            continue;
        // Text of white space only becomes empty here and is skipped, so it does not erase an
        // earlier template with the same id.
        const CStringUtf8 text = script.text().trimmed();
        if (!text.empty())
            m_scriptTemplates[script.findAttribute("id").value()] = text;
    }
}

// For the command "pick?id=5&x" the key "id" gives "5". The key "x" gives an empty text with
// `found` true, and "y" an empty text with `found` false, so only `found` tells an empty value
// from a missing one.
CStringUtf8 IBanneredFormBase::commandQueryItem(const CStringUtf8& command, const char* key, bool* found)
{
    if (found)
        *found = false;
    const QString text = scl::toQString(command);
    const int mark = text.indexOf(QLatin1Char('?'));
    if (mark < 0)
        return CStringUtf8();
    // Only the first "?" splits the command; a later one belongs to the query, so "a?b=c?d" gives
    // "c?d" for "b".
    const QUrlQuery query(text.mid(mark + 1));
    const QString name = QString::fromLatin1(key);
    if (!query.hasQueryItem(name))
        return CStringUtf8();
    if (found)
        *found = true;
    // Decoding comes after the split into items, so "%26" in a value becomes "&" without ending
    // the value. A plus sign stays a plus. Of repeated items the first one counts.
    return scl::fromQString(query.queryItemValue(name, QUrl::FullyDecoded));
}

CStringUtf8 IBanneredFormBase::selectFileRequestId(const CStringUtf8& command)
{
    return commandQueryItem(command, "id");
}

bool IBanneredFormBase::formatScript(const CStringUtf8& script, const ScriptArguments& args, CStringUtf8& out)
{
    // `out` keeps its old value when the call is refused.
    if (args.size() > kMaxScriptArguments)
        return false;
    // One pass, so that an argument holding "%2" is not replaced again.
    std::string result;
    const std::string text(script.c_str(), script.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        // A placeholder is one digit long, so "%12" is the first argument followed by "2". With
        // the single argument "a", "%1 %2" becomes "a %2": a placeholder without an argument is
        // copied as it stands, as are "%0", "%8" and a final "%".
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '7')
        {
            const size_t index = static_cast<size_t>(text[i + 1] - '1');
            if (index < args.size())
            {
                result.append(args[index].c_str(), args[index].size());
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    out = CStringUtf8(result.c_str(), result.size());
    return true;
}

CStringUtf8 IBanneredFormBase::jpegDataUrl(const QImage& image)
{
    if (image.isNull())
        return CStringUtf8();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Testing the bytes too keeps a bare prefix with no picture behind it from being returned.
    if (!image.save(&buffer, "JPG", 75) || bytes.isEmpty())
        return CStringUtf8();
    const QByteArray base64 = bytes.toBase64();
    return CStringUtf8("data:image/jpeg;base64,") + CStringUtf8(base64.constData(), size_t(base64.size()));
}

} // namespace Poker::forms
