// The common table window's keys: Escape closes the menu and emoticons pop-ups, other open panels
// hold the keyboard, the player's hot keys tile or cascade the table windows, the rest goes to the
// game keys and the dialog's own handling.
#include "forms/table/chat/ctablechatpanel.h"
#include "forms/table/chat/ctablechatselectorpanel.h"
#include "forms/table/window/ctabledialogcommon.h"
#include "forms/table/window/itablecommandservices.h"

#include "gui/ui/cwidgetactionbutton.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/irichedit.h"
#include "utils/ckeynames.h"

#include <QCoreApplication>
#include <QWidget>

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
        return false;
    }
    const cc::CTableHotKeys& hotKeys = tableHotKeys();
    if (hotKeys.useHotKeys)
    {
        static const utils::CKeyNames names;
        const CStringUtf8 pressedText = names.hotKeyText(Qt::KeyboardModifiers(modifiers), nativeKey);
        const QString translated = QCoreApplication::translate("QObject", pressedText.c_str());
        const QKeySequence pressed(translated, QKeySequence::PortableText);
        if (handleLayoutHotKey(key, modifiers, text, nativeKey, hotKeys, pressed))
            return true;
    }
    (void)handleGameHotKey(key, modifiers, text);
    return gui::CTableDialogBase::handleKey(key, modifiers, text);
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

void CTableDialogCommon::setTableHotKeys(const cc::CTableHotKeys& hotKeys)
{
    const bool wasOn = values().tableHotKeys.useHotKeys;
    gui::CTableDialogBase::setTableHotKeys(hotKeys);
    scl::IWindow* edit = scl::WIN(m_chatEdit.get());
    if (wasOn || !hotKeys.useHotKeys || !isWindow() || !hasWindowOf(edit))
        return;
    auto* field = qobject_cast<QWidget*>(edit->qObject());
    auto* form = qobject_cast<QWidget*>(qObject());
    if (field == nullptr || form == nullptr)
        return;
    // A line the player is writing keeps the keyboard.
    if (!m_chatEdit->textWithImageNames().empty())
        return;
    if (m_pendingFocusWidget == field)
        m_pendingFocusWidget = form;
    if (field->hasFocus())
        form->setFocus();
}

gui::IActionButton* CTableDialogCommon::findActionButton(int action) const
{
    for (const auto& button : m_actionButtons)
        if (button && button->action() == action)
            return button.get();
    return nullptr;
}

} // namespace Poker::forms
