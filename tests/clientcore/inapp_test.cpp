// In-app purchases: the catalogue and the receipt checks through the room's web API, the store adapter
// and the purchases kept across runs.
#include "webapiroom.h"

#include "clientcore/settings/cappsettings.h"
#include "clientcore/store/cinapppurchasingservice.h"

#include <gtest/gtest.h>

namespace Poker::cc::test
{
namespace inapp_test
{

using lum::base::CStringUtf8;

// Stands in for the user interface and turns boxes and reports into strings in one list, so a test
// can compare their texts and order at once. Setting mainDialog to false plays a program without
// its main window.
class CRecordingPurchaseUi : public IInAppPurchaseUi
{
public:
    bool mainDialog = true;
    std::vector<std::string> events;
    bool hasMainDialog() override { return mainDialog; }
    void showError(const CStringUtf8& text) override { events.push_back("error " + text.toStdString()); }
    void showInformation(const CStringUtf8& text) override { events.push_back("info " + text.toStdString()); }
    // The short templates make the expected texts predictable: %1 and %2 are the places the
    // service fills. An unknown key comes back unchanged, so an unexpected lookup is visible in
    // the recorded text.
    CStringUtf8 skinText(const CStringUtf8& key) override
    {
        if (key == "common-string.in-app-store.error-purchasing-product")
            return "Cannot buy %1: %2";
        if (key == "common-string.in-app-store.product-purchased")
            return "Bought %1";
        if (key == "common-string.in-app-store.error-requesting-products")
            return "No products: %1";
        return key;
    }
    // The money type is used as a character code in front of the plain amount: type 'R' with 100
    // gives "R100", the form the catalogue test expects.
    CStringUtf8 formatMoney(int64_t amount, int32_t moneyType) override
    {
        return CStringUtf8(std::string(1, static_cast<char>(moneyType)) + std::to_string(amount));
    }
    // The word "fatal" becomes part of the string, so an expected "report ..." also checks that
    // the error was reported as not fatal.
    void reportError(const CStringUtf8& text, bool fatal) override
    {
        events.push_back(std::string("report") + (fatal ? " fatal " : " ") + text.toStdString());
    }
};

// Flattens the service's callbacks into one ordered list. The tests match these strings exactly
// and loaded() counts "products ok", so a changed wording must be changed there too.
class CRecordingServiceListener : public IInAppPurchasingServiceEvents
{
public:
    std::vector<std::string> events;
    void onProductsRequestStarted(CInAppPurchasingService*) override { events.push_back("products started"); }
    void onProductsReceived(CInAppPurchasingService*, bool ok, const CStringUtf8& error) override
    {
        events.push_back(std::string("products ") + (ok ? "ok" : "failed " + error.toStdString()));
    }
    void onPurchaseStarted(CInAppPurchasingService*, const CInAppPurchasingProductPtr& product) override
    {
        events.push_back("purchase started " + product->name.toStdString());
    }
    void onPurchaseFinished(CInAppPurchasingService*, const CInAppPurchasingProductPtr& product, bool ok,
                            const CStringUtf8& error) override
    {
        events.push_back("purchase " + product->name.toStdString() +
                         (ok ? " ok" : " failed " + error.toStdString()));
    }
};

// A transaction as a store that reports them would give it.
class CTestTransaction : public CInAppTransaction
{
public:
    // The other texts are derived from the product: "chips.large" gives the transaction id
    // "t-chips.large" and the receipt "receipt-of-chips.large", which lets a test recognise the
    // receipt in the web call.
    CTestTransaction(const char* product, int status) : m_product(product), m_status(status) {}
    CStringUtf8 productId() const override { return m_product; }
    CStringUtf8 transactionId() const override { return "t-" + m_product; }
    int status() const override { return m_status; }
    CStringUtf8 receipt() const override { return "receipt-of-" + m_product; }

private:
    CStringUtf8 m_product;
    int m_status;
};

// Joins a room, a requestor aimed at it, a store and recording listeners. The services hold on to
// the requestor, the ui and the store, so those members are declared before them and outlive them.
class InAppTest : public ::testing::Test
{
protected:
    // Pending purchases live in the settings and in a static list shared by all services, so both
    // are emptied; otherwise one test's purchases would leak into the next.
    void SetUp() override
    {
        CAppSettings().remove("PendingPurchases");
        CInAppPurchasingService::pendingPurchases().clear();
        requestor = std::make_unique<CWebServicesRequestor>(
            nullptr, nullptr, &room.client(), nullptr, "webApiUrl",
            [this](const CStringUtf8&) { return CStringUtf8(room.base("v1")); });
    }
    // The services go before the requestor they were built with. The static list survives them and
    // is cleared by hand.
    void TearDown() override
    {
        clubs.reset();
        service.reset();
        requestor.reset();
        CInAppPurchasingService::pendingPurchases().clear();
    }
    // The service is made on first use, which lets a test prepare settings or replies beforehand.
    // Later calls return the same object, with the listener attached just once.
    CInAppPurchasingService& ordinary()
    {
        if (!service)
        {
            service = std::make_unique<CInAppPurchasingService>(false, *requestor, &ui, store);
            service->addListener(&listener);
        }
        return *service;
    }
    // Sets the body the room answers with for the products path. It must be called before the
    // request that should receive it, or while that request is stalled.
    void catalogue(const std::string& body)
    {
        localroom::CHttpKnob knob;
        knob.hasBody = true;
        knob.body = body;
        room.side().setKnob(CWebApiRoom::v1("in-app-purchase/app-store/products"), knob);
    }
    // The count covers the whole test, not the time since the last call: after one finished load,
    // the next must be awaited with loaded(2). It is an exact match, so an extra completion makes
    // it fail.
    bool loaded(size_t times)
    {
        return waitUntil(
            [&]
            {
                return std::count(listener.events.begin(), listener.events.end(), "products ok") ==
                       static_cast<long>(times);
            });
    }

    CWebApiRoom room;
    std::unique_ptr<CWebServicesRequestor> requestor;
    CInAppStore store;
    CRecordingPurchaseUi ui;
    CRecordingServiceListener listener;
    std::unique_ptr<CInAppPurchasingService> service;
    std::unique_ptr<CInAppPurchasingService> clubs;
};

TEST_F(InAppTest, PendingPurchasesReadTheGoodPiecesAndWriteThemBack)
{
    // Of the five pieces, "a, 12" and "c, 0" are good. One has no comma, one is empty and "x,y,z"
    // has too many commas. A club of 0 is a valid value and is kept.
    CAppSettings().setString("PendingPurchases", "a, 12;no comma;;x,y,z;c, 0");
    ordinary();
    const auto& purchases = CInAppPurchasingService::pendingPurchases();
    ASSERT_EQ(2u, purchases.size());
    EXPECT_EQ("a", purchases[0].productId.toStdString());
    EXPECT_EQ(12u, purchases[0].clubId);
    EXPECT_EQ("c", purchases[1].productId.toStdString());
    EXPECT_EQ(0u, purchases[1].clubId);
    // Saving writes the list as it stands, so the pieces that were skipped disappear from the
    // setting.
    CInAppPurchasingService::savePendingPurchases();
    EXPECT_EQ("a, 12;c, 0", CAppSettings().getString("PendingPurchases").toStdString());
}

TEST_F(InAppTest, TheCatalogueIsReadOnceAtATimeAndRepeatedIdsMoveLast)
{
    // The stall keeps the first request outstanding, so that the second call below surely meets it
    // unfinished.
    room.side().setKnob(CWebApiRoom::v1("in-app-purchase/app-store/products"),
                        []
                        {
                            localroom::CHttpKnob k;
                            k.stall = true;
                            return k;
                        }());
    ordinary().requestProducts();
    ordinary().requestProducts(); // outstanding: nothing at all
    ASSERT_TRUE(waitForStalled(room.side(), 1));
    // The reply replaces the stall.
    catalogue(R"({"data":[{"id":"1","attributes":{"store-product-id":"s1","name":"100 chips","price":""}},)"
              R"({"id":"4","attributes":{"store-product-id":"s4","name":"Chips","price":""}},)"
              R"({"id":"5"},)"
              R"({"id":"6","attributes":{"store-product-id":"s6","name":"Big","price":"9.99"}}]})");
    ASSERT_TRUE(loaded(1));
    // Two requests were made but a single start and a single completion are heard, which shows the
    // second was ignored.
    EXPECT_EQ((std::vector<std::string>{"products started", "products ok"}), listener.events);
    // Four entries give three products, as id 5 has no attributes and is left out. An empty price
    // is filled in, "100 chips" becoming "R100", while a price in the reply such as "9.99" is
    // kept.
    ASSERT_EQ(3u, ordinary().products().size());
    EXPECT_EQ("R100", ordinary().products()[0]->price.toStdString());
    EXPECT_EQ("R500", ordinary().products()[1]->price.toStdString());
    EXPECT_EQ("9.99", ordinary().products()[2]->price.toStdString());
    EXPECT_TRUE(ordinary().productsLoaded());

    // The list complete, a repeated request completes with its own reply.
    catalogue(
        R"({"data":[{"id":"1","attributes":{"store-product-id":"s1","name":"100 chips","price":"1.00"}}]})");
    ordinary().requestProducts();
    ASSERT_TRUE(loaded(2));
    // The second reply holds only id 1. Its old entry at index 0 is replaced by a new one at the
    // end, while ids 4 and 6 stay and move up, so the size is still 3 and the new price is at
    // index 2.
    ASSERT_EQ(3u, ordinary().products().size());
    EXPECT_EQ(1, ordinary().products()[2]->id);
    EXPECT_EQ("1.00", ordinary().products()[2]->price.toStdString());
    EXPECT_EQ(0u, CInAppPurchasingService::pendingWebRequestCount());
}

TEST_F(InAppTest, AFailedCatalogueShowsTheError)
{
    // The detail of the error reply travels unchanged to the listener, and to the user inside the
    // "No products: %1" template.
    catalogue(R"({"errors":[{"detail":"Store closed"}]})");
    ordinary().requestProducts();
    // Two events are awaited, the start and the failure; loaded() would not do here, since it
    // counts successes.
    ASSERT_TRUE(waitUntil([&] { return listener.events.size() == 2; }));
    EXPECT_EQ("products failed Store closed", listener.events[1]);
    EXPECT_EQ((std::vector<std::string>{"error No products: Store closed"}), ui.events);
}

TEST_F(InAppTest, APurchaseHereFailsAtOnceWithTheBox)
{
    ordinary().requestProducts();
    ASSERT_TRUE(loaded(1));
    const CInAppPurchasingProductPtr product = ordinary().products().at(0); // "100 chips" of the fixture
    // Planted by hand so that the final check means something: the failed purchase must take its
    // product off the pending list.
    CInAppPurchasingService::pendingPurchases().push_back(CPendingPurchase{"chips.small", 0});
    ordinary().requestProductPurchase(product, 0);
    // No wait stands between the request and this check, so the start and the failure must both be
    // delivered before requestProductPurchase returns.
    EXPECT_EQ((std::vector<std::string>{"products started", "products ok", "purchase started 100 chips",
                                        "purchase 100 chips failed In App Purchase not implemented yet!"}),
              listener.events);
    const std::string text = "Cannot buy 100 chips: In App Purchase not implemented yet!";
    // The same text arrives twice by design of the expectation: first in the error box, then as a
    // report that is not fatal.
    EXPECT_EQ((std::vector<std::string>{"error " + text, "report " + text}), ui.events);
    EXPECT_TRUE(CInAppPurchasingService::pendingPurchases().empty());

    ui.mainDialog = false;
    ordinary().requestProductPurchase(product, 7); // the ordinary service buys for no club
    // Still the four events from before, so not even a "purchase started" was sent.
    EXPECT_EQ(4u, listener.events.size());
}

TEST_F(InAppTest, AStoreTransactionIsVerifiedByItsOwnFlavourOnly)
{
    ordinary().requestProducts();
    ASSERT_TRUE(loaded(1));
    CRecordingServiceListener clubsListener;
    // Both flavours share the store, the requestor and the ui, so a transaction raised by the
    // store could reach either. Separate listeners show which one took it.
    clubs = std::make_unique<CInAppPurchasingService>(true, *requestor, &ui, store);
    clubs->addListener(&clubsListener);
    // Drops anything shown while loading, so the later comparison covers this transaction alone.
    ui.events.clear();

    store.generatePurchaseResponseEvent(
        std::make_shared<CTestTransaction>("chips.large", CInAppTransaction::Purchased));
    // Checked before the event loop runs again: the transaction must stay pending in the store
    // until the verification has been answered.
    ASSERT_EQ(1u, store.pendingTransactionCount());
    // The third event follows the two of the catalogue load. There is no "purchase started",
    // because the transaction came from the store and not from a purchase request.
    ASSERT_TRUE(waitUntil([&] { return listener.events.size() == 3; }));
    EXPECT_EQ("purchase 1000 chips ok", listener.events[2]);
    EXPECT_TRUE(clubsListener.events.empty());
    EXPECT_EQ(0u, store.pendingTransactionCount()) << "finalized once verified";
    EXPECT_EQ((std::vector<std::string>{"info Bought 1000 chips"}), ui.events)
        << "a success is no error report";
    // Copied, since further calls are recorded later in the test.
    const auto call = room.api().calls().back();
    EXPECT_EQ("in-app-purchase/app-store/transaction/verify", call.path);
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"productId", "chips.large"},
                                                                {"receiptData", "receipt-of-chips.large"}}),
              call.parts);

    // A club's purchase remembered from an earlier run goes to the clubs flavour with its club.
    CInAppPurchasingService::pendingPurchases().push_back(CPendingPurchase{"chips.club", 12});
    store.generatePurchaseResponseEvent(
        std::make_shared<CTestTransaction>("chips.club", CInAppTransaction::Purchased));
    ASSERT_TRUE(waitUntil([&] { return CInAppPurchasingService::pendingWebRequestCount() == 0; }));
    const auto clubCall = room.api().calls().back();
    EXPECT_EQ("clubs/12/in-app-purchase/app-store/transaction/verify", clubCall.path);
    // Unchanged at three, so the ordinary service heard nothing of the club's purchase.
    EXPECT_EQ(3u, listener.events.size());
}

TEST_F(InAppTest, ServicesFreedWithRequestsInFlightHearNothing)
{
    // The "*" knob stalls whatever is asked for, so the catalogue request is still in flight when
    // its service is destroyed.
    room.side().setKnob("*",
                        []
                        {
                            localroom::CHttpKnob k;
                            k.stall = true;
                            return k;
                        }());
    ordinary().requestProducts();
    ASSERT_TRUE(waitForStalled(room.side(), 1));
    service.reset();
    // The count is static and can be read without a service. It must fall to zero with the
    // service, even though the requestor has not been told to stop.
    EXPECT_EQ(0u, CInAppPurchasingService::pendingWebRequestCount());
    room.side().clearKnobs();
    // Waits until the requestor has nothing left, so that a late reply has had its chance to reach
    // the freed service before the events are checked.
    ASSERT_TRUE(waitUntil([&] { return requestor->pendingCount() == 0; }));
    EXPECT_EQ((std::vector<std::string>{"products started"}), listener.events);
}

} // namespace inapp_test
} // namespace Poker::cc::test
