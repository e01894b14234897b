// The loader window over a scripted updater on its own thread: the server list, the label and
// bar of every stage, the walk through the update servers, Cancel, success and the version stop.

#include "loaderfixture.h"
#include "messageboxresponder.h"

#include "clientcore/web/productsite.h"
#include "lum/base/conversions.h"

#include <clocale>

namespace loadertest
{

namespace
{

using Poker::forms::CLoaderMainWindow;
using Poker::testsupport::CMessageBoxResponder;

// Flattens each server to one string, so a whole list is compared at once and a mismatch prints
// readably. The ping address is added only where there is one, which also shows that a server has
// none.
std::vector<std::string> addresses(const std::vector<CLoaderMainWindow::CServer>& servers)
{
    std::vector<std::string> out;
    for (const auto& server : servers)
        out.push_back(str(server.address) + (server.ping.empty() ? "" : " ping " + str(server.ping)));
    return out;
}

struct CListCase
{
    // With null, no "Loader.ini" is written.
    const char* loaderIni;
    const char* infoData; // null: none stored
    std::vector<std::string> expected;
};

class LoaderServerList : public ::testing::TestWithParam<CListCase>
{
};

TEST_P(LoaderServerList, ReadsLoaderIniThenTheStoredServers)
{
    const CListCase& c = GetParam();
    CLoaderHome home;
    if (c.loaderIni != nullptr)
        home.writeLoaderIni(c.loaderIni);
    if (c.infoData != nullptr)
        CLoaderHome::writeInfoData(c.infoData);
    // The order counts: the server of "Loader.ini" comes first, then the stored ones as they were
    // stored.
    EXPECT_EQ(addresses(CLoaderMainWindow::readServerList()), c.expected);
}

// In the stored text "|" ends an entry, and a line break inside an entry parts the address from
// its ping address. In the last case the mirror is left out with its ping, because it is plain
// http to another machine, and "files.xml" is cut off to leave the folder. In the third case the
// URL stands in another section, so it is not taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderServerList,
    ::testing::Values(
        // Without "InfoData": the one server of "Loader.ini", never pinged.
        CListCase{"[Update-MacOSX]\nURL=https://upd.example/root/\n", nullptr, {"https://upd.example/root/"}},
        // Two stored servers, the first with a ping address.
        CListCase{"[Update-MacOSX]\nURL=https://upd.example/root/\n",
                  "https://a.example/up/\nhttps://a.example/up/ping.txt|https://b.example/up/|",
                  {"https://upd.example/root/", "https://a.example/up/ ping https://a.example/up/ping.txt",
                   "https://b.example/up/"}},
        // Without the key: "http://" (the attempt fails with its error).
        CListCase{"[Update]\nURL=https://other.example/\n", nullptr, {"http://"}},
        // Plain http only to this machine; a file address stands for its folder.
        CListCase{"[Update-MacOSX]\nURL=http://127.0.0.1:8080/update/\n",
                  "http://mirror.example/update/\nhttp://mirror.example/ping|"
                  "https://127.0.0.1:9443/update/files.xml\nhttps://127.0.0.1:9443/update/ping.txt|",
                  {"http://127.0.0.1:8080/update/",
                   "https://127.0.0.1:9443/update/ ping https://127.0.0.1:9443/update/ping.txt"}}));

// Each test makes its loader as a local, so the loader is gone before the script and the home are
// destroyed.
class LoaderWindow : public ::testing::Test
{
protected:
    CLoaderHome home;
    CWorkerScript script;
};

TEST_F(LoaderWindow, LabelFollowsEveryStage)
{
    home.writeUpdateUrl("https://a.example/");
    // The wait step holds the worker inside its update check, so it reports nothing more while the
    // test sets states itself.
    script.add("https://a.example/", {CServerScript{true, CServerScript::wait}});
    CLoaderUnderTest loader(script);
    ASSERT_TRUE(loader.window().isWindow());
    // The worker reports from its own thread. Waiting for its last report first keeps it from
    // overwriting a label set below.
    ASSERT_TRUE(
        waitUntil([&] { return loader.label() == str(skinText("dlg.loader-main.checking-for-updates")); }));
    CLoaderMainWindow& w = loader.window();

    struct CStage
    {
        int state;
        const char* id;
    };
    // States 3 and 6 are left to the checks further down, as one needs a file name and the other a
    // message.
    for (const CStage& stage :
         {CStage{0, "dlg.loader-main.initializing"}, CStage{1, "dlg.loader-main.pinging-server"},
          CStage{2, "dlg.loader-main.checking-for-updates"}, CStage{4, "dlg.loader-main.installing-updates"},
          CStage{5, "dlg.loader-main.successfully-done"}, CStage{7, "dlg.loader-main.canceled"}})
    {
        // The last two arguments are the position and the maximum of the bar, here 3 of 8.
        w.updateProgress(stage.state, CStringUtf8(), 0, 0, 3, 8);
        EXPECT_EQ(loader.label(), str(skinText(stage.id))) << stage.state;
        EXPECT_EQ(w.progressBar()->maximum(), 8);
        EXPECT_EQ(w.progressBar()->value(), 3);
    }
    // One download names its file; the bar shows that file.
    w.updateProgress(3, "news/revision.txt", 0, 1, 300, 1200);
    // The window adds a line break to the file name before it fills in the placeholder.
    EXPECT_EQ(loader.label(), str(lum::base::formatPlaceholders(skinText("dlg.loader-main.downloading-file"),
                                                                CStringUtf8("news/revision.txt\n"))));
    EXPECT_EQ(w.progressBar()->maximum(), 1200);
    EXPECT_EQ(w.progressBar()->value(), 300);
    // With a file name, state 4 names that file; without one, in the loop above, it showed the
    // general installing text.
    w.updateProgress(4, "news/revision.txt", 0, 0, 1, 2);
    EXPECT_EQ(loader.label(), str(lum::base::formatPlaceholders(skinText("dlg.loader-main.installing-file"),
                                                                CStringUtf8("news/revision.txt\n"))));
    // Without any state the label shows the start (call 1 for slot 0, no parallel downloads).
    w.clearStates();
    // The marshalled call takes the addresses of its arguments, so the locals have to live until
    // it returns.
    quint64 first = 1;
    quint64 alone = 1;
    w.callMarshalledMethod(CLoaderMainWindow::callProgress, {&first, &alone});
    EXPECT_EQ(loader.label(), str(skinText("dlg.loader-main.initializing")));
    // The maximum falls from 2 to 0, so nothing of the earlier progress is left on the bar.
    EXPECT_EQ(w.progressBar()->maximum(), 0);
    // A failure shows its message's text.
    w.setState(Poker::cc::CProgressState{6, CStringUtf8(), 0, 0, "error-message.operation-failed"}, 0);
    quint64 slot = 1;
    quint64 running = 1;
    // The stored failure is shown through the same progress call that showed the start above; its
    // message id becomes the text inside the failure sentence.
    w.callMarshalledMethod(CLoaderMainWindow::callProgress, {&slot, &running});
    EXPECT_EQ(loader.label(),
              "The update failed: The operation failed. Please try again later.\nPress Cancel to close.");
    // Releases the worker, which is still held in the script's wait.
    w.worker()->cancel();
}

TEST_F(LoaderWindow, SeveralDownloadsCountFilesAndGroupedKilobytes)
{
    // The C locale's numbers: no thousands separator, so a blank groups the digits.
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    // The old name was copied into a string beforehand, because a later setlocale() call may
    // overwrite the buffer it returned. The last line of the test sets it again.
    std::setlocale(LC_NUMERIC, "C");
    home.writeUpdateUrl("https://a.example/");
    script.add("https://a.example/", {CServerScript{true, CServerScript::wait}});
    CLoaderUnderTest loader(script);
    CLoaderMainWindow& w = loader.window();
    ASSERT_TRUE(
        waitUntil([&] { return loader.label() == str(skinText("dlg.loader-main.checking-for-updates")); }));
    // Drops the state left by the update check, so that only the downloads below count.
    w.clearStates();
    // From here on the bar counts files, 0 of 12, and not the bytes of one file.
    w.setFilesToDownload(12);
    EXPECT_EQ(w.progressBar()->maximum(), 12);
    EXPECT_EQ(w.progressBar()->value(), 0);
    // Two slots running: 1 200 KB on one file, then 1 233 KB more on the same, 33 KB on another.
    w.updateProgress(3, "a.bin", 0, 2, 1200 * 1024, 4000 * 1024);
    // The position is a running total for the file, so only the growth counts: 2433 - 1200 = 1233
    // KB more, not another 2433.
    w.updateProgress(3, "a.bin", 0, 2, 2433 * 1024, 4000 * 1024);
    // Reports the fourth of twelve files as finished; the label then speaks of the fifth.
    w.fileDownloaded("c.bin", 4, 12);
    // The 1000 spare bytes are less than one kilobyte. The sum is 2433 + 33 = 2466 KB and 1000
    // bytes, shown as 2 466, so the total is rounded down.
    w.updateProgress(3, "b.bin", 1, 2, 33 * 1024 + 1000, 50 * 1024);
    EXPECT_EQ(loader.label(), "Downloading file 5 of 12 (2 466 KB)…");
    EXPECT_EQ(w.progressBar()->maximum(), 12);
    // With several downloads the bar shows the 4 finished files; the bytes appear in the label
    // only.
    EXPECT_EQ(w.progressBar()->value(), 4);
    // A million kilobytes: grouped by three.
    w.updateProgress(3, "d.bin", 2, 3, 999999 * 1024 - (2466 * 1024 + 1000), 0);
    // The third slot brought exactly what was missing: (2466 * 1024 + 1000) bytes were counted
    // before, so the total is 999999 * 1024 bytes and no remainder is left to round.
    EXPECT_EQ(loader.label(), "Downloading file 5 of 12 (999 999 KB)…");
    w.worker()->cancel();
    std::setlocale(LC_NUMERIC, numeric.c_str());
}

TEST_F(LoaderWindow, AChecksumFailureShowsItsEnglishText)
{
    home.writeUpdateUrl("https://a.example/");
    // Built from the bundle's text just as a failing check would report it; the assertion below
    // pins the English wording itself.
    const CStringUtf8 message = lum::base::formatPlaceholders(
        Poker::CLocalizedStringBundle::instanceGetText("error-message.update.bad-checksum"),
        CStringUtf8("news/a.txt"));
    ASSERT_EQ(str(message),
              "The downloaded file news/a.txt is damaged or not genuine. Nothing was installed.");
    script.add("https://a.example/", {CServerScript{true, CServerScript::failWhileDownloading, message}});
    // Answers No to the retry question, so the failure ends the worker and its text stays on the
    // label.
    CMessageBoxResponder responder(false);
    CLoaderUnderTest loader(script);
    ASSERT_TRUE(waitUntil([&] { return script.hasEnded(); }));
    EXPECT_EQ(loader.label(), "The update failed: " + str(message) + "\nPress Cancel to close.");
}

// Servers A (no ping), B and C (pings fail): every server once, then the question; No ends the
// worker and the window waits with the failure.
TEST_F(LoaderWindow, AfterFailedPingsEveryLaterServerIsTriedOnceThenTheRetryQuestion)
{
    home.writeUpdateUrl("https://a.example/");
    // The last entry has no ping address, so that server is tried without a ping.
    CLoaderHome::writeInfoData(
        "https://b.example/\nhttps://b.example/ping|https://c.example/\nhttps://c.example/ping|"
        "https://d.example/|");
    // A failure before any download moves on to the next server without a question.
    script.add("https://a.example/", {CServerScript{true, CServerScript::failBeforeDownload}});
    // The false makes this server's ping fail, so the attempt ends there and the next server
    // follows.
    script.add("https://b.example/", {CServerScript{false}});
    script.add("https://c.example/", {CServerScript{false}});
    script.add("https://d.example/", {CServerScript{true, CServerScript::failBeforeDownload}});
    CMessageBoxResponder responder(false);
    CLoaderUnderTest loader(script);
    ASSERT_TRUE(waitUntil([&] { return script.hasEnded(); }));
    // A server counts as attempted even when its ping failed, so all four are listed, each once
    // and in list order.
    EXPECT_EQ(script.attemptsSeen(), (std::vector<std::string>{"https://a.example/", "https://b.example/",
                                                               "https://c.example/", "https://d.example/"}));
    EXPECT_EQ(script.pingsSeen(),
              (std::vector<std::string>{"https://b.example/ping", "https://c.example/ping"}));
    // Four servers failed but there is one question, asked after the last of them.
    EXPECT_EQ(responder.texts(), QStringList{QString::fromStdString(str(skinText("dlg.loader-main.retry")))});
    EXPECT_TRUE(loader.window().isWindow());
    // No tick is pending, so the window does not close by itself; it stays open with the failure.
    EXPECT_FALSE(loader.tickPending());
    // rfind() from position 0 matches only at the very start, so this checks the opening words and
    // leaves the rest of the message open.
    EXPECT_EQ(loader.label().rfind("The update failed: ", 0), 0u) << loader.label();
}

// The last server's ping fails: the ping call asks; No stops the worker without a second question.
TEST_F(LoaderWindow, ThePingCallAsksWhenTheListIsExhaustedAndNoStops)
{
    home.writeUpdateUrl("https://a.example/");
    CLoaderHome::writeInfoData("https://b.example/\nhttps://b.example/ping|");
    script.add("https://a.example/", {CServerScript{true, CServerScript::failBeforeDownload}});
    script.add("https://b.example/", {CServerScript{false}});
    CMessageBoxResponder responder(false);
    CLoaderUnderTest loader(script);
    ASSERT_TRUE(waitUntil([&] { return script.hasEnded(); }));
    EXPECT_EQ(script.attemptsSeen(), (std::vector<std::string>{"https://a.example/", "https://b.example/"}));
    // The question came from the failed ping; the worker's end adds no second one.
    EXPECT_EQ(responder.count(), 1);
    // The index is back at the first server although the answer was No.
    EXPECT_EQ(loader.window().serverIndex(), 0u);
}

// A failure once downloads began asks at once; Yes starts again at the first server.
TEST_F(LoaderWindow, AFailureWhileDownloadingAsksAndYesRestartsAtTheFirstServer)
{
    home.writeUpdateUrl("https://a.example/");
    CLoaderHome::writeInfoData("https://b.example/|https://c.example/|");
    // Two steps for one address: the first attempt fails, and the attempt after the restart
    // succeeds.
    script.add("https://a.example/", {CServerScript{true, CServerScript::failBeforeDownload},
                                      CServerScript{true, CServerScript::succeed}});
    // Downloads had begun, so the question comes at once; the third server is not tried and does
    // not appear among the attempts.
    script.add("https://b.example/", {CServerScript{true, CServerScript::failWhileDownloading}});
    CMessageBoxResponder responder(true);
    CLoaderUnderTest loader(script);
    ASSERT_TRUE(waitUntil([&] { return script.hasEnded(); }));
    EXPECT_EQ(script.attemptsSeen(),
              (std::vector<std::string>{"https://a.example/", "https://b.example/", "https://a.example/"}));
    EXPECT_EQ(responder.count(), 1);
    // The worker can end before the window has scheduled its tick, so this needs a wait of its
    // own.
    ASSERT_TRUE(waitUntil([&] { return loader.tickPending(); }));
    EXPECT_EQ(loader.label(), str(skinText("dlg.loader-main.successfully-done")));
}

TEST_F(LoaderWindow, CancelAsksNoGoesOnYesFailsATickLater)
{
    home.writeUpdateUrl("https://a.example/");
    script.add("https://a.example/", {CServerScript{true, CServerScript::wait}});
    // The first answer is No; the same responder is switched to Yes further down.
    CMessageBoxResponder responder(false);
    CLoaderUnderTest loader(script);
    CLoaderMainWindow& w = loader.window();
    ASSERT_TRUE(
        waitUntil([&] { return loader.label() == str(skinText("dlg.loader-main.checking-for-updates")); }));
    // Another button's click does nothing.
    w.buttonClicked(nullptr);
    w.cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return responder.count() == 1; }));
    EXPECT_EQ(responder.texts().front(),
              QString::fromStdString(str(skinText("dlg.loader-main.confirm-cancel"))));
    // Lets queued events run first, so that a close set off by the answer would show in the checks
    // below.
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isWindow());
    EXPECT_FALSE(script.hasEnded());
    EXPECT_FALSE(loader.tickPending());

    responder.setAccept(true);
    w.cancelButton()->click();
    // Both conditions are awaited: the answer comes in this thread, while the worker ends in its
    // own.
    ASSERT_TRUE(waitUntil([&] { return responder.count() == 2 && script.hasEnded(); }));
    // Yes does not close the window at once: one tick is pending and the window stays open until
    // it runs.
    ASSERT_TRUE(loader.tickPending());
    EXPECT_TRUE(w.isWindow());
    ASSERT_TRUE(loader.tick());
    EXPECT_FALSE(w.isWindow());
    EXPECT_FALSE(w.succeeded());
}

// No step is scripted for the server, and the worker then succeeds.
TEST_F(LoaderWindow, SuccessClosesAfterTwoTicksAndALateRetryAsksNothing)
{
    home.writeUpdateUrl("https://a.example/");
    CMessageBoxResponder responder(true);
    CLoaderUnderTest loader(script);
    CLoaderMainWindow& w = loader.window();
    ASSERT_TRUE(waitUntil([&] { return loader.tickPending(); }));
    EXPECT_EQ(loader.label(), str(skinText("dlg.loader-main.successfully-done")));
    // The first of two ticks: success is already set, but the window and its label stay as they
    // are.
    ASSERT_TRUE(loader.tick());
    EXPECT_TRUE(w.isWindow());
    EXPECT_TRUE(w.succeeded());
    EXPECT_EQ(loader.label(), str(skinText("dlg.loader-main.successfully-done")));
    // State 6 now marks the closing: a retry asked this late is refused without a question.
    EXPECT_FALSE(w.askRetry());
    // The responder would have said Yes, so the false above together with a count of 0 shows that
    // no question was asked.
    EXPECT_EQ(responder.count(), 0);
    ASSERT_TRUE(loader.tick());
    EXPECT_FALSE(w.isWindow());
    EXPECT_TRUE(w.succeeded());
}

TEST_F(LoaderWindow, AStartedApplicationUpdateEndsWithoutSuccess)
{
    home.writeUpdateUrl("https://a.example/");
    CServerScript update;
    // The run takes the same two ticks as a success, but succeeded() stays false.
    update.selfUpdate = true;
    script.add("https://a.example/", {update});
    CLoaderUnderTest loader(script);
    ASSERT_TRUE(waitUntil([&] { return loader.tickPending(); }));
    ASSERT_TRUE(loader.tick());
    ASSERT_TRUE(loader.tick());
    EXPECT_FALSE(loader.window().isWindow());
    EXPECT_FALSE(loader.window().succeeded());
}

TEST_F(LoaderWindow, ATooOldClientIsAskedToOpenTheSite)
{
    home.writeUpdateUrl("https://a.example/");
    for (const bool accept : {true, false})
    {
        // A fresh script for each answer, so the second run does not start from what the first has
        // used up.
        CWorkerScript old;
        old.add("https://a.example/",
                {CServerScript{true, CServerScript::tooOld, "Please install the new version."}});
        CMessageBoxResponder responder(accept);
        CLoaderUnderTest loader(old);
        ASSERT_TRUE(waitUntil([&] { return loader.tickPending(); }));
        // The question is the server's own message, not a text from the skin.
        EXPECT_EQ(responder.texts(), QStringList{"Please install the new version."});
        // Yes opens the product site once and No opens nothing. Both then show the canceled label
        // and close after one tick, without success.
        EXPECT_EQ(loader.opened,
                  accept ? std::vector<std::string>{Poker::cc::kProductSite} : std::vector<std::string>{});
        EXPECT_EQ(loader.label(), str(skinText("dlg.loader-main.canceled")));
        ASSERT_TRUE(loader.tick());
        EXPECT_FALSE(loader.window().isWindow());
        EXPECT_FALSE(loader.window().succeeded());
    }
}

// Destroyed while the worker waits: the worker is stopped and its thread ends first.
TEST_F(LoaderWindow, DestroyingTheWindowEndsTheWorker)
{
    home.writeUpdateUrl("https://a.example/");
    script.add("https://a.example/", {CServerScript{true, CServerScript::wait}});
    CLoaderUnderTest loader(script);
    // Makes sure the worker really is inside its wait, so that destroying the window has to stop a
    // running worker.
    ASSERT_TRUE(
        waitUntil([&] { return loader.label() == str(skinText("dlg.loader-main.checking-for-updates")); }));
    loader.destroy();
    // Checked without waiting: when destroy() returns, the worker has already ended.
    EXPECT_TRUE(script.hasEnded());
}

} // namespace

} // namespace loadertest
