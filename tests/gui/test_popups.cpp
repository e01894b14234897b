// The registry of pop-ups nobody owns: what the program's end deletes, and what it leaves.
#include "gui/ui/popups.h"

#include "scl/ui/widgets/cwidgetform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Poker::gui::destroyPopUps;
using Poker::gui::popUps;

// A top-level form that registers while it lives and writes its name to the log as it goes.
class CLoggedPopUp : public Poker::scl::CWidgetForm
{
public:
    CLoggedPopUp(std::string name, std::vector<std::string>& log, bool unregisters = true)
        : m_name(std::move(name)), m_log(log), m_unregisters(unregisters)
    {
        Poker::gui::registerPopUp(this);
        createTopLevelForm(nullptr);
    }
    ~CLoggedPopUp() override
    {
        if (m_unregisters)
            Poker::gui::unregisterPopUp(this);
        m_log.push_back(m_name);
        destroyWindow();
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
    bool m_unregisters;
};

TEST(PopUps, TheEndDeletesEveryPopUpLeftNewestFirst)
{
    std::vector<std::string> gone;
    new CLoggedPopUp("report", gone);
    auto* viewer = new CLoggedPopUp("viewer", gone);
    new CLoggedPopUp("offer", gone);
    EXPECT_EQ(popUps().size(), 3u);
    // One closed by the player before the end leaves the list with its delete.
    delete viewer;
    EXPECT_EQ(popUps().size(), 2u);
    destroyPopUps();
    EXPECT_EQ(gone, (std::vector<std::string>{"viewer", "offer", "report"}));
    EXPECT_TRUE(popUps().empty());
    destroyPopUps();
    EXPECT_EQ(gone.size(), 3u);
}

TEST(PopUps, APopUpThatStaysListedAfterItsDeleteIsNeverDeletedTwice)
{
    std::vector<std::string> gone;
    new CLoggedPopUp("stays listed", gone, false);
    new CLoggedPopUp("leaves", gone);
    Poker::gui::registerPopUp(popUps().back()); // a second registration adds nothing
    EXPECT_EQ(popUps().size(), 2u);
    destroyPopUps();
    EXPECT_EQ(gone, (std::vector<std::string>{"leaves", "stays listed"}));
    EXPECT_TRUE(popUps().empty());
}

} // namespace
