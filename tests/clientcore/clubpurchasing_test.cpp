// Club and table products listed and bought through the room's web API.
#include "webapiroom.h"

#include "clientcore/store/cclubpurchasingservice.h"

#include <gtest/gtest.h>

namespace Poker::cc::test
{
namespace clubpurchasing_test
{

using lum::base::CStringUtf8;

class CRecordingClubListener : public IClubPurchasingServiceEvents
{
public:
    struct Event
    {
        bool purchase = false;
        int kind = 0;
        bool ok = false;
        std::string error;
        CClubPurchasingProductPtr product;
    };
    std::vector<Event> events;
    void onClubProductsReceived(CClubPurchasingService*, int kind, bool ok, const CStringUtf8& error) override
    {
        events.push_back(Event{false, kind, ok, error.toStdString(), nullptr});
    }
    void onClubPurchaseFinished(CClubPurchasingService*, int kind, bool ok, const CStringUtf8& error,
                                const CClubPurchasingProductPtr& product) override
    {
        events.push_back(Event{true, kind, ok, error.toStdString(), product});
    }
};

class CRecordingClubLists : public IClubListsRequests
{
public:
    std::vector<std::string> calls;
    void requestOwnerClubsList(bool force, const void* requester) override
    {
        calls.push_back(std::string("owner") + (force ? " forced" : "") + (requester ? " by ?" : ""));
    }
    void requestPlayerClubsList(bool force, const void* requester) override
    {
        calls.push_back(std::string("player") + (force ? " forced" : "") + (requester ? " by ?" : ""));
    }
};

const char* const kInternalProducts = R"({"data":[
 {"id":"1","attributes":{"name":"Time 30","type":"I","time":"30"},
  "relationships":{"included-products":{"data":[{"id":"92"},{"id":"99"},{"id":"91"}]}}},
 {"id":"2","attributes":{"name":"Low","type":"T1","small-blind-from":"10","small-blind-to":"50","game-type":[1,0,3]}},
 {"id":"3","attributes":{"name":"No game types","type":"T2","small-blind-from":"0","small-blind-to":"x"}},
 {"id":"4","note":"no attributes"},
 {"id":"5","attributes":{"name":"Extra","type":"X"}},
 {"id":"6","attributes":{"name":"Time 60","type":"I9","time":"60"},"relationships":{"other":{}}},
 {"id":"7","attributes":{"name":"Level","type":"L","club-level":"2","managers":"3","members":"50"}}],
 "included":[{"id":"91","attributes":{"name":"Bank","type":"I"}},{"id":"92","attributes":{"name":"Chips","type":"V"}},
             {"id":"93"}]})";

class ClubPurchasingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        endpoints = room.base("v1");
        requestor = std::make_unique<CWebServicesRequestor>(
            nullptr, nullptr, &room.client(), &urls, "webApiUrl",
            [this](const CStringUtf8&) { return CStringUtf8(endpoints); });
        service = std::make_unique<CClubPurchasingService>(*requestor, &clubLists);
        service->addListener(&listener);
    }
    void TearDown() override
    {
        service.reset();
        requestor.reset();
    }
    void reply(const std::string& path, const std::string& body)
    {
        localroom::CHttpKnob knob;
        knob.hasBody = true;
        knob.body = body;
        room.side().setKnob(CWebApiRoom::v1(path), knob);
    }
    bool waitEvents(size_t count)
    {
        return waitUntil([&] { return listener.events.size() >= count; });
    }

    CWebApiRoom room;
    CFixedPageUrls urls;
    std::string endpoints;
    std::unique_ptr<CWebServicesRequestor> requestor;
    CRecordingClubLists clubLists;
    CRecordingClubListener listener;
    std::unique_ptr<CClubPurchasingService> service;
};

TEST_F(ClubPurchasingTest, InternalProductsAreReadWithTheirIncludedProducts)
{
    reply("in-app-purchase/internal/products", kInternalProducts);
    service->requestProducts(nullptr, 5, 0, 0, true, true);
    ASSERT_TRUE(waitEvents(1));
    EXPECT_TRUE(listener.events[0].ok);
    EXPECT_EQ(5, listener.events[0].kind);
    const auto call = room.api().calls().back();
    EXPECT_EQ("in-app-purchase/internal/products", call.path);
    EXPECT_EQ(0u, call.query.find(
                      "filter=%7B%22isFastPurchase%22%3A%7B%22operator%22%3A%22%3D%22%2C%22value%22%3A1%7D%7D"
                      "&include=included-products&"));

    const auto& all = service->internalProducts24();
    ASSERT_EQ(6u, all.size()); // the child without attributes is skipped
    // Known included ids in the order of the relationship; the unknown 99 is left out.
    ASSERT_EQ(2u, all[0]->includedProducts.size());
    EXPECT_EQ(92u, all[0]->includedProducts[0]->id);
    EXPECT_EQ(91u, all[0]->includedProducts[1]->id);
    EXPECT_EQ("30", all[0]->time.toStdString());
    EXPECT_EQ((std::set<int32_t>{1, 3}), all[1]->gameTypes);
    EXPECT_TRUE(all[2]->gameTypes.empty());
    EXPECT_EQ(0, all[2]->smallBlindTo);
    EXPECT_TRUE(all[4]->includedProducts.empty());
    EXPECT_EQ("50", all[5]->members.toStdString());
    EXPECT_EQ(3, all[5]->category());

    EXPECT_TRUE(service->productsOfType('X').empty());
    const auto timeProducts = service->productsOfType('I');
    ASSERT_EQ(2u, timeProducts.size());
    EXPECT_EQ(1u, timeProducts[0].id);
    EXPECT_EQ(6u, timeProducts[1].id);
    EXPECT_EQ(1u, service->productsFor('T', 3, 50).size());
    EXPECT_EQ(1u, service->productsFor('T', 1, 10).size());
    EXPECT_TRUE(service->productsFor('T', 3, 51).empty());
    EXPECT_TRUE(service->productsFor('T', 2, 20).empty());
}

TEST_F(ClubPurchasingTest, ListsOfTheOtherKindsFillTheirOwnStores)
{
    reply("clubs/in-app-purchase/app-store/products",
          R"({"data":[{"id":"11","attributes":{"store-product-id":"4","name":"A","type":"L"}},{"id":"12"},)"
          R"({"id":"13","attributes":{"name":"B","type":"M"}}]})");
    service->requestProducts(nullptr, 1, 0, 0, false, false);
    ASSERT_TRUE(waitEvents(1));
    ASSERT_EQ(2u, service->clubStoreProducts().size());
    EXPECT_EQ(4u, service->clubStoreProducts()[0]->storeProductId);
    EXPECT_EQ(13u, service->clubStoreProducts()[1]->id);
    EXPECT_EQ("locale=en&channel=7&clientId=zuduzivo", room.api().calls().back().query);

    service->requestProducts(nullptr, 4, 0, 0, false, false); // the fixture's features
    service->requestProducts(nullptr, 3, 0, 0, false, false); // the fixture's purchases
    ASSERT_TRUE(waitEvents(3));
    ASSERT_EQ(1u, service->features().size());
    EXPECT_EQ('V', service->features()[0].type);
    EXPECT_TRUE(service->features()[0].active);
    EXPECT_EQ(3, service->features()[0].value);
    ASSERT_EQ(1u, service->purchases().size());
    EXPECT_EQ(21u, service->purchases()[0].productId);

    reply("clubs/in-app-purchase/internal/products", kInternalProducts);
    service->requestProducts(nullptr, 6, 9, 0, false, false);
    ASSERT_TRUE(waitEvents(4));
    EXPECT_EQ(6u, service->productsOfCategory(0).size());
    EXPECT_EQ(4u, service->productsOfCategory(2).size());
    EXPECT_EQ(1u, service->productsOfCategory(3).size());
}

TEST_F(ClubPurchasingTest, OneRequestOfATypeAtATime)
{
    room.side().setKnob(CWebApiRoom::v1("in-app-purchase/internal/products"), localroom::CHttpKnob::stalled());
    CRecordingClubListener other;
    service->requestProducts(nullptr, 5, 0, 0, false, false);
    service->requestProducts(&other, 5, 0, 0, true, true);
    ASSERT_TRUE(waitForStalled(room.side(), 1));
    const auto product = std::make_shared<CClubPurchasingProduct>();
    product->id = 21;
    room.side().setKnob(CWebApiRoom::v1("in-app-purchase/internal/product/purchase"),
                        localroom::CHttpKnob::stalled());
    service->purchase(nullptr, product, 2, 0, "{\"tableId\": 5}", 0);
    service->purchase(&other, product, 2, 0, "", 3);
    ASSERT_TRUE(waitForStalled(room.side(), 2));
    EXPECT_EQ(2u, service->pendingCount());
    room.side().clearKnobs();
    ASSERT_TRUE(waitEvents(2));
    QCoreApplication::processEvents();
    EXPECT_EQ(2u, room.api().calls().size());
    EXPECT_TRUE(other.events.empty());
    EXPECT_EQ(0u, service->pendingCount());
}

TEST_F(ClubPurchasingTest, PurchasesGoToTheirPathsAndRefreshTheClubLists)
{
    const auto product = std::make_shared<CClubPurchasingProduct>();
    product->id = 21;
    CRecordingClubListener unregistered;
    service->purchase(&unregistered, product, 2, 0, "{\"tableId\": 5}", 0);
    ASSERT_TRUE(waitUntil([&] { return clubLists.calls.size() == 2; }));
    EXPECT_TRUE(unregistered.events.empty()) << "a listener is told only while registered";
    EXPECT_TRUE(listener.events.empty()) << "the answer went to the asking listener alone";
    auto call = room.api().calls().back();
    EXPECT_EQ("in-app-purchase/internal/product/purchase", call.path);
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"productId", "21"},
                                                                {"extraData", "{\"tableId\": 5}"}}),
              call.parts);
    EXPECT_EQ((std::vector<std::string>{"owner", "player"}), clubLists.calls);

    service->purchase(nullptr, product, 2, 12, "", 2);
    ASSERT_TRUE(waitEvents(1));
    EXPECT_TRUE(listener.events[0].purchase && listener.events[0].ok);
    EXPECT_EQ(2, listener.events[0].kind);
    EXPECT_EQ(product, listener.events[0].product);
    call = room.api().calls().back();
    EXPECT_EQ("clubs/12/in-app-purchase/internal/product/purchase", call.path);
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"productId", "21"}, {"quantity", "2"}}),
              call.parts);

    reply("in-app-purchase/internal/product/purchase", R"({"errors":[{"detail":"Not enough chips"}]})");
    service->purchase(nullptr, product, 5, 0, "", 0);
    ASSERT_TRUE(waitEvents(2));
    EXPECT_FALSE(listener.events[1].ok);
    EXPECT_EQ(5, listener.events[1].kind);
    EXPECT_EQ("Not enough chips", listener.events[1].error);
    EXPECT_EQ(nullptr, listener.events[1].product);
    EXPECT_EQ(6u, clubLists.calls.size());

    // A kind without a purchase fails at once, reported as kind 1; a list of an unknown kind reaches nobody.
    service->purchase(nullptr, product, 3, 0, "", 0);
    ASSERT_EQ(3u, listener.events.size());
    EXPECT_FALSE(listener.events[2].ok);
    EXPECT_EQ(1, listener.events[2].kind);
    EXPECT_FALSE(listener.events[2].error.empty());
    service->requestProducts(nullptr, 9, 0, 0, false, false);
    EXPECT_EQ(3u, listener.events.size());
}

TEST_F(ClubPurchasingTest, FreedWithRequestsInFlightHearsNothing)
{
    room.side().setKnob("*", localroom::CHttpKnob::stalled());
    service->requestProducts(nullptr, 4, 0, 0, false, false);
    ASSERT_TRUE(waitForStalled(room.side(), 1));
    service.reset();
    room.side().clearKnobs();
    ASSERT_TRUE(waitUntil([&] { return requestor->pendingCount() == 0; }));
    EXPECT_TRUE(listener.events.empty());
}

} // namespace clubpurchasing_test
} // namespace Poker::cc::test
