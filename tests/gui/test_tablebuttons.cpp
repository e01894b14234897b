// The table's action buttons and the bet-size panel's change-cash buttons.
#include "gui/ui/cwidgetactionbutton.h"
#include "gui/ui/cwidgetchangecashbutton.h"
#include "gui/ui/iactionbutton.h"
#include "gui/ui/ichangecashbutton.h"
#include "lum/base/eexception.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/widgets/cwidgetform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Poker::gui;
using lum::base::CStringUtf8;

namespace tablebuttonstest
{

// Counts the clicks that reach it. Each test declares its sink before the buttons that are given
// its address, so the sink is destroyed after them.
class CClickSink : public Poker::scl::IButtonEvents
{
public:
    void buttonClicked(Poker::scl::IButton*) override { ++clicks; }
    int clicks = 0;
};

// The text the button shows (the widget part's window text).
CStringUtf8 shownText(Poker::scl::IWindow& window)
{
    return window.text();
}

} // namespace tablebuttonstest

using namespace tablebuttonstest;

TEST(TableButtons, FactoriesGiveWidgetButtonsOnlyForTheWidgetsBackEnd)
{
    CClickSink sink;
    // The first argument selects the back end: 0 yields the widget classes, while 1 yields a null
    // pointer, as the end of this test checks.
    std::unique_ptr<IActionButton> action(IActionButton::createInstance(0, &sink));
    std::unique_ptr<IChangeCashButton> cash(IChangeCashButton::createInstance(0, &sink));
    ASSERT_NE(dynamic_cast<CWidgetActionButton*>(action.get()), nullptr);
    ASSERT_NE(dynamic_cast<CWidgetChangeCashButton*>(cash.get()), nullptr);
    // The widget part is built on the event processor: a click reaches it.
    Poker::scl::CWidgetForm form;
    // The form has to exist before the button, because it is passed to create() as the parent.
    form.createTopLevelForm(nullptr);
    // The action button is used here through its plain button interface, which the cast finds at
    // run time. The assertion stops the test before a null result could be used.
    auto* button = dynamic_cast<Poker::scl::IButton*>(action.get());
    ASSERT_NE(button, nullptr);
    button->create(&form, Poker::scl::CPosition(0, 0, 80, 30), "Fold", Poker::scl::CFont(), 0, -1);
    button->click();
    EXPECT_EQ(sink.clicks, 1);
    // Windows go down child first: the button's window, then the form that is its parent.
    dynamic_cast<Poker::scl::IWindow*>(button)->destroyWindow();
    form.destroyWindow();

    EXPECT_EQ(IActionButton::createInstance(1, &sink), nullptr);
    EXPECT_EQ(IChangeCashButton::createInstance(1, &sink), nullptr);
}

TEST(TableButtons, ActionButtonAcceptsOnlyItsActions)
{
    CClickSink sink;
    CWidgetActionButton button(&sink);
    // A new button reports action 0 although its list is empty, the same value it falls back to
    // after a refused setAction().
    EXPECT_EQ(button.action(), 0);
    button.addAction(3);
    button.addAction(7);
    // Adding 3 again changes nothing: the list keeps first-come order without duplicates, giving
    // 3, 7 rather than 3, 7, 3.
    button.addAction(3);
    EXPECT_EQ(button.actions(), (std::vector<int>{3, 7}));
    EXPECT_TRUE(button.hasAction(7));
    EXPECT_FALSE(button.hasAction(0));

    // Taken: the caller's text stays.
    button.setText("Raise");
    EXPECT_TRUE(button.setAction(7));
    EXPECT_EQ(button.action(), 7);
    EXPECT_EQ(shownText(button), "Raise");

    // Refused (0 is not in the list): no action, no text.
    EXPECT_FALSE(button.setAction(0));
    EXPECT_EQ(button.action(), 0);
    EXPECT_EQ(shownText(button), "");
    // The refusal is repeated from a button that holds a valid action: 3 is in the list and is
    // taken, then 9 is not, so the action drops back to 0 and "Call" is wiped.
    button.setText("Call");
    EXPECT_TRUE(button.setAction(3));
    EXPECT_FALSE(button.setAction(9));
    EXPECT_EQ(button.action(), 0);
    EXPECT_EQ(shownText(button), "");

    // Names: exact and once each; clearing empties ids and names but keeps the action.
    button.addActionName("fold");
    button.addActionName("check");
    button.addActionName("fold");
    EXPECT_EQ(button.actionNames(), (std::vector<CStringUtf8>{"fold", "check"}));
    EXPECT_TRUE(button.hasActionName("check"));
    EXPECT_FALSE(button.hasActionName("Check"));
    // The action is set to 3 just before clearing, so that the last check can tell a kept action
    // from the fallback value 0.
    EXPECT_TRUE(button.setAction(3));
    button.clearActions();
    EXPECT_TRUE(button.actions().empty());
    EXPECT_TRUE(button.actionNames().empty());
    EXPECT_EQ(button.action(), 3);
}

TEST(TableButtons, NewChangeCashButtonHasNoRule)
{
    CClickSink sink;
    CWidgetChangeCashButton button(&sink);
    EXPECT_EQ(button.type(), 0);
    EXPECT_EQ(button.preFlopType(), 0);
    EXPECT_EQ(button.postFlopType(), 0);
    EXPECT_EQ(button.preFlopTypeName(), "cbt.none");
    EXPECT_EQ(button.postFlopTypeName(), "cbt.none");
    EXPECT_TRUE(button.isPreFlop());
    EXPECT_EQ(button.bigBlindMultiplier(), 0.0);
    EXPECT_EQ(button.potPercent(), 0u);
}

TEST(TableButtons, StreetTypesAreCheckedAgainstTheirStreet)
{
    CClickSink sink;
    CWidgetChangeCashButton button(&sink);
    // 4 is the highest value the pre-flop setter takes, so 4 and 5 test both sides of the limit.
    button.setPreFlopType(4);
    EXPECT_EQ(button.preFlopType(), 4);
    // A try block is used because the message is checked as well as the type. ADD_FAILURE records
    // a missing exception without leaving the test, so the checks that follow still run.
    try
    {
        button.setPreFlopType(5);
        ADD_FAILURE() << "pre-flop type 5 taken";
    }
    catch (const lum::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "IChangeCashButton::setPreFlopType: Wrong pre-flop type");
    }
    // A refused value leaves the stored type as it was.
    EXPECT_EQ(button.preFlopType(), 4);
    // Only values above 4 are refused.
    button.setPreFlopType(-1);
    EXPECT_EQ(button.preFlopType(), -1);

    // 8 is the last type of the table and belongs to the post-flop street; 4 lies below it but is
    // a pre-flop type, so the post-flop setter refuses it.
    button.setPostFlopType(8);
    try
    {
        button.setPostFlopType(4);
        ADD_FAILURE() << "post-flop type 4 taken";
    }
    catch (const lum::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "IChangeCashButton::setPostFlopType: Wrong post-flop type");
    }
    EXPECT_EQ(button.postFlopType(), 8);
    button.setPostFlopType(0);
    EXPECT_EQ(button.postFlopType(), 0);
    // Setting the street types never changes the type in force.
    EXPECT_EQ(button.type(), 0);
}

TEST(TableButtons, SwitchingStreetsPutsTheirTypeInForce)
{
    CClickSink sink;
    CWidgetChangeCashButton button(&sink);
    button.setPreFlopType(4);
    button.setPostFlopType(0);
    button.setText("3 BB");
    EXPECT_TRUE(button.switchToPreFlop());
    EXPECT_EQ(button.type(), 4);
    EXPECT_EQ(shownText(button), "3 BB");
    // Post-flop has type 0 stored, so the switch succeeds, puts 0 in force and clears "3 BB". The
    // earlier switch to type 4 left the text alone.
    EXPECT_TRUE(button.switchToPostFlop());
    EXPECT_FALSE(button.isPreFlop());
    EXPECT_EQ(button.type(), 0);
    EXPECT_EQ(shownText(button), "");

    // setType takes only one of the two stored types and leaves the street alone.
    button.setText("x");
    // 4 is the stored pre-flop type, so it is accepted even though the button is on the post-flop
    // street.
    EXPECT_TRUE(button.setType(4));
    EXPECT_EQ(button.type(), 4);
    EXPECT_FALSE(button.isPreFlop());
    EXPECT_EQ(shownText(button), "x");
    EXPECT_TRUE(button.setType(0));
    EXPECT_EQ(shownText(button), "");

    button.setPreFlopType(1);
    button.setPostFlopType(2);
    button.setText("Pot");
    EXPECT_TRUE(button.setType(2));
    // 3 is neither of the stored types 1 and 2. Unlike a refused setAction(), this refusal keeps
    // both the type in force and the text.
    EXPECT_FALSE(button.setType(3));
    EXPECT_EQ(button.type(), 2);
    EXPECT_EQ(shownText(button), "Pot");

    // Names are stored as given, unchecked, without touching the types.
    button.setPreFlopTypeName("CBT.MIN");
    button.setPostFlopTypeName("anything");
    EXPECT_EQ(button.preFlopTypeName(), "CBT.MIN");
    EXPECT_EQ(button.postFlopTypeName(), "anything");
    EXPECT_EQ(button.preFlopType(), 1);
    button.setBigBlindMultiplier(2.5);
    button.setPotPercent(65);
    EXPECT_EQ(button.bigBlindMultiplier(), 2.5);
    EXPECT_EQ(button.potPercent(), 65u);
}

TEST(TableButtons, TypeTable)
{
    // Expected values for each type: 0 to 3 fit both streets, 4 is pre-flop only, and 5 to 8 are
    // post-flop only.
    const struct
    {
        int type;
        const char* text;
        bool preFlop;
        bool postFlop;
    } rows[] = {{0, "cbt.none", true, true},  {1, "cbt.min", true, true}, {2, "cbt.bank", true, true},
                {3, "cbt.allin", true, true}, {4, "cbt.bb", true, false}, {5, "cbt.12", false, true},
                {6, "cbt.23", false, true},   {7, "cbt.34", false, true}, {8, "cbt.percent", false, true}};
    const std::map<int, CStringUtf8> names = IChangeCashButton::typeNames();
    // The size check catches extra entries; the lookups in the loop catch missing ones, since at()
    // throws for an absent key.
    ASSERT_EQ(names.size(), 9u);
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.type);
        EXPECT_EQ(names.at(r.type), r.text);
        EXPECT_EQ(IChangeCashButton::typeFromText(r.text), r.type);
        // Type 0 is the exception: the map names it "cbt.none", yet typeToText(0) is empty. Both
        // texts convert back to 0.
        EXPECT_EQ(IChangeCashButton::typeToText(r.type), r.type == 0 ? "" : r.text);
        EXPECT_EQ(IChangeCashButton::isPreFlopType(r.type), r.preFlop);
        EXPECT_EQ(IChangeCashButton::isPostFlopType(r.type), r.postFlop);
        EXPECT_EQ(IChangeCashButton::isBigBlindType(r.type), r.type == 4);
    }
    // Texts compare byte for byte; values outside the table have no text.
    for (const char* text : {"CBT.MIN", "cbt.min ", "", "cbt"})
        EXPECT_EQ(IChangeCashButton::typeFromText(text), 0) << text;
    for (int type : {9, -1, 100})
        EXPECT_EQ(IChangeCashButton::typeToText(type), "") << type;
}
