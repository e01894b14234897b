#pragma once

#include "records/room/cchatmessageinfo.h"
#include "scl/base/sclfont.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker::gui
{
class CResLoader;
class IPokerDialog;
} // namespace Poker::gui

namespace Poker::scl
{
class IRichEdit;
}

namespace Poker::utils
{

// The room-wide lobby chat as an HTML table in a rich-text view, one row per message in the
// skin's columns, the last 300 messages, blocked players left out; and the player's lobby
// chat lines. Player text and colours are escaped and checked before they reach the HTML;
// system messages may carry links to tables and tournaments. GUI thread only.
class CLobbyChatProcessor
{
public:
    static constexpr size_t kMaxRows = 300;

    struct CColumn
    {
        lum::base::CStringUtf8 id;
        lum::base::CStringUtf8 width;
        lum::base::CStringUtf8 textColor;
        lum::base::CStringUtf8 alignment;
    };

    CLobbyChatProcessor(gui::IPokerDialog* parentDialog, scl::IRichEdit* view);

    void init();
    void applyChatFont();
    // Throws lum::base::EXmlNullNode when the node does not exist (the columns are emptied).
    void loadColumns(const gui::CResLoader& loader, const lum::base::CStringUtf8& path);
    void updateMessages();
    void refreshView();
    void setViewContent();
    void restartHtml();
    // Nothing sent for an empty text.
    void sendChatMessage(const lum::base::CStringUtf8& text);
    bool isChatAllowed() const;
    // The lobby chat message index of a row; -1 for a row that does not exist.
    int32_t rowMessageIndex(int32_t row) const;

    const lum::base::CStringUtf8& html() const { return m_html; }
    const std::vector<CColumn>& columns() const { return m_columns; }
    int32_t lastAuthorId() const { return m_lastAuthorId; }
    size_t rowCount() const { return m_rowMessageIndexes.size(); }

    static const char* const kTableStart;
    static lum::base::CStringUtf8 escapeHtml(const lum::base::CStringUtf8& text);
    // "#" and 6 or 8 hexadecimal digits; anything else is no colour.
    static bool isColorText(const lum::base::CStringUtf8& text);

private:
    bool hasViewWindow() const;
    void writeRow(const Poker::CChatMessageInfo& message);
    lum::base::CStringUtf8 messageText(const Poker::CChatMessageInfo& message) const;
    lum::base::CStringUtf8 viewColor(int index) const;

    gui::IPokerDialog* m_parentDialog;
    scl::IRichEdit* m_reChatPtr;
    scl::CFont m_chatFont;
    std::vector<CColumn> m_columns;
    lum::base::CStringUtf8 m_html;
    int32_t m_lastAuthorId = 0;
    size_t m_processedCount = 0;
    std::vector<int32_t> m_rowMessageIndexes;
};

} // namespace Poker::utils
