// The change-nick button: its indicator over the state images, and polling the room's web API.
#include "controlskin.h"
#include "fakedatamodel.h"
#include "formsfixture.h"
#include "webapiroom.h"

#include "cdm/cnotification.h"
#include "gui/ui/ipokerdialog.h"
#include "utils/ccanchangenickdataprocessor.h"

#include <QImage>

#include <gtest/gtest.h>

namespace test_changenick
{

using namespace Poker::utils;
using lum::base::CStringUtf8;
using Poker::cc::test::CManualTimer;

// Each child of the root is the skin node of one owner window, picked by its path. They differ in
// the indicator's alignment: none given means bottom, align 2 right and align 0 left even beside a
// valign. An explicit align of 1 stays at the bottom despite valign 0, while valign 0 alone gives
// top. The plain node has no indicator and the none node no button.
const char* const kSkin = R"(<skin>
<lobby><btn-change-nick><pos x='5' y='5' w='40' h='40'/><img src='btn.png'/><indicator src='ind.png'/></btn-change-nick></lobby>
<right><btn-change-nick><pos x='5' y='5' w='40' h='40'/><img src='btn.png'/><indicator src='ind.png' align='2'/></btn-change-nick></right>
<left><btn-change-nick><pos x='5' y='5' w='40' h='40'/><img src='btn.png'/><indicator src='ind.png' align='0' valign='0'/></btn-change-nick></left>
<kept><btn-change-nick><pos x='5' y='5' w='40' h='40'/><img src='btn.png'/><indicator src='ind.png' align='1' valign='0'/></btn-change-nick></kept>
<top><btn-change-nick><pos x='5' y='5' w='40' h='40'/><img src='btn.png'/><indicator src='ind.png' valign='0'/></btn-change-nick></top>
<plain><btn-change-nick><pos x='5' y='5' w='40' h='40'/><img src='btn.png'/></btn-change-nick></plain>
<none/>
</skin>)";

// The helpers below compare pixels with this exact colour, so the button strip must not contain
// it.
const QRgb kIndicator = qRgb(220, 20, 20);

// A lobby window whose skin node is given.
class COwnerDialog : public Poker::scl::CWidgetForm, public Poker::gui::IPokerDialog
{
public:
    // The path decides which skin node the processor reads. The loader is kept by reference and
    // must outlive the dialog.
    COwnerDialog(Poker::gui::CResLoader& loader, const char* path)
        : IPokerDialog(nullptr, nullptr, nullptr, false), m_loader(loader), m_path(path)
    {
        createTopLevelForm(nullptr);
    }
    // The window goes while m_path and m_loader still exist, since members are destroyed after
    // this body.
    ~COwnerDialog() override { CWidgetForm::destroyWindow(); }
    Poker::gui::CResLoader& resLoader() const override { return m_loader; }
    CStringUtf8 skinPath() const override { return m_path; }
    CStringUtf8 placementKey() const override { return m_path; }
    Poker::CLocalizedStringBundle& stringBundle() const override
    {
        return Poker::CLocalizedStringBundle::instance();
    }

private:
    Poker::gui::CResLoader& m_loader;
    CStringUtf8 m_path;
};

// Builds the skin, the data model and a hand-driven timer for the processor. The can-change record
// is shared by all processors through sharedInfo, so it is reset before and after each test;
// otherwise one test's points would show up in the next.
class ChangeNick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CCanChangeNickDataProcessor::sharedInfo() = Poker::cc::CCanChangeNickInfo();
        skin.load(kSkin);
        // The button's style has three state bands.
        skin.strip("btn.png", 40, 40, 3);
        // Three bands of 40 rows, the same layout as the button strip, so that each state image
        // has its own part of the indicator.
        QImage indicator(40, 120, QImage::Format_ARGB32);
        indicator.fill(kIndicator);
        guitest::saveSkinImage(skin.m_tree, "ind.png", indicator);
    }
    void TearDown() override { CCanChangeNickDataProcessor::sharedInfo() = Poker::cc::CCanChangeNickInfo(); }

    // Without a requestor and with requests off, the processor just paints what the shared record
    // holds. The owner is passed as a plain pointer, so tests declare it before the processor.
    std::unique_ptr<CCanChangeNickDataProcessor>
    processor(COwnerDialog& owner, Poker::cc::CWebServicesRequestor* requestor, bool requests = true)
    {
        // The timer handed over shares its state with the fixture, which lets a test read the
        // interval and fire the timer without waiting.
        auto made = std::make_unique<CCanChangeNickDataProcessor>(&owner, requests, &model, nullptr,
                                                                  requestor, &skin.m_events,
                                                                  std::make_unique<CManualTimer>(timer));
        return made;
    }
    // Rows of the cell (column 0, row) that show the indicator colour in its middle column.
    static std::string coveredRows(const Poker::scl::CImage& cell)
    {
        // Gives one character per pixel row, '#' where the middle column has the indicator colour.
        // A 40 pixel cell covered in its lower 30 rows reads as 10 dots and 30 hashes.
        const QImage image = cell.qPixmap().toImage();
        std::string rows;
        for (int y = 0; y < image.height(); ++y)
            rows += image.pixel(image.width() / 2, y) == kIndicator ? '#' : '.';
        return rows;
    }
    static std::string coveredColumns(const Poker::scl::CImage& cell)
    {
        // The same along the middle row, one character per pixel column from the left, which is
        // what tells a left indicator from a right one.
        const QImage image = cell.qPixmap().toImage();
        std::string columns;
        for (int x = 0; x < image.width(); ++x)
            columns += image.pixel(x, image.height() / 2) == kIndicator ? '#' : '.';
        return columns;
    }

    guitest::CControlSkin skin;
    Poker::cc::test::CFakeDataModel model;
    std::shared_ptr<CManualTimer::CState> timer = std::make_shared<CManualTimer::CState>();
};

TEST_F(ChangeNick, IndicatorCoversTheCollectedShareFromItsEdge)
{
    // 25 of 100 points remain, so 75 are collected and the indicator covers 40 * 75 / 100 = 30
    // pixels of the cell.
    Poker::cc::CCanChangeNickInfo& info = CCanChangeNickDataProcessor::sharedInfo();
    info.loaded = true;
    info.requiredPoints = 100;
    info.remainingPoints = 25;
    model.authorized = true;
    struct Case
    {
        const char* path;
        int alignment;
        std::string rows;    // of the middle column
        std::string columns; // of the middle row
    };
    const std::string none(40, '.');
    // The masks serve both directions. Read as columns, bottom30 leaves the left 10 free and so
    // means right-aligned, and top30 means left-aligned. For a bottom indicator the middle row,
    // 20, is among the covered rows, so all its columns are hashes.
    const std::string bottom30 = std::string(10, '.') + std::string(30, '#');
    const std::string top30 = std::string(30, '#') + std::string(10, '.');
    const Case cases[] = {
        {"/lobby", CCanChangeNickDataProcessor::kBottom, bottom30, std::string(40, '#')},
        {"/kept", CCanChangeNickDataProcessor::kBottom, bottom30, std::string(40, '#')},
        {"/top", CCanChangeNickDataProcessor::kTop, top30, none},
        {"/right", CCanChangeNickDataProcessor::kRight, std::string(40, '#'), bottom30},
        {"/left", CCanChangeNickDataProcessor::kLeft, std::string(40, '#'), top30},
    };
    for (const Case& c : cases)
    {
        COwnerDialog owner(*skin.m_loader, c.path);
        // The record was filled above, so the button is enabled as soon as it is loaded, without
        // any request.
        auto nick = processor(owner, nullptr, false);
        nick->loadChangeNickButton();
        ASSERT_TRUE(nick->button().isWindow()) << c.path;
        EXPECT_EQ(c.alignment, nick->indicatorAlignment()) << c.path;
        EXPECT_TRUE(nick->button().isEnabled()) << c.path;
        const Poker::scl::CImageMatrix& images = nick->button().images();
        ASSERT_EQ(3, images.rows()) << c.path;
        ASSERT_EQ(40, images.cellHeight()) << c.path;
        // The indicator has to be on every state image, or it would vanish when the button changes
        // state.
        for (int row = 0; row < images.rows(); ++row)
        {
            EXPECT_EQ(c.rows, coveredRows(images.cell(0, row))) << c.path << " row " << row;
            if (c.alignment != CCanChangeNickDataProcessor::kTop)
            {
                EXPECT_EQ(c.columns, coveredColumns(images.cell(0, row))) << c.path << " row " << row;
            }
        }
    }
}

TEST_F(ChangeNick, MissingNodesLeaveTheButtonPlainOrUnbuilt)
{
    // The button depends on a loaded record: it is built from the skin but stays disabled until
    // there is one.
    CCanChangeNickDataProcessor::sharedInfo().loaded = false;
    COwnerDialog plain(*skin.m_loader, "/plain");
    auto nick = processor(plain, nullptr, false);
    nick->loadChangeNickButton();
    ASSERT_TRUE(nick->button().isWindow());
    EXPECT_FALSE(nick->button().isEnabled()) << "nothing loaded yet";
    // With no button node no window is created, and a later updateIndicator has to cope with that.
    COwnerDialog bare(*skin.m_loader, "/none");
    auto unbuilt = processor(bare, nullptr, false);
    unbuilt->loadChangeNickButton();
    EXPECT_FALSE(unbuilt->button().isWindow());
    unbuilt->updateIndicator(); // no window: nothing to paint
}

// Runs the processor against a local room that answers the web requests. A test sets the reply,
// starts or fires the poll, and waits for the listener to record a completion before it looks at
// the processor.
class ChangeNickPolling : public ChangeNick
{
protected:
    void SetUp() override
    {
        ChangeNick::SetUp();
        Poker::cc::test::loadClientcoreStrings("en");
        // The option is in seconds while the timer works in milliseconds, so 7 becomes the 7000
        // expected below.
        services.m_intervals["CanChangeNickRequestInterval"] = 7;
        // The base address comes from the lambda, which points the requestor at the local room. It
        // has to be loaded before the first request.
        requestor = std::make_unique<Poker::cc::CWebServicesRequestor>(
            nullptr, nullptr, &room.client(), &urls, "webApiUrl",
            [this](const CStringUtf8&) { return CStringUtf8(room.base("v1")); });
        requestor->loadBaseUrl();
        requestor->addListener(&listener);
        model.authorized = true;
    }
    void TearDown() override
    {
        room.side().clearKnobs();
        ChangeNick::TearDown();
    }
    size_t calls()
    {
        // Counts requests for this one path, so other traffic to the room does not disturb the
        // expected numbers.
        size_t count = 0;
        for (const auto& call : room.api().calls())
            count += call.path == "clientapi/users/can-change-nick" ? 1 : 0;
        return count;
    }
    // Waits for the next reply of the requestor.
    bool nextReply()
    {
        // The count is taken on entry, so a reply that was recorded earlier does not satisfy the
        // wait. Call it right after the step that triggers the request.
        const size_t before = listener.completions.size();
        return Poker::cc::test::waitUntil([&] { return listener.completions.size() > before; });
    }
    // The reply stays in force for later requests too, until another knob replaces it or the knobs
    // are cleared.
    void answer(const std::string& body)
    {
        localroom::CHttpKnob knob;
        knob.hasBody = true;
        knob.body = body;
        knob.contentType = "application/json";
        room.side().setKnob(Poker::cc::test::CWebApiRoom::v1("clientapi/users/can-change-nick"), knob);
    }

    // The order of these members matters. The guard goes before the services it installed, and the
    // requestor, declared last, goes before the room, the addresses and the listener it points to.
    formstest::CFakeFormServices services;
    formstest::CFormServicesGuard guard{services};
    Poker::cc::test::CWebApiRoom room;
    Poker::cc::test::CFixedPageUrls urls;
    Poker::cc::test::CRecordingRequestorListener listener;
    std::unique_ptr<Poker::cc::CWebServicesRequestor> requestor;
};

TEST_F(ChangeNickPolling, PollsUntilTheAnswerIsYes)
{
    COwnerDialog owner(*skin.m_loader, "/lobby");
    auto nick = processor(owner, requestor.get());
    EXPECT_EQ(7000, nick->requestInterval());
    nick->loadChangeNickButton();
    EXPECT_FALSE(nick->button().isEnabled());
    // The reply carries its values as strings. Required points of 0 are taken as 100, and the 150
    // remaining are then limited to that, so both read 100 below.
    answer(R"({"code":0,"data":{"canChange":"false","requiredPoints":"0","remainingPoints":"150"}})");
    // Attaching sends the first request by itself; the timer has not been fired yet.
    nick->attach();
    ASSERT_TRUE(nextReply());
    const Poker::cc::CCanChangeNickInfo& info = CCanChangeNickDataProcessor::sharedInfo();
    EXPECT_TRUE(info.loaded);
    EXPECT_FALSE(info.canChange);
    EXPECT_EQ(100, info.requiredPoints);
    EXPECT_EQ(100, info.remainingPoints);
    // A loaded record enables the button even though the answer was no, and that same answer keeps
    // the poll going.
    EXPECT_TRUE(nick->button().isEnabled());
    EXPECT_TRUE(nick->isPolling());
    EXPECT_EQ(7000, timer->intervalMs);
    EXPECT_EQ(1u, calls());

    // The room's own fixture says yes: the poll ends.
    room.side().clearKnobs();
    // Firing stands for the 7 seconds passing. Since info refers to the shared record, the new
    // values can be read through it directly.
    CManualTimer::fire(*timer);
    ASSERT_TRUE(nextReply());
    EXPECT_EQ(2u, calls());
    EXPECT_TRUE(info.canChange);
    EXPECT_EQ(500, info.requiredPoints);
    EXPECT_EQ(120, info.remainingPoints);
    EXPECT_FALSE(nick->isPolling());
    nick->detach();
}

TEST_F(ChangeNickPolling, FirstFailureShowsItsErrorUntilASuccess)
{
    COwnerDialog owner(*skin.m_loader, "/lobby");
    auto nick = processor(owner, requestor.get());
    nick->loadChangeNickButton();
    // With status 500 the completion arrives as failed. As no record has been loaded yet, the
    // error goes into the tooltip.
    localroom::CHttpKnob broken;
    broken.status = 500;
    room.side().setKnob(Poker::cc::test::CWebApiRoom::v1("clientapi/users/can-change-nick"), broken);
    nick->attach();
    ASSERT_TRUE(nextReply());
    EXPECT_FALSE(listener.completions.back().ok);
    EXPECT_FALSE(CCanChangeNickDataProcessor::sharedInfo().loaded);
    EXPECT_NE("", nick->button().toolTip().toStdString());
    EXPECT_TRUE(nick->isPolling()) << "a failure keeps polling";

    answer(R"({"code":0,"data":{"canChange":"false","requiredPoints":"100","remainingPoints":"25"}})");
    CManualTimer::fire(*timer);
    ASSERT_TRUE(nextReply());
    EXPECT_EQ("", nick->button().toolTip().toStdString());
    // The success clears the error and paints the indicator: 25 of 100 remaining gives the lower
    // 30 of 40 rows.
    EXPECT_EQ(std::string(10, '.') + std::string(30, '#'), coveredRows(nick->button().images().cell(0, 0)));

    // A failure after a success keeps the record and the tooltip clear.
    room.side().setKnob(Poker::cc::test::CWebApiRoom::v1("clientapi/users/can-change-nick"), broken);
    CManualTimer::fire(*timer);
    ASSERT_TRUE(nextReply());
    EXPECT_TRUE(CCanChangeNickDataProcessor::sharedInfo().loaded);
    EXPECT_EQ(25, CCanChangeNickDataProcessor::sharedInfo().remainingPoints);
    EXPECT_EQ("", nick->button().toolTip().toStdString());
    nick->detach();
}

TEST_F(ChangeNickPolling, LogOutStopsThePollAndResetsTheRecord)
{
    COwnerDialog owner(*skin.m_loader, "/lobby");
    auto nick = processor(owner, requestor.get());
    nick->loadChangeNickButton();
    // Taken before anything is loaded, so this cell has no indicator and can be compared with the
    // button after the log-out.
    const Poker::scl::CImage plain = nick->button().images().cell(0, 0);
    answer(R"({"code":0,"data":{"canChange":"false","requiredPoints":"100","remainingPoints":"25"}})");
    nick->attach();
    ASSERT_TRUE(nextReply());
    ASSERT_TRUE(nick->isPolling());

    // Replies of other request types are not read.
    Poker::cc::CWebServicesDataItem other;
    // The other reply holds the same field with 0 points. If the request type were ignored, the 25
    // would be overwritten.
    other.items["data"].items["remainingPoints"] = Poker::cc::CWebServicesDataItem("0");
    nick->webServiceRequestComplete(requestor.get(), 5, 99, true, other);
    EXPECT_EQ(25, CCanChangeNickDataProcessor::sharedInfo().remainingPoints);

    // The model has to change before the notification, which tells just that the state was
    // updated; the processor gets the new state from the model.
    model.authorized = false;
    Poker::cdm::CNotification logout(Poker::cdm::CNotification::ntAuthorizationStateUpdated);
    nick->queueNotification(&logout);
    EXPECT_FALSE(nick->isPolling());
    EXPECT_FALSE(CCanChangeNickDataProcessor::sharedInfo().loaded);
    EXPECT_EQ(coveredRows(plain), coveredRows(nick->button().images().cell(0, 0))) << "plain images back";
    // A late tick after the log-out must not send anything. The event rounds give a request sent
    // by mistake the chance to reach the room before the calls are counted.
    CManualTimer::fire(*timer);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(1u, calls()) << "nothing is asked until the next log-in";

    // Logging in again asks at once, without a timer tick, which makes the second call. The reply
    // set above is still in force.
    model.authorized = true;
    Poker::cdm::CNotification login(Poker::cdm::CNotification::ntAuthorizationStateUpdated);
    nick->queueNotification(&login);
    ASSERT_TRUE(nextReply());
    EXPECT_EQ(2u, calls());
    nick->detach();
}

} // namespace test_changenick
