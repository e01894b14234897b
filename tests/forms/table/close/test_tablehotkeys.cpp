// The table window's hot keys: tile and cascade, keys held by open panels, the game hook and the
// dialog's own key handling, and the chat field that holds the keyboard only after a click.
#include "closefixture.h"

#include "../../editedskin.h"

#include "forms/table/chat/ctablechatpanel.h"
#include "forms/table/chat/tablechatpanels.h"
#include "forms/table/panels/ctableexitpanel.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/irichedit.h"

#include <QApplication>
#include <QTest>
#include <QTextEdit>

#include <algorithm>

namespace closetest
{

class TableHotKeysTest : public TableCloseTest
{
protected:
    TableHotKeysTest()
    {
        Poker::cc::CTableHotKeys& keys = m_host.m_options.tableHotKeys;
        keys.useHotKeys = true;
        keys.tableTile = "T";
        keys.tableCascade = "Shift+Ctrl+F";
    }
    bool press(int key, int modifiers = 0, const char* text = "")
    {
        return m_window->handleKey(key, modifiers, text);
    }
};

TEST_F(TableHotKeysTest, TileAndCascadeMatchAsKeySequencesAndStopThere)
{
    ASSERT_NE(open(false), nullptr);
    EXPECT_TRUE(press(Qt::Key_T, 0, "t"));
    EXPECT_EQ(m_services.m_calls, (std::vector<std::string>{"tile"}));
    // Stored as "Shift+Ctrl+F", pressed in Qt's order.
    EXPECT_TRUE(press(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_EQ(m_services.m_calls, (std::vector<std::string>{"tile", "cascade"}));
    EXPECT_TRUE(m_window->m_gameKeys.empty()) << "a matched key goes no further";
    // Another key: the game hook, and no arrangement.
    EXPECT_FALSE(press(Qt::Key_G, 0, "g"));
    EXPECT_EQ(m_window->m_gameKeys, (std::vector<int>{Qt::Key_G}));
    EXPECT_EQ(m_services.m_calls.size(), 2u);
}

TEST_F(TableHotKeysTest, ANamelessKeyNeverMatchesAnUnsetHotKey)
{
    m_host.m_options.tableHotKeys.tableTile = "";
    m_host.m_options.tableHotKeys.tableCascade = "no+such+key";
    ASSERT_NE(open(false), nullptr);
    press(Qt::Key_VolumeUp);
    press(Qt::Key_Launch0);
    EXPECT_TRUE(m_services.m_calls.empty());
    EXPECT_EQ(m_window->m_gameKeys.size(), 2u);
}

TEST_F(TableHotKeysTest, WithHotKeysOffAKeyStillReachesTheGameHook)
{
    m_host.m_options.tableHotKeys.useHotKeys = false;
    ASSERT_NE(open(false), nullptr);
    EXPECT_FALSE(press(Qt::Key_T, 0, "t"));
    EXPECT_TRUE(m_services.m_calls.empty());
    EXPECT_EQ(m_window->m_gameKeys, (std::vector<int>{Qt::Key_T}));
}

TEST_F(TableHotKeysTest, AnOpenPanelSwallowsTheKeys)
{
    ASSERT_NE(open(false), nullptr);
    // A plain child panel (as a menu or the emoticons are).
    Poker::forms::CTableExitPanel panel(m_window);
    m_window->m_panels.push_back(&panel);
    EXPECT_FALSE(press(Qt::Key_T, 0, "t"));
    EXPECT_FALSE(press(Qt::Key_Escape));
    EXPECT_TRUE(m_window->isWindow()) << "Escape did not reach the dialog";
    EXPECT_TRUE(m_services.m_calls.empty());
    EXPECT_TRUE(m_window->m_gameKeys.empty());
    m_window->m_panels.clear();
    EXPECT_TRUE(press(Qt::Key_T, 0, "t"));
}

TEST_F(TableHotKeysTest, TheChatFieldTakesTheKeyboardOnlyFromAClick)
{
    ASSERT_NE(open(true), nullptr);
    Poker::scl::IWindow* field = at(*m_window, "/chatedit");
    auto* edit = dynamic_cast<Poker::scl::IRichEdit*>(field);
    auto* widget = field != nullptr ? qobject_cast<QTextEdit*>(field->qObject()) : nullptr;
    auto* form = qobject_cast<QWidget*>(m_window->qObject());
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(form, nullptr);
    form->show();
    // The window made active without a focus of its own: Qt hands the keyboard on by the focus
    // chain, never to the field; a key then acts for the table.
    if (QWidget* focus = form->focusWidget())
        focus->clearFocus();
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(form->isActiveWindow());
    // The field as the seated player finds it: shown and open for a line.
    ASSERT_TRUE(widget->isVisible() && widget->isEnabled() && !widget->isReadOnly());
    EXPECT_NE(QApplication::focusWidget(), widget) << "the activation";
    // Tab after Tab round the whole window: the focus chain Qt also follows past a hidden or
    // disabled focus owner.
    const int controls = int(form->findChildren<QWidget*>().size());
    for (int i = 0; i <= controls; ++i)
    {
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : form,
                        Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), widget) << "after " << i + 1 << " tabs";
    }
    QWidget* table = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : form;
    QTest::keyClick(table, Qt::Key_T);
    EXPECT_EQ(m_services.m_calls, std::vector<std::string>{"tile"});
    EXPECT_TRUE(edit->textWithImageNames().empty());
    // A click into the field: the player writes; his letters are text and no hot key acts.
    m_services.m_calls.clear();
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier,
                      widget->viewport()->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), widget);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T);
    EXPECT_EQ(edit->textWithImageNames().toStdString(), "t");
    EXPECT_TRUE(m_services.m_calls.empty());
}

// Hot keys switched on while the window is open (the options ticked at the table): an empty chat
// field that the program gave the keyboard at the seating hands it back to the window, and the
// next key acts for the table; a line being written keeps the keyboard and its letters.
TEST_F(TableHotKeysTest, HotKeysSwitchedOnTakeTheKeyboardFromAnEmptyChatFieldOnly)
{
    for (const char* written : {"", "hi"})
    {
        SCOPED_TRACE(std::string("chat line \"") + written + "\"");
        m_host.m_options.tableHotKeys.useHotKeys = false;
        ASSERT_NE(open(true), nullptr);
        Poker::scl::IWindow* field = at(*m_window, "/chatedit");
        auto* edit = dynamic_cast<Poker::scl::IRichEdit*>(field);
        auto* widget = field != nullptr ? qobject_cast<QTextEdit*>(field->qObject()) : nullptr;
        auto* form = qobject_cast<QWidget*>(m_window->qObject());
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(widget, nullptr);
        ASSERT_NE(form, nullptr);
        form->show();
        QApplication::setActiveWindow(form);
        ASSERT_TRUE(form->isActiveWindow());
        // The keyboard in the field, as the seating leaves it while the hot keys are off.
        widget->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), widget);
        QTest::keyClicks(widget, written);
        Poker::cc::CTableHotKeys keys = m_host.m_options.tableHotKeys;
        keys.useHotKeys = true;
        m_window->setTableHotKeys(keys);
        m_services.m_calls.clear();
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : form,
                        Qt::Key_T);
        if (*written == '\0')
        {
            EXPECT_NE(QApplication::focusWidget(), widget);
            EXPECT_EQ(m_services.m_calls, std::vector<std::string>{"tile"});
            EXPECT_EQ(edit->textWithImageNames().toStdString(), "");
        }
        else
        {
            EXPECT_EQ(QApplication::focusWidget(), widget);
            EXPECT_TRUE(m_services.m_calls.empty());
            EXPECT_EQ(edit->textWithImageNames().toStdString(), std::string(written) + "t");
        }
        m_host.closeAll();
    }
}

TEST_F(TableHotKeysTest, TheFirstActionButtonWithTheActionIsFound)
{
    ASSERT_NE(open(false), nullptr);
    const auto& buttons = m_window->actionButtons();
    ASSERT_GE(buttons.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        buttons[i]->addAction(5);
        ASSERT_TRUE(buttons[i]->setAction(5));
    }
    EXPECT_EQ(m_window->findActionButton(5), buttons[0].get());
    EXPECT_EQ(m_window->findActionButton(36), nullptr);
}

} // namespace closetest

namespace closetest
{

// The table chat of the program's factory: hidden it holds no keys, shown it holds them all; closed
// with a tab other than the chat's pushed, both expand buttons hide.
class TableChatKeysTest : public TableHotKeysTest
{
protected:
    TableChatKeysTest() { Poker::forms::registerTableChat(Poker::forms::tableWindowFactory()); }

    Poker::gui::IPokerPanel* chat() const { return m_window->tableChatPanel(); }
    bool chatShown() const
    {
        auto* window = dynamic_cast<Poker::scl::IWindow*>(chat());
        return window != nullptr && window->isWindow() && !window->isHidden();
    }
    void showChat()
    {
        m_window->expandChatButtonClicked(false);
        ASSERT_TRUE(QTest::qWaitFor([this] { return chatShown(); }, 5000));
    }
    void closeChat()
    {
        chat()->ClosePanel(0);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !chatShown(); }, 5000));
    }
};

TEST_F(TableChatKeysTest, AHiddenChatLetsTheHotKeysThroughAShownOneHoldsThem)
{
    ASSERT_NE(open(true), nullptr);
    ASSERT_NE(chat(), nullptr) << "the window prepares its chat hidden";
    EXPECT_FALSE(chatShown());
    EXPECT_TRUE(press(Qt::Key_T, 0, "t"));
    showChat();
    m_services.m_calls.clear();
    EXPECT_FALSE(press(Qt::Key_T, 0, "t"));
    EXPECT_TRUE(m_services.m_calls.empty());
    closeChat();
    EXPECT_TRUE(press(Qt::Key_T, 0, "t"));
    EXPECT_EQ(m_services.m_calls, (std::vector<std::string>{"tile"}));
}

TEST_F(TableChatKeysTest, AClosedChatStaysAmongThePanelsWithItsExpandButtonShown)
{
    // The plain table chat (a skin without the chat selector).
    CEditedTableSkin skin(CEditedLayout::without("tablechatselectorpanel"));
    ASSERT_NE(open(true), nullptr);
    ASSERT_NE(dynamic_cast<Poker::forms::CTableChatPanel*>(chat()), nullptr);
    Poker::scl::IWindow* expand = at(*m_window, "/btnexpandchat");
    ASSERT_NE(expand, nullptr);
    showChat();
    closeChat();
    EXPECT_FALSE(expand->isHidden());
    EXPECT_EQ(std::count(m_window->m_panels.begin(), m_window->m_panels.end(), chat()), 1)
        << "a hidden chat stays among the panels";
}

} // namespace closetest
