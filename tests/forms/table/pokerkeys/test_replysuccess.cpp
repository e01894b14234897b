// The table window's HTTP answers: a chat report's reply succeeds only on the room's exact text,
// whatever the letter case.
#include "closefixture.h"

namespace closetest
{

TEST_F(TableCloseTest, AReplySucceedsOnlyOnTheRoomsTextInAnyCase)
{
    ASSERT_NE(open(true), nullptr);
    m_window->runMenuCommand(41710, 1);
    ASSERT_NE(m_services.m_listener, nullptr);
    const std::pair<const char*, bool> rows[] = {
        {"OK:0:SUCCESS", true},
        {"ok:0:success", true},
        {"Ok:0:Success", true},
        {"OK:0:SUCCESS ", false},
        {" OK:0:SUCCESS", false},
        {"OK:1:SUCCESS", false},
        {"", false},
    };
    for (const auto& [text, success] : rows)
        EXPECT_EQ(m_services.m_listener->isRequestSucceeded(nullptr, m_services.m_request, text), success)
            << '"' << text << '"';
    m_services.answer(true);
}

} // namespace closetest
