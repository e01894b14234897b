// The common table window's keys: Escape closes the menu and emoticons pop-ups, other open panels
// hold the keyboard, the player's hot keys tile or cascade the table windows, the rest goes to the
// game keys and the dialog's own handling. An empty chat field that holds the keyboard lets the hot
// keys act before it types them.
#include "forms/table/chat/ctablechatpanel.h"
#include "forms/table/chat/ctablechatselectorpanel.h"
#include "forms/table/window/ctabledialogcommon.h"
#include "forms/table/window/itablecommandservices.h"

#include "gui/ui/cwidgetactionbutton.h"
#include "gui/ui/ipokerpanel.h"
#include "utils/ckeynames.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <functional>
#include <utility>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// A stored or pressed key text as a key sequence; empty or unparsable texts give none.
QKeySequence hotKeySequence(const CStringUtf8& text)
{
    return QKeySequence(QString::fromUtf8(text.c_str()), QKeySequence::PortableText);
}

// The pressed key as the hot-keys page stores it: the modifier prefixes and the key's name.
QKeySequence pressedHotKey(int modifiers, unsigned nativeKey)
{
    static const utils::CKeyNames names;
    const CStringUtf8 pressedText = names.hotKeyText(Qt::KeyboardModifiers(modifiers), nativeKey);
    const QString translated = QCoreApplication::translate("QObject", pressedText.c_str());
    return QKeySequence(translated, QKeySequence::PortableText);
}

const char* const kChatKeyFilterName = "tableChatHotKeys";

// Hands the chat field's key presses to the window before the field types them.
class CChatKeyFilter : public QObject
{
public:
    CChatKeyFilter(QObject* edit, std::function<bool(const QKeyEvent&)> take)
        : QObject(edit), m_take(std::move(take))
    {
        setObjectName(kChatKeyFilterName);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && m_take(*static_cast<const QKeyEvent*>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(const QKeyEvent&)> m_take;
};

} // namespace

bool CTableDialogCommon::isSameHotKey(const CStringUtf8& stored, const QKeySequence& pressed)
{
    const QKeySequence key = hotKeySequence(stored);
    return !key.isEmpty() && !pressed.isEmpty() && key == pressed;
}

bool CTableDialogCommon::handleKey(int key, int modifiers, const CStringUtf8& text)
{
    return handleUnhandledKey(key, modifiers, text,
                              utils::codeFromQtKey(key, Qt::KeyboardModifiers(modifiers)));
}

bool CTableDialogCommon::handleUnhandledKey(int key, int modifiers, const CStringUtf8& text,
                                            unsigned nativeKey)
{
    // Escape closes the table menu and the emoticons pop-up.
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier &&
        (roadPanel(ETableRoadPanel::menu) != nullptr || roadPanel(ETableRoadPanel::emoticons) != nullptr))
    {
        closeRoadPanel(ETableRoadPanel::menu);
        closeRoadPanel(ETableRoadPanel::emoticons);
        return true;
    }
    if (panelHoldsKeyboard())
        return false;
    const cc::CTableHotKeys& hotKeys = tableHotKeys();
    if (hotKeys.useHotKeys &&
        handleLayoutHotKey(key, modifiers, text, nativeKey, hotKeys, pressedHotKey(modifiers, nativeKey)))
        return true;
    (void)handleGameHotKey(key, modifiers, text);
    return gui::CTableDialogBase::handleKey(key, modifiers, text);
}

bool CTableDialogCommon::panelHoldsKeyboard() const
{
    // An open panel holds the keyboard, unless its window is hidden (the player cannot see it); a
    // chat panel also not before its window is made.
    for (gui::IPokerPanel* panel : m_panels)
    {
        if (panelKind(panel) == ETablePanelKind::customTextMessage)
            continue;
        auto* window = dynamic_cast<scl::IWindow*>(panel);
        const bool chat = dynamic_cast<CTableChatPanel*>(panel) != nullptr ||
                          dynamic_cast<CTableChatSelectorPanel*>(panel) != nullptr;
        if (hasWindowOf(window) ? window->isHidden() : chat)
            continue;
        return true;
    }
    return false;
}

bool CTableDialogCommon::chatKeyPressed(int key, int modifiers, const CStringUtf8& text)
{
    const cc::CTableHotKeys& hotKeys = tableHotKeys();
    // A line being written keeps its letters.
    if (!hotKeys.useHotKeys || !m_chatEdit || !hasWindowOf(scl::WIN(m_chatEdit.get())) ||
        !m_chatEdit->textWithImageNames().empty() || panelHoldsKeyboard())
        return false;
    const unsigned nativeKey = utils::codeFromQtKey(key, Qt::KeyboardModifiers(modifiers));
    return handleLayoutHotKey(key, modifiers, text, nativeKey, hotKeys, pressedHotKey(modifiers, nativeKey));
}

void CTableDialogCommon::watchChatKeys()
{
    scl::IWindow* edit = m_chatEdit ? scl::WIN(m_chatEdit.get()) : nullptr;
    QObject* field = hasWindowOf(edit) ? edit->qObject() : nullptr;
    if (field == nullptr || field->findChild<QObject*>(kChatKeyFilterName, Qt::FindDirectChildrenOnly))
        return;
    // The filter goes with the field; the field goes with this window.
    field->installEventFilter(new CChatKeyFilter(field,
                                                 [this](const QKeyEvent& event)
                                                 {
                                                     return chatKeyPressed(
                                                         event.key(), int(event.modifiers()),
                                                         CStringUtf8(event.text().toUtf8().constData()));
                                                 }));
}

bool CTableDialogCommon::handleLayoutHotKey(int /*key*/, int /*modifiers*/, const CStringUtf8& /*text*/,
                                            unsigned /*nativeKey*/, const cc::CTableHotKeys& hotKeys,
                                            const QKeySequence& pressed)
{
    if (isSameHotKey(hotKeys.tableTile, pressed))
    {
        tableCommandServices().arrangeTablesTile();
        return true;
    }
    if (isSameHotKey(hotKeys.tableCascade, pressed))
    {
        tableCommandServices().arrangeTablesCascade();
        return true;
    }
    return false;
}

gui::IActionButton* CTableDialogCommon::findActionButton(int action) const
{
    for (const auto& button : m_actionButtons)
        if (button && button->action() == action)
            return button.get();
    return nullptr;
}

} // namespace Poker::forms
