/*
 * Writes table chat messages into a rich-text view, builds a plain-text copy of each body, and
 * sends the player's own chat. addMessage picks the kind, writes the author prefix and then the
 * body, either by walking it as XML or, when that is off or fails, through writePlainBody, which
 * makes names at the table bold. The XML methods hand on a running count of written characters,
 * from which appendPiece decides about blanks. m_plainText starts afresh with each message, so it
 * has to be read before the next one. The sendChat methods disable the input, and enableControls
 * sets its state again from isChatAllowed.
 */
#include "table/chat/chatprocessor.h"

#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "gui/base/cresloader.h"
#include "table/cgamedatahelperbase.h"
#include "gui/ui/ipokerdialog.h"
#include "logic/cardsset.h"
#include "logic/cardutils.h"
#include "logic/combinationtexts.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/iwindow.h"
#include "utils/ichatservices.h"
#include "utils/lobbydatasources.h"
#include "utils/qtpokerutils.h"

#include "lum/logging/clogger.h"
#include "lum/xml/cxmlattribute.h"
#include "lum/xml/cxmlelem.h"
#include "lum/xml/cxmlparser.h"
#include "lum/xml/exmlexception.h"

#include <tinyxml.h>

#include <algorithm>
#include <cassert>
#include <set>
#include <vector>

namespace Poker::utils
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_chatProcessorLogger("Utils.ChatProcessor");

constexpr int kChatRequestType = 0;
constexpr char kActionByte = '\x07';
// A name counts as found only between these characters or the ends of the text: "Ann" is found in
// "Ann, hi" but not in "Anna".
const QString kNickDelimiters = QStringLiteral(" \r\n.,!?-;:()");

bool isNickDelimiter(QChar c)
{
    return kNickDelimiters.contains(c);
}

bool chatViewHasWindow(const scl::IRichEdit* view)
{
    return view != nullptr && scl::WIN(view)->isWindow();
}

int chatTextLength(const CStringUtf8& text)
{
    // Counts the UTF-16 units of the QString, not UTF-8 bytes: "é" counts 1, though it takes two
    // bytes.
    return scl::toQString(text).size();
}

// Lower-cases A-Z only, as element names are compared.
std::string lowerAsciiName(const char* text)
{
    // A null name is read as an empty one, since a std::string must not be built from a null
    // pointer.
    std::string out = text != nullptr ? text : "";
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A stretch of the message to be written bold, in QString positions; end is one past the last
// character, so "Ann" at the start of a text is 0 to 3.
struct CNickRange
{
    int start;
    int end;
    CStringUtf8 name;
};

// Adds a range to the list: widens the first range it overlaps at the start or the end, is
// dropped inside one, else is appended.
void mergeNickRange(std::vector<CNickRange>& ranges, const CNickRange& range)
{
    for (CNickRange& existing : ranges)
    {
        if (existing.start > range.start && existing.start <= range.end && existing.end >= range.end)
        {
            existing.start = range.start;
            existing.name = CStringUtf8();
            return;
        }
        // The usual case for names with a common start: "Ann" comes first in byte order and gives
        // 0 to 3, then "Ann Lee" widens it to 0 to 7. "Lee" at 4 to 7 then lies inside and is
        // dropped.
        if (existing.start <= range.start && existing.end >= range.start && existing.end < range.end)
        {
            existing.end = range.end;
            existing.name = CStringUtf8();
            return;
        }
        if (existing.start <= range.start && existing.end >= range.end)
            return;
    }
    ranges.push_back(range);
}

// Indexed by the two lowest bits of a card code, so the order has to stay as it is.
const char* const kSuitImages[] = {"clubs", "diamonds", "hearts", "spades"};

} // namespace

CChatProcessor::CChatProcessor(gui::IPokerDialog* parentDialog, const gui::CGameDataHelperBase* tableData)
    : m_parentDialog(parentDialog), m_tableData(tableData)
{
    const cc::CAppSettings settings;
    m_showTime = settings.getBool("Settings/Chat/ShowChatTime", false);
    m_hidePlayersMessages = settings.getBool("Settings/Chat/HidePlayersMessage", false);
    m_useEmoticons = settings.getBool("Settings/Chat/UseEmoticons", true);
    // -1 marks a kind without a colour of its own; addMessage then leaves the view's colour for
    // that kind alone.
    m_textColors.fill(-1);
    const IChatServices* services = chatServices();
    // The options may be missing, and a player colour of 0 means none was chosen. In both cases
    // the entry stays at -1.
    const cc::CAppGameOptions* options = services != nullptr ? services->gameOptions() : nullptr;
    if (options != nullptr && options->values().playerChatColor != 0)
        m_textColors[kPlayer] = static_cast<int32_t>(options->values().playerChatColor);
    // One size and one font name serve all kinds. -1.0 and an empty name mean that the view's own
    // font is used, which setKindFont and hasOwnFonts test for.
    m_fontSizes.fill(settings.getDouble("Settings/Chat/Player/TextSize", -1.0));
    m_fontNames.fill(settings.getString("Settings/Chat/Player/TextWeight", CStringUtf8()));
}

void CChatProcessor::assertDialog() const
{
    assert(m_parentDialog != nullptr && m_parentDialog->dialogWindow() != nullptr &&
           m_parentDialog->dialogWindow()->isWindow() &&
           "m_parentDialog != nullptr && WIN( m_parentDialog )->isWindow()");
}

// Reads the skin again for each message written to a view. A skin without the node gives the
// default properties, and a failure is logged and leaves what was read up to then, so a faulty
// skin does not stop the message.
CChatProcessor::CSkinProperties CChatProcessor::readSkinProperties() const
{
    CSkinProperties properties;
    if (m_parentDialog == nullptr)
        return properties;
    try
    {
        const CStringUtf8 path = m_parentDialog->skinPath() + "/chat-properties";
        const gui::CResLoader& loader = m_parentDialog->resLoader();
        if (!loader.hasNode(path))
            return properties;
        const lum::base::xml::CXmlElem node = loader.getNode(path);
        if (node.hasAttribute("new-message-start"))
            properties.newMessageStart = node.attribute("new-message-start").value();
        if (node.hasAttribute("author-message-separator"))
            properties.authorMessageSeparator = node.attribute("author-message-separator").value();
        properties.needMessageStartBeforeAuthor =
            node.hasAttribute("need-message-start-before-author") &&
            node.attribute("need-message-start-before-author").value() == "true";
    }
    catch (const std::exception& e)
    {
        s_chatProcessorLogger.log(lum::base::logging::LevelError,
                                  CStringUtf8("Chat properties of the skin not read: ") + e.what());
    }
    return properties;
}

// Tells addMessage whether setKindFont can have changed the view's font, and so whether the font
// has to be put back.
bool CChatProcessor::hasOwnFonts() const
{
    for (size_t kind = 0; kind < kKindCount; ++kind)
        if (m_fontSizes[kind] != -1.0 || !m_fontNames[kind].empty())
            return true;
    return false;
}

void CChatProcessor::setKindFont(scl::IRichEdit* view, int kind) const
{
    const double size = m_fontSizes[static_cast<size_t>(kind)];
    const CStringUtf8& name = m_fontNames[static_cast<size_t>(kind)];
    if (size == -1.0 && name.empty())
        return;
    scl::IWindow* window = scl::WIN(view);
    // Starts from the window's present font and changes only what is set, so a size without a name
    // keeps the family, and the other way round.
    scl::CFont font = window->font();
    if (size != -1.0)
        font.setSize(size);
    if (!name.empty())
        font.setFamily(name);
    window->setFont(font);
}

// Joins pieces with one blank, independent of the spacing appendPiece chooses for the view: "wins"
// and then "pot" give "wins pot".
void CChatProcessor::addPlain(const CStringUtf8& text)
{
    if (!m_plainText.empty())
        m_plainText += " ";
    m_plainText += text;
}

// Without a usable view window the body is still worked through, so that m_plainText is filled;
// the drawing steps are skipped. A message that is not to be shown returns early and leaves
// m_plainText empty.
void CChatProcessor::addMessage(const Poker::CChatMessageInfo& message, bool showDealerMessages,
                                scl::IRichEdit& viewRef)
{
    CStringUtf8 text = limitCombiningMarks(message.m_message, 1);
    m_plainText = CStringUtf8();
    scl::IRichEdit* view = chatViewHasWindow(&viewRef) ? &viewRef : nullptr;

    // The kind, and whether the message is shown at all.
    int kind = kPlayer;
    // Author id 0 is shared by the dealer and the private admin, so the author name tells them
    // apart. This test comes before the dealer switch, which therefore does not hide admin
    // messages.
    if (message.m_authorId == 0 && message.m_author == "ADMIN_PRIVATE")
        kind = kAdmin;
    else if (message.m_authorId == 0)
    {
        if (!showDealerMessages)
            return;
        kind = kDealer;
    }
    else if (!text.empty() && text.c_str()[0] == kActionByte)
    {
        text = CStringUtf8(text.c_str() + 1);
        kind = kAction;
    }
    else if (m_hidePlayersMessages)
        return;

    scl::CFont ownFont;
    bool wasAtEnd = true;
    std::pair<int, int> selection{0, 0};
    if (view != nullptr)
    {
        ownFont = scl::WIN(view)->font();
        // The colour sent with the message goes before the one from the player's options.
        if (!message.m_mColor.empty())
            view->setTextColor(kPlayer, scl::CColor::fromHexString(message.m_mColor));
        else if (m_textColors[kPlayer] != -1)
            view->setTextColor(kPlayer, scl::CColor(static_cast<uint32_t>(m_textColors[kPlayer])));
        for (int k = kDealer; k < kKindCount; ++k)
            if (m_textColors[static_cast<size_t>(k)] != -1)
                view->setTextColor(k,
                                   scl::CColor(static_cast<uint32_t>(m_textColors[static_cast<size_t>(k)])));

        const CSkinProperties properties = readSkinProperties();
        // Has to be asked before anything is appended. A reader who has scrolled up gets the old
        // position back at the end.
        wasAtEnd = view->isScrolledToEnd();
        if (!wasAtEnd)
            view->saveScrollPosition();
        // The new text goes after the existing text, so these positions still mark the same
        // characters when they are set again below.
        selection = view->selection();
        // The line break goes before a message instead of after it, so the view does not end with
        // an empty line and the first message has none above it.
        if (view->hasText())
            view->appendFormattedText("\n");

        CStringUtf8 prefix;
        if (m_showTime)
        {
            // A blank after the time for every line: without it the dealer's label read glued to
            // the time ("12:30:00 PMDealer").
            prefix += m_parentDialog->formatTime(message.m_creationTime, CStringUtf8());
            prefix += " ";
        }
        if (properties.needMessageStartBeforeAuthor)
            prefix += properties.newMessageStart;
        const Poker::CLocalizedStringBundle& bundle = Poker::CLocalizedStringBundle::instance();
        // If the bundle has no admin label, the raw author name is shown instead.
        if (kind == kAdmin)
            prefix += bundle.hasKey("dlg.table.admin") ? bundle.getText("dlg.table.admin") : message.m_author;
        else if (kind == kDealer)
            prefix += bundle.getText("dlg.table.dealer");
        else
            prefix += message.m_author;
        prefix += properties.authorMessageSeparator;

        const int end = view->textLength();
        // Puts the insertion point at the end and drops the user's selection, so that the author's
        // font and colour do not fall on selected text.
        view->setSelection(end, end);
        setKindFont(view, kAuthor);
        view->setTextColorIndex(kAuthor);
        if (kind == kDealer || kind == kAdmin)
            view->setFontWeight(true);
        view->appendFormattedText(prefix);

        // setKindFont builds on the window's present font, so the author's font has to be taken
        // back before the body's is set.
        if (hasOwnFonts())
            scl::WIN(view)->setFont(ownFont);
        setKindFont(view, kind);
        view->setTextColorIndex(kind);
        if (kind == kDealer || kind == kAdmin)
            view->setFontWeight(false);
    }

    bool written = false;
    const IChatServices* services = chatServices();
    if (services != nullptr && services->configFlag("EnableXMLExtensionInChat"))
    {
        TiXmlDocument document;
        try
        {
            // The wrapper gives the message the single root element XML needs; plain words such as
            // "nice hand" have none.
            lum::base::xml::CXmlParser::parse(document, "<chat-message>" + text + "</chat-message>");
            walkXml(document.RootElement(), 0, view);
            written = true;
        }
        catch (const lum::base::xml::EXmlException&)
        {
            // Drops whatever the walk may have gathered, because writePlainBody adds the whole
            // text again.
            m_plainText = CStringUtf8();
        }
    }
    if (!written)
        writePlainBody(text, view);

    if (view != nullptr)
    {
        // selection(): start and length.
        if (selection.second != 0)
            view->setSelection(selection.first, selection.first + selection.second);
        view->alternateRowBackground();
        if (!wasAtEnd)
            view->restoreScrollPosition();
        if (hasOwnFonts())
            scl::WIN(view)->setFont(ownFont);
    }
}

void CChatProcessor::writePlainBody(const CStringUtf8& text, scl::IRichEdit* view)
{
    // The table's names, ordered by bytes.
    std::set<CStringUtf8> names;
    // Names come from the drawn seats and from the tables store, and the set removes duplicates.
    // Without table data there are no names, and the text is written without bold parts.
    if (m_tableData != nullptr)
    {
        for (const auto& seat : m_tableData->drawingStateBase().m_seats)
            if (!seat.isBlank() && !seat.m_nick.empty())
                names.insert(pickTranslatedName(seat.m_nick, seat.m_displayName));
        const ILobbyDataSources* sources = lobbyDataSources();
        const cdm::CTablesStore* tables = sources != nullptr ? sources->tablesStore() : nullptr;
        if (tables != nullptr)
            for (const Poker::CTablePlayerInfo& player :
                 tables->getSeatedPlayers(m_tableData->tableInfo().m_tableId))
                names.insert(pickTranslatedName(player.m_playerNick, player.m_displayName));
    }
    // An empty name would be found at each position without moving the search on, and the loop
    // below would not end.
    names.erase(CStringUtf8());

    const QString body = scl::toQString(text);
    std::vector<CNickRange> ranges;
    for (const CStringUtf8& name : names)
    {
        const QString q = scl::toQString(name);
        for (int at = body.indexOf(q); at >= 0; at = body.indexOf(q, at + q.size()))
        {
            // Only whole names count, and a match that fails this test does not end the search for
            // later ones.
            const int end = at + q.size();
            const bool before = at == 0 || isNickDelimiter(body[at - 1]);
            const bool after = end == body.size() || isNickDelimiter(body[end]);
            if (before && after)
                mergeNickRange(ranges, CNickRange{at, end, name});
        }
    }

    if (view != nullptr)
    {
        if (ranges.empty())
            view->appendFormattedText(text);
        else
        {
            // Ranges were found name by name, not in text order: in "Zoe, Ann" the range of "Ann",
            // 5 to 8, is found before that of "Zoe", 0 to 3. The writing below runs from left to
            // right.
            std::sort(ranges.begin(), ranges.end(),
                      [](const CNickRange& a, const CNickRange& b) { return a.start < b.start; });
            int previous = 0;
            for (const CNickRange& range : ranges)
            {
                if (range.start > previous)
                    view->appendFormattedText(scl::fromQString(body.mid(previous, range.start - previous)));
                view->setFontWeight(true);
                view->appendFormattedText(scl::fromQString(body.mid(range.start, range.end - range.start)));
                view->setFontWeight(false);
                // previous is the end of what has been written; the text between it and the next
                // range goes out in normal weight.
                previous = std::max(previous, range.end);
            }
            if (previous < body.size())
                view->appendFormattedText(scl::fromQString(body.mid(previous)));
        }
    }
    addPlain(text);
}

// Writes one piece, with a blank in front where needed, and returns the characters written, the
// blank included: "wins" after "Bob" gives 5. An empty piece writes nothing and gives 0.
int CChatProcessor::appendPiece(const CStringUtf8& text, int enclosingCount, int ownCount,
                                scl::IRichEdit* view)
{
    if (text.empty())
        return 0;
    CStringUtf8 piece;
    // With both counts at 0 this is the start of the body, where the author separator has already
    // set the spacing.
    if ((enclosingCount > 0 || ownCount > 0) && view != nullptr && view->hasText())
    {
        const int length = view->textLength();
        const QString last = scl::toQString(view->textInRange(length - 1, length));
        const QChar first = scl::toQString(text).at(0);
        // No blank follows an opening bracket, a quote or another blank, and none goes before a
        // comma, a closing bracket or a quote: "(" and "Flush" give "(Flush", and a "," after it
        // stays attached.
        const bool lastAllows = last.isEmpty() || (last[0] != ' ' && last[0] != '(' && last[0] != '"');
        const bool firstAllows = first != ',' && first != ')' && first != '"';
        if (lastAllows && firstAllows)
            piece += " ";
    }
    piece += text;
    if (view != nullptr)
    {
        if (m_useEmoticons)
            view->appendTextWithNamedImages(piece);
        else
            view->appendFormattedText(piece);
    }
    return chatTextLength(piece);
}

// Walks a node and its following siblings, going into child elements by recursion, and returns the
// characters written at this level and below. Elements with other names add no formatting, so the
// root and unknown tags simply pass on their content.
int CChatProcessor::walkXml(const TiXmlNode* node, int enclosingCount, scl::IRichEdit* view)
{
    int count = 0;
    for (; node != nullptr; node = node->NextSibling())
    {
        if (const TiXmlText* textNode = node->ToText())
        {
            const CStringUtf8 text(textNode->Value());
            count += appendPiece(text, enclosingCount, count, view);
            addPlain(text);
        }
        else if (node->ToElement() != nullptr)
        {
            const std::string name = lowerAsciiName(node->Value());
            if (name == "combination")
                count = writeCombination(node, view, count);
            else if (name == "nick")
            {
                if (view != nullptr)
                    view->setFontWeight(true);
                count += walkXml(node->FirstChild(), count, view);
                if (view != nullptr)
                    view->setFontWeight(false);
            }
            else
                count += walkXml(node->FirstChild(), count, view);
        }
    }
    return count;
}

// The view gets the hand names and cards from the attributes. If the element starts with text,
// that text goes only into m_plainText, in place of the names and cards. Returns the running
// total, not the amount added.
int CChatProcessor::writeCombination(const TiXmlNode* node, scl::IRichEdit* view, int count)
{
    const TiXmlElement* element = node->ToElement();
    const TiXmlNode* firstChild = element->FirstChild();
    const bool hasTextChild = firstChild != nullptr && firstChild->ToText() != nullptr;
    for (const char* attribute : {"ch", "chlr", "cl", "cllr"})
    {
        const char* value = element->Attribute(attribute);
        if (value == nullptr)
            continue;
        // Each attribute has its own try, so an unreadable value is logged and the next attributes
        // are still drawn.
        try
        {
            const CStringUtf8 text(value);
            // Thrown here so that a value of the wrong form ends in the same log line as one that
            // fails while being read.
            if (!Poker::isCombinationText(text))
                throw lum::base::EConversionException(CStringUtf8("Not a hand value: ") + text);
            const Poker::CCombination combination = Poker::combinationFromText(text);
            const CStringUtf8 name = utils::combinationName(combination);
            count += appendPiece(name, 0, count, view);
            if (!hasTextChild)
                addPlain(name);
            count = writeCardSet(Poker::displayCards(combination), {}, !hasTextChild, view, 0, count);
        }
        catch (const std::exception& e)
        {
            s_chatProcessorLogger.log(lum::base::logging::LevelWarn,
                                      CStringUtf8("Chat hand value skipped: ") + e.what());
        }
    }
    if (const char* value = element->Attribute("cs"))
    {
        Poker::CCardsSet set;
        Poker::cardsSetFromDbString(CStringUtf8(value), set);
        // A value that has text but gives no cards is logged as unreadable.
        if (set.empty() && value[0] != '\0')
            s_chatProcessorLogger.log(lum::base::logging::LevelWarn,
                                      CStringUtf8("Chat card set skipped: ") + value);
        else
            count = writeCardSet(set.cards(), set.groups(), !hasTextChild, view, 0, count);
    }
    if (hasTextChild)
        addPlain(CStringUtf8(firstChild->Value()));
    return count;
}

// Draws each card as its rank followed by a suit image and returns the running total of
// characters, an image counting as one. Sizes in groups put " | " between groups; without them the
// cards run on.
int CChatProcessor::writeCardSet(const std::vector<int>& cards, const std::vector<uint64_t>& groups,
                                 bool addPlainCards, scl::IRichEdit* view, int enclosingCount, int count)
{
    // Remembered so that the text after the cards goes on in the colour it had before them.
    const scl::CColor colour = view != nullptr ? view->textColor() : scl::CColor();
    size_t group = 0;
    // Index of the card that starts the next group. Sizes 3, 5 and 5 give 3, then 8, so separators
    // go before the fourth and the ninth card.
    uint64_t boundary = groups.empty() ? 0 : groups[0];
    bool first = true;
    for (size_t i = 0; i < cards.size(); ++i)
    {
        const int code = cards[i];
        // A negative code is a face-down card: it has no rank or suit to take apart, so it is
        // handled before the shifts below.
        if (code < 0)
        {
            if (view != nullptr)
                view->appendImage("back");
            ++count;
            if (addPlainCards)
                addPlain(Poker::cardToString(-1));
            continue;
        }
        // A boundary past the last group size stays where it was: no further separator.
        if (!groups.empty() && i != 0 && i == boundary)
        {
            if (view != nullptr)
                view->appendFormattedText(" | ");
            count += 3;
            if (group + 1 < groups.size())
                boundary += groups[++group];
        }
        // The upper bits hold the rank and the two lowest the suit: code 51 gives rank 12 and suit
        // 3, "spades".
        const CStringUtf8 rank = cardValueText(code >> 2);
        // Only the first rank may need a blank before it; later ranks follow the previous card
        // directly.
        if (first)
            count += appendPiece(rank, enclosingCount, count, view);
        else
        {
            if (view != nullptr)
                view->appendFormattedText(rank);
            count += 1;
        }
        first = false;
        if (view != nullptr)
            view->appendImage(kSuitImages[code & 3]);
        ++count;
        if (addPlainCards)
            addPlain(Poker::cardToString(code));
    }
    if (view != nullptr)
        view->setTextColor(colour);
    return count;
}

bool CChatProcessor::sendText(const CStringUtf8& text, const CStringUtf8& color)
{
    IChatServices* services = chatServices();
    if (services == nullptr || m_tableData == nullptr)
        return false;
    // Combining marks are limited as they are for display in addMessage, so the text sent follows
    // the same rule as the text shown.
    services->requestPostTableChat(m_tableData->tableInfo().m_tableId,
                                   static_cast<uint32_t>(m_tableData->playerEntryIdx()),
                                   limitCombiningMarks(text, 1), color, m_parentDialog);
    return true;
}

// Returns false when nobody is logged in or the text cannot be posted. An empty input counts as
// done: it returns true, sends nothing and leaves the input enabled.
bool CChatProcessor::sendChat(scl::IRichEdit& input)
{
    assertDialog();
    IChatServices* services = chatServices();
    if (services == nullptr || !services->isLoggedIn())
        return false;
    // Images in the input are sent as their names.
    const CStringUtf8 text = input.textWithImageNames();
    if (text.empty())
        return true;
    // Blocks a second send while this one is under way; isChatAllowed also refuses as long as a
    // chat request for the table is pending.
    scl::WIN(&input)->setEnabled(false);
    CStringUtf8 color;
    const cc::CAppGameOptions* options = services->gameOptions();
    if (options != nullptr && options->values().playerChatColor != 0)
        color = scl::CColor::toHexString(scl::CColor(options->values().playerChatColor), true);
    return sendText(text, color);
}

// The same steps for a plain edit field, except that no colour goes with the message.
bool CChatProcessor::sendChat(scl::IEdit& input)
{
    assertDialog();
    IChatServices* services = chatServices();
    if (services == nullptr || !services->isLoggedIn())
        return false;
    CStringUtf8 text;
    scl::WIN(&input)->getText(text);
    if (text.empty())
        return true;
    scl::WIN(&input)->setEnabled(false);
    return sendText(text, CStringUtf8());
}

bool CChatProcessor::isChatAllowed() const
{
    const IChatServices* services = chatServices();
    if (services == nullptr || m_tableData == nullptr || !services->isLoggedIn())
        return false;
    const uint32_t tableId = m_tableData->tableInfo().m_tableId;
    // A player with a seat may chat at once; the tournament search below is only for those without
    // one.
    bool allowed = m_tableData->drawingStateBase().m_clientIdx != gui::CGameDataHelperBase::kNoSeat;
    const uint32_t tournamentId = m_tableData->tableInfo().m_tour;
    if (!allowed && tournamentId != 0)
    {
        const ILobbyDataSources* sources = lobbyDataSources();
        const cdm::CTournamentsStore* store = sources != nullptr ? sources->tournamentsStore() : nullptr;
        const uint32_t playerId = services->loggedInPlayerId();
        bool found = false;
        if (store != nullptr)
            for (const Poker::CPlayerInTournamentInfo& entry : store->getList(tournamentId))
            {
                // A player can have several entries in one tournament, so the entry index has to
                // match as well as the id.
                if (entry.m_id != playerId ||
                    entry.m_plEntryIdx != static_cast<uint64_t>(m_tableData->playerEntryIdx()))
                    continue;
                found = true;
                // The entry has to be at this table now, or to have left the tournament at this
                // table with the option for that switched on.
                allowed = entry.m_tableId == tableId ||
                          (entry.m_tableIdAtLeavingTournament == tableId &&
                           services->configFlag("AllowPlayersToChatAtTableTheyLeftTournamentAt"));
                break;
            }
        // Also reached when the tournaments store is not available, so the option for unregistered
        // players then decides.
        if (!found)
            allowed = services->configFlag("AllowPlayersNotRegisteredInTournamentToChatAtAnyTable");
    }
    // One chat request per table at a time: even a seated player has to wait until the pending one
    // is done.
    return allowed && !services->hasPendingRequestWithField(kChatRequestType, "tableId", tableId);
}

void CChatProcessor::enableControls(scl::IControl* input, scl::IButton* sendButton,
                                    scl::IButton* otherButton) const
{
    assertDialog();
    // Asked once, so all the controls get the same state. Controls passed as null are skipped.
    const bool allowed = isChatAllowed();
    if (input != nullptr)
        scl::WIN(input)->setEnabled(allowed);
    if (sendButton != nullptr)
        scl::WIN(sendButton)->setEnabled(allowed);
    if (otherButton != nullptr)
        scl::WIN(otherButton)->setEnabled(allowed);
}

} // namespace Poker::utils
