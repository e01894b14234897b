// The scrollable content container on both back ends: the content it makes from the skin,
// contents handed over and replaced, and scrolling of a larger content.
#include "hostwindow.h"
#include "optionsfixture.h"

#include "forms/formskin.h"
#include "forms/scrollable/cscrollablecontentcontainerpanel.h"
#include "gui/ui/ipokerdialog.h"

using namespace optionstest;
using lum::base::CStringUtf8;
using Poker::forms::IScrollableContentContainerPanel;

namespace
{

const char* const kContainerPath = "/options/sound-settings-panel/custom_sounds_container_panel";

// A content that records its close and its end.
class CRecordedContent : public Poker::gui::CWidgetPokerPanel
{
public:
    CRecordedContent(Poker::cdm::IClientSessionState* session, Poker::cc::CNotificationPump* pump,
                     std::vector<std::string>& log, std::string name)
        : Poker::gui::CWidgetPokerPanel(session, pump, nullptr, true), m_log(log), m_name(std::move(name))
    {
        m_deleteOnClose = false;
    }
    ~CRecordedContent() override
    {
        m_log.push_back(m_name + " deleted");
        destroyWindow();
    }
    CStringUtf8 skinPath() const override { return CStringUtf8(kContainerPath) + "/content_panel"; }
    CStringUtf8 placementKey() const override { return skinPath(); }
    Poker::gui::CResLoader& resLoader() const override { return Poker::forms::clientResLoader(); }
    Poker::CLocalizedStringBundle& stringBundle() const override { return Poker::forms::clientStrings(); }
    void formClosed(int result) override
    {
        m_log.push_back(m_name + " closed " + std::to_string(result));
        Poker::gui::CWidgetPokerPanel::formClosed(result);
    }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

} // namespace

class ScrollableContainer : public COptionsTest
{
protected:
    Poker::gui::IPokerPanel* addContainer(kavtest::CHostWindow& host, const char* path = kContainerPath)
    {
        return host.addPanel(
            [this, &host, path]() -> Poker::gui::IPokerPanel* {
                return IScrollableContentContainerPanel::create(host.subsystem(), &m_session, &m_pump, path)
                    ->asPanel();
            });
    }
};

TEST_F(ScrollableContainer, AnUnknownBackEndMakesNone)
{
    EXPECT_EQ(IScrollableContentContainerPanel::create(2, &m_session, &m_pump, kContainerPath), nullptr);
}

TEST_F(ScrollableContainer, TheMadeContentUsesItsNodeOrTheContainers)
{
    for (int subsystem : {0, 1})
    {
        kavtest::CHostWindow host(subsystem, &m_session, &m_pump);
        auto* container = dynamic_cast<IScrollableContentContainerPanel*>(addContainer(host));
        ASSERT_NE(container, nullptr) << subsystem;
        auto* content = dynamic_cast<Poker::gui::IPokerDialog*>(container->contentPanel());
        ASSERT_NE(content, nullptr) << subsystem;
        EXPECT_EQ(content->skinPath(), CStringUtf8(kContainerPath) + "/content_panel");
        // Larger than the container: it scrolls.
        if (subsystem == 1)
            EXPECT_NE(dynamic_cast<Poker::scl::CQuickForm*>(container->contentPanel())->contentWidget(),
                      nullptr);
        else
            EXPECT_NE(dynamic_cast<Poker::scl::CWidgetForm*>(container->contentPanel())->contentWidget(),
                      nullptr);
    }
    // A node without "/content_panel": the container's own.
    std::unique_ptr<IScrollableContentContainerPanel> bare(IScrollableContentContainerPanel::create(
        0, &m_session, &m_pump, "/options/sound-settings-panel/sound_panel"));
    std::unique_ptr<Poker::gui::IPokerPanel> made(
        IScrollableContentContainerPanel::createContentPanel(*bare, &m_session, &m_pump, bare->asPanel()));
    EXPECT_EQ(dynamic_cast<Poker::gui::IPokerDialog*>(made.get())->skinPath(),
              "/options/sound-settings-panel/sound_panel");
}

TEST_F(ScrollableContainer, AHandedContentMovesToTheCornerAndReplacesTheOld)
{
    std::vector<std::string> log;
    kavtest::CHostWindow host(0, &m_session, &m_pump);
    auto* container = dynamic_cast<IScrollableContentContainerPanel*>(addContainer(host));
    ASSERT_NE(container, nullptr);
    auto* first = new CRecordedContent(&m_session, &m_pump, log, "first");
    first->createPanel(&host.window());
    Poker::scl::CPosition right(400, 30, 200, 100);
    right.hAlign = 2;
    right.fixedWidth = right.fixedHeight = true;
    first->setPosition(right);
    ASSERT_EQ(first->position().left(), 200);
    container->setContentPanel(first);
    EXPECT_EQ(first->position().x, 200);
    EXPECT_EQ(first->position().left(), 0);
    EXPECT_EQ(first->position().top(), 0);
    EXPECT_EQ(first->position().width, 200);
    container->setContentPanel(first);
    EXPECT_TRUE(log.empty());

    auto* second = new CRecordedContent(&m_session, &m_pump, log, "second");
    second->createPanel(&host.window());
    container->setContentPanel(second);
    EXPECT_EQ(log, (std::vector<std::string>{"first closed -1", "first deleted"}));
    container->setContentPanel(nullptr);
    EXPECT_EQ(container->contentPanel(), nullptr);
    EXPECT_EQ(log.back(), "second deleted");
}
