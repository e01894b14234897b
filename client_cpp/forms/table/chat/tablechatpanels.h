#pragma once

#include "forms/table/chat/tablechatcontext.h"

namespace Poker::gui
{
class IPokerPanel;
}
namespace Poker::scl
{
class IWindow;
}

namespace Poker::forms
{

struct CTableWindowFactory;

// Whether the table window's skin offers the chat selector for its layout and table.
bool usesTableChatSelector(const CTableChatContext& context);

// The chat a table window opens with its expand-chat button: the chat selector when the skin
// has one, else the table chat panel on its own node; made by the owner, loaded into the parent
// and reported shown (prepareOnly: left hidden, skin errors only logged). The caller owns it
// (keeps and destroys it); null when it could not be made.
gui::IPokerPanel* createTableChat(const CTableChatContext& context, scl::IWindow* parent,
                                  bool prepareOnly = false);

// Puts createTableChat into the table-window factory, so every table window embeds the chat.
void registerTableChat(CTableWindowFactory& factory);

} // namespace Poker::forms
