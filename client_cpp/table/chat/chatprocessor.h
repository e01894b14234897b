#pragma once

#include "records/room/cchatmessageinfo.h"

#include "lum/base/cstringutf8.h"

#include <array>
#include <cstdint>

class TiXmlNode;

namespace Poker::gui
{
class CGameDataHelperBase;
class IPokerDialog;
} // namespace Poker::gui

namespace Poker::scl
{
class IButton;
class IControl;
class IEdit;
class IRichEdit;
} // namespace Poker::scl

namespace Poker::utils
{

// Table chat as rich text: a prefix (time, author label, separators) in the author style, the
// body in the style of its kind with the table's nicknames in bold or, with the server's XML
// extension, hand names, card ranks and suit images; and a plain text of the body for the chat
// bubble. Also sends the player's line and tells whether the chat input may be used. Built on
// the stack for one call sequence; GUI thread only.
class CChatProcessor
{
public:
    enum Kind
    {
        kPlayer = 0,
        kDealer = 1,
        kAction = 2,
        kAuthor = 3,
        kAdmin = 4,
        kKindCount = 5
    };

    CChatProcessor(gui::IPokerDialog* parentDialog, const gui::CGameDataHelperBase* tableData);

    // Appends one message to the view and sets the plain text; a view without a window gets
    // nothing, the plain text is still made.
    void addMessage(const Poker::CChatMessageInfo& message, bool showDealerMessages, scl::IRichEdit& view);
    const lum::base::CStringUtf8& plainText() const { return m_plainText; }

    // Sends the input's text (emoticon images as their names) as a table chat line. False when
    // nobody is logged in; true and nothing sent for an empty text.
    bool sendChat(scl::IRichEdit& input);
    // The same for a one-line edit, without a colour.
    bool sendChat(scl::IEdit& input);
    // Enables each given control (any may be null) by whether chatting is allowed now.
    void enableControls(scl::IControl* input, scl::IButton* sendButton, scl::IButton* otherButton) const;
    bool isChatAllowed() const;
    bool forceDealerBubble() const { return false; }

    bool showTime() const { return m_showTime; }
    bool hidePlayersMessages() const { return m_hidePlayersMessages; }
    bool useEmoticons() const { return m_useEmoticons; }
    int32_t textColor(int kind) const { return m_textColors[static_cast<size_t>(kind)]; }

private:
    struct CSkinProperties
    {
        lum::base::CStringUtf8 newMessageStart = ">";
        lum::base::CStringUtf8 authorMessageSeparator = ">";
        bool needMessageStartBeforeAuthor = false;
    };
    CSkinProperties readSkinProperties() const;
    void assertDialog() const;
    bool sendText(const lum::base::CStringUtf8& text, const lum::base::CStringUtf8& color);
    // Whether the settings give the chat a font size or family of its own.
    bool hasOwnFonts() const;
    void setKindFont(scl::IRichEdit* view, int kind) const;
    void writePlainBody(const lum::base::CStringUtf8& text, scl::IRichEdit* view);
    int walkXml(const TiXmlNode* node, int enclosingCount, scl::IRichEdit* view);
    int writeCombination(const TiXmlNode* element, scl::IRichEdit* view, int count);
    int writeCardSet(const std::vector<int>& cards, const std::vector<uint64_t>& groups, bool addPlain,
                     scl::IRichEdit* view, int enclosingCount, int ownCount);
    int appendPiece(const lum::base::CStringUtf8& text, int enclosingCount, int ownCount,
                    scl::IRichEdit* view);
    void addPlain(const lum::base::CStringUtf8& text);

    gui::IPokerDialog* m_parentDialog;
    const gui::CGameDataHelperBase* m_tableData;
    lum::base::CStringUtf8 m_plainText;
    bool m_showTime = false;
    bool m_hidePlayersMessages = false;
    bool m_useEmoticons = true;
    std::array<int32_t, kKindCount> m_textColors{};
    std::array<double, kKindCount> m_fontSizes{};
    std::array<lum::base::CStringUtf8, kKindCount> m_fontNames;
};

} // namespace Poker::utils
