/*
 * Builds the lobby chat as one growing HTML string and hands the whole string to the rich-text
 * view whenever it changes. updateMessages fetches the records from m_processedCount on, drops
 * blocked authors and lets writeRow append one table row per remaining message, with a cell for
 * each loaded column. The string, the count and the row index list describe the same rows, so init
 * resets them together before fetching. Columns must be loaded before init, because rows already
 * written are not laid out again and without columns they have no cells.
 */
#include "table/chat/lobbychatprocessor.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/iwindow.h"
#include "utils/ichatservices.h"
#include "utils/qtpokerutils.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/xml/cxmlattribute.h"
#include "lum/xml/cxmlelem.h"
#include "lum/xml/cxmlparser.h"

#include <tinyxml.h>

#include <cassert>
#include <cctype>
#include <string>

namespace Poker::utils
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_lobbyChatLogger("Utils.LobbyChat");

constexpr int kLobbyChatRequestType = 0;

// Accepts 1 to 10 ASCII digits. It bounds the length and not the value, so 4294967295 passes and
// so does 9999999999. The id is put into a link's href without escaping, so this test is what
// keeps quotes and slashes out of it.
bool isDecimalLinkId(const char* text)
{
    if (text == nullptr || *text == '\0')
        return false;
    for (const char* p = text; *p != '\0'; ++p)
        if (*p < '0' || *p > '9')
            return false;
    return std::char_traits<char>::length(text) <= 10;
}

// The lobby's text of the element and its descendants.
std::string linkElementText(const TiXmlElement* element)
{
    std::string text;
    for (const TiXmlNode* child = element->FirstChild(); child != nullptr; child = child->NextSibling())
    {
        // Depth first, in document order and without separators: "<b>Big</b>Game" gives "BigGame".
        // Nodes that are neither text nor elements add nothing. The result is raw text, which the
        // caller must escape.
        if (const TiXmlText* t = child->ToText())
            text += t->Value();
        else if (const TiXmlElement* e = child->ToElement())
            text += linkElementText(e);
    }
    return text;
}

} // namespace

// The table is left open, so that further rows can simply be added at the end of m_html.
const char* const CLobbyChatProcessor::kTableStart = "<table width=\"100%\" cellspacing=\"5\">\n";

CLobbyChatProcessor::CLobbyChatProcessor(gui::IPokerDialog* parentDialog, scl::IRichEdit* view)
    : m_parentDialog(parentDialog), m_reChatPtr(view)
{
    m_html.reserve(256);
}

// Works byte by byte, which is sound for UTF-8 because the bytes of a multibyte character never
// equal one of these five ASCII characters. Both kinds of quote are replaced, so the result also
// fits inside a quoted attribute. Apply it once: a second pass would turn "&lt;" into "&amp;lt;".
CStringUtf8 CLobbyChatProcessor::escapeHtml(const CStringUtf8& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char* p = text.c_str(); *p != '\0'; ++p)
    {
        switch (*p)
        {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += *p;
        }
    }
    return CStringUtf8(out.c_str());
}

bool CLobbyChatProcessor::isColorText(const CStringUtf8& text)
{
    const std::string s(text.c_str());
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
        return false;
    // The cast matters: isxdigit has undefined behaviour for a negative char, which a non-ASCII
    // byte can be.
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i])))
            return false;
    return true;
}

bool CLobbyChatProcessor::hasViewWindow() const
{
    return m_reChatPtr != nullptr && scl::WIN(m_reChatPtr)->isWindow();
}

void CLobbyChatProcessor::restartHtml()
{
    m_html = kTableStart;
}

// The reset has to come before updateMessages, which would otherwise continue after the old count
// and leave the earlier messages out of the new table.
void CLobbyChatProcessor::init()
{
    assert(m_reChatPtr != nullptr && "m_reChatPtr != nullptr");
    restartHtml();
    m_processedCount = 0;
    m_rowMessageIndexes.clear();
    applyChatFont();
    updateMessages();
}

void CLobbyChatProcessor::applyChatFont()
{
    if (!hasViewWindow())
        return;
    const cc::CAppSettings settings;
    const double size = settings.getDouble("Settings/Chat/Player/TextSize", -1.0);
    const CStringUtf8 family = settings.getString("Settings/Chat/Player/TextWeight", "Normal");
    scl::IWindow* window = scl::WIN(m_reChatPtr);
    // Starts from the font the view has now, so a size or family that is not configured stays as
    // it is. The result is kept because refreshView sets it again.
    m_chatFont = window->font();
    if (size != -1.0)
        m_chatFont.setSize(size);
    // "Normal" is the setting's default, not a family: the view keeps its own then.
    if (!family.empty() && family != "Normal")
        m_chatFont.setFamily(family);
    window->setFont(m_chatFont);
}

void CLobbyChatProcessor::loadColumns(const gui::CResLoader& loader, const CStringUtf8& path)
{
    // Cleared before the node is looked up, so a failed load leaves no columns rather than those
    // of the previous skin.
    m_columns.clear();
    if (!loader.hasNode(path))
        throw lum::base::xml::EXmlNullNode();
    lum::base::xml::CXmlElemList elements;
    loader.getNode(path).children("col", elements);
    for (const lum::base::xml::CXmlElem& element : elements)
    {
        if (element.name() != "col")
            continue;
        CColumn column;
        // A missing attribute reads as an empty string, so a column may leave out any of the four.
        // The order of the elements becomes the order of the cells.
        const auto read = [&element](const char* name)
        { return element.hasAttribute(name) ? element.attribute(name).value() : CStringUtf8(); };
        column.id = read("id");
        column.width = read("width");
        column.alignment = read("align");
        column.textColor = read("textColor");
        m_columns.push_back(column);
    }
}

// writeRow asks for index 0 for player messages and index 1 for system messages. Without a view
// the default colour is used.
CStringUtf8 CLobbyChatProcessor::viewColor(int index) const
{
    const scl::CColor colour = m_reChatPtr != nullptr ? m_reChatPtr->textColorAt(index) : scl::CColor();
    return scl::CColor::toHexString(colour, false);
}

CStringUtf8 CLobbyChatProcessor::messageText(const Poker::CChatMessageInfo& message) const
{
    const IChatServices* services = chatServices();
    if (message.m_authorId != 0)
        return escapeHtml(message.m_message);
    if (services == nullptr || !services->configFlag("EnableXMLExtensionInChat"))
        return message.m_message;
    // An XML document needs a single root, while a message may be bare text mixed with links, so
    // it is wrapped in an element before parsing. A message that does not parse is shown as
    // escaped text instead of being lost.
    TiXmlDocument document;
    try
    {
        lum::base::xml::CXmlParser::parse(document, "<chat-message>" + message.m_message + "</chat-message>");
    }
    catch (const lum::base::xml::EXmlException& e)
    {
        s_lobbyChatLogger.log(lum::base::logging::LevelWarn,
                              CStringUtf8("Lobby chat system message is not XML: ") + e.what());
        return escapeHtml(message.m_message);
    }
    std::string text;
    bool first = true;
    // Puts one space between pieces, so the text "Join" followed by a link does not run together.
    // The flag, unlike a test for empty text, also counts an empty first piece.
    const auto add = [&text, &first](const std::string& part)
    {
        if (!first)
            text += " ";
        text += part;
        first = false;
    };
    for (const TiXmlNode* child = document.RootElement()->FirstChild(); child != nullptr;
         child = child->NextSibling())
    {
        // The parser has already decoded entities, so "&lt;" in the message arrives here as "<"
        // and must be escaped again.
        if (const TiXmlText* t = child->ToText())
            add(escapeHtml(CStringUtf8(t->Value())).c_str());
        else if (const TiXmlElement* e = child->ToElement())
        {
            // The element name is matched without regard to case, but the attribute names and the
            // type values are not: "CustomLink" is accepted, type="Table" is refused. Other
            // elements are dropped together with their text.
            std::string name = e->Value();
            for (char& c : name)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const char* type = e->Attribute("type");
            const char* id = e->Attribute("id");
            if (name != "customlink" || type == nullptr || id == nullptr)
                continue;
            const std::string kind = type;
            if ((kind != "table" && kind != "tournament") || !isDecimalLinkId(id))
            {
                s_lobbyChatLogger.log(lum::base::logging::LevelWarn,
                                      CStringUtf8("Lobby chat link refused: ") + type + " " + id);
                continue;
            }
            // Type "table" with id "12" gives href '/table/12'. Both parts were checked above and
            // need no escaping; the link's text is free and does.
            add("<a style='color:white' href='/" + kind + "/" + id + "'>" +
                escapeHtml(CStringUtf8(linkElementText(e).c_str())).c_str() + "</a>");
        }
    }
    return CStringUtf8(text.c_str());
}

// A column with an unknown id still gets an empty cell, which keeps the cells after it in their
// places.
void CLobbyChatProcessor::writeRow(const Poker::CChatMessageInfo& message)
{
    m_html += "<tr>";
    for (const CColumn& column : m_columns)
    {
        CStringUtf8 colour;
        CStringUtf8 content;
        if (column.id == "nick")
        {
            colour = column.textColor;
            // A system message without an author gets no lone colon.
            if (!message.m_author.empty() || message.m_authorId != 0)
                content = escapeHtml(message.m_author) + ":";
        }
        else if (column.id == "time")
        {
            colour = column.textColor;
            if (m_parentDialog != nullptr)
                content = escapeHtml(m_parentDialog->formatTime(
                    message.m_creationTime,
                    Poker::CLocalizedStringBundle::instance().getText("dlg.lobby-chat.time-format")));
        }
        else if (column.id == "text")
        {
            // The colour sent with a player's message is used only when isColorText accepts it;
            // otherwise the view's own colour applies.
            if (message.m_authorId != 0)
                colour = isColorText(message.m_mColor) ? message.m_mColor : viewColor(0);
            else
                colour = viewColor(1);
            content = limitCombiningMarks(messageText(message), 1);
        }
        // The content goes in as markup, since escaping it here would destroy the links. A new
        // column branch must therefore escape its own text.
        m_html += "<td width=\"" + escapeHtml(column.width) + "\" align=\"" + escapeHtml(column.alignment) +
                  "\" style=\"color:" + escapeHtml(colour) + "\">" + content + "</td>";
    }
    m_html += "</tr>\n";
}

void CLobbyChatProcessor::updateMessages()
{
    assert(m_parentDialog != nullptr && "m_parentDialog != nullptr");
    const IChatServices* services = chatServices();
    if (services == nullptr)
        return;
    const size_t count = services->lobbyChatCount();
    if (count <= m_processedCount)
        return;
    // Past the limit the table is rebuilt from the newest 300 messages, moving the count backwards
    // if necessary. With 450 messages it becomes 150 and messages 150 to 449 are fetched; blocked
    // ones among them make the table shorter. Up to 300, new rows are just appended.
    if (count > kMaxRows)
    {
        restartHtml();
        m_rowMessageIndexes.clear();
        m_processedCount = count - kMaxRows;
    }
    const std::vector<Poker::CChatMessageInfo> messages = services->lobbyChatMessagesFrom(m_processedCount);
    const cc::CAppGameOptions* options = services->gameOptions();
    for (size_t i = 0; i < messages.size(); ++i)
    {
        const Poker::CChatMessageInfo& message = messages[i];
        bool blocked = false;
        // System messages have author 0 and cannot be blocked. An entry whose value is false does
        // not block either.
        if (message.m_authorId != 0 && options != nullptr)
        {
            const auto& blockedChat = options->values().blockedChat;
            const auto it = blockedChat.find(message.m_authorId);
            blocked = it != blockedChat.end() && it->second;
        }
        if (blocked)
            continue;
        // The first fetched message has index m_processedCount, so the count may not be advanced
        // until the loop is done.
        m_rowMessageIndexes.push_back(static_cast<int32_t>(m_processedCount + i));
        writeRow(message);
        m_lastAuthorId = static_cast<int32_t>(message.m_authorId);
    }
    // Blocked messages count as processed too. After unblocking, a player's older lines return
    // only when the table is rebuilt.
    m_processedCount = count;
    if (hasViewWindow())
        m_reChatPtr->setHtml(m_html);
}

// Unlike setViewContent, this also sets the font again, so applyChatFont must have filled
// m_chatFont before.
void CLobbyChatProcessor::refreshView()
{
    if (!hasViewWindow())
        return;
    m_reChatPtr->setHtml(m_html);
    scl::WIN(m_reChatPtr)->setFont(m_chatFont);
}

void CLobbyChatProcessor::setViewContent()
{
    if (hasViewWindow())
        m_reChatPtr->setHtml(m_html);
}

void CLobbyChatProcessor::sendChatMessage(const CStringUtf8& text)
{
    assert(m_parentDialog != nullptr && "m_parentDialog != nullptr");
    IChatServices* services = chatServices();
    if (text.empty() || services == nullptr)
        return;
    CStringUtf8 colour;
    const cc::CAppGameOptions* options = services->gameOptions();
    // A stored colour of 0 means none was chosen, and the line is then sent with an empty colour.
    if (options != nullptr && options->values().playerChatColor != 0)
        colour = scl::CColor::toHexString(scl::CColor(options->values().playerChatColor), false);
    services->requestPostLobbyChat(limitCombiningMarks(text, 1), colour, m_parentDialog);
}

// Needs a login, the flood guard's consent, no lobby chat request still pending and bit 0 of the
// player's level flags. sendChatMessage does not repeat these tests, so callers ask here first.
bool CLobbyChatProcessor::isChatAllowed() const
{
    assert(m_parentDialog != nullptr && "m_parentDialog != nullptr");
    const IChatServices* services = chatServices();
    return services != nullptr && services->isLoggedIn() && services->lobbyChatFloodGuardAllows() &&
           !services->hasPendingRequest(kLobbyChatRequestType) && (services->playerLevelFlags() & 1u) != 0;
}

// Rows and messages differ once a message was blocked: with messages 0, 1 and 2 and message 1
// blocked, row 1 gives 2 and row 2 gives -1.
int32_t CLobbyChatProcessor::rowMessageIndex(int32_t row) const
{
    if (row < 0 || static_cast<size_t>(row) >= m_rowMessageIndexes.size())
        return -1;
    return m_rowMessageIndexes[static_cast<size_t>(row)];
}

} // namespace Poker::utils
