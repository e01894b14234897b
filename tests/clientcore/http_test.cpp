// The HTTP client against the room's HTTP side.
#include "httproom.h"

#include "clientcore/net/cnetworkclient.h"
#include "clientcore/net/cnetworkrequestwatcher.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>
#include <utime.h>

namespace Poker::cc::test
{
namespace
{

using lum::base::CStringUtf8;
// Runs CNetworkClient against a test room over HTTP and HTTPS and judges each request by what a
// recording listener saw: starts, progress and completions with their text. Replies arrive through
// the event loop, so tests wait with completed before they look at a result. Knobs make the room
// stall or change its reply to one file; a stall holds a request open while a test counts,
// duplicates or cancels it, and clearing the knobs lets the reply through. The string declared
// here only takes knob error texts that the tests do not read.
std::string g_ignored;
using Progress = std::pair<int64_t, int64_t>;

// The tests pass the returned pointer straight to executeRequest and do not delete it themselves.
// With the default empty path the reply stays in memory; with a path it is written to that file.
CNetworkRequest* get(const std::string& url, const std::string& file = std::string())
{
    auto* request = new CNetworkRequest(CNetworkRequest::Get, CStringUtf8(url));
    request->filePath = CStringUtf8(file);
    return request;
}

// Copies the body into the request, so the string passed in may be a temporary.
CNetworkRequest* post(const std::string& url, const std::string& body)
{
    auto* request = new CNetworkRequest(CNetworkRequest::Post, CStringUtf8(url));
    request->body = QByteArray::fromStdString(body);
    return request;
}

class HttpClientTest : public ::testing::Test
{
protected:
    // Members are destroyed from the bottom up: the listener first, then the client, then the
    // room. A request still open at the end of a test therefore loses its listener while the
    // client still exists.
    CTempHome home;
    CHttpRoom room;
    CNetworkClient client;
    CRecordingListener listener;

    // Waits for at least n completions, so a surplus goes unnoticed here. Callers assert the
    // result, because indexing a completion that has not arrived would read past the end of the
    // vector.
    bool completed(CRecordingListener& l, size_t n)
    {
        return waitFor([&] { return l.completions.size() >= n; });
    }
};

TEST_F(HttpClientTest, GetKeepsBodyInMemory)
{
    room.writeFile("hello.txt", "Hello");
    client.executeRequest(get(room.httpUrl() + "hello.txt"), &listener, true);
    ASSERT_TRUE(completed(listener, 1));
    EXPECT_EQ(1, listener.started);
    EXPECT_TRUE(listener.completions[0].success);
    EXPECT_EQ("Hello", listener.completions[0].text);
}

TEST_F(HttpClientTest, DataReceivedTakesBodyAndSucceedsEmpty)
{
    // The length is given because the last byte is zero and would otherwise be cut off. These
    // bytes are not valid UTF-8, so the request succeeds only because the listener takes the data
    // itself; the completion text is then empty.
    room.writeFile("bin", std::string("\xff\xfe\x00", 3));
    listener.takeData = true;
    client.executeRequest(get(room.httpUrl() + "bin"), &listener, true);
    ASSERT_TRUE(completed(listener, 1));
    EXPECT_TRUE(listener.completions[0].success);
    EXPECT_EQ("", listener.completions[0].text);
    EXPECT_EQ(std::string("\xff\xfe\x00", 3), listener.data);
}

TEST_F(HttpClientTest, InvalidUtf8BodyFails)
{
    // The bytes 0xff and 0xfe do not occur in valid UTF-8. With no listener taking the data, the
    // body cannot be handed on as text, and the completion carries a general error key.
    room.writeFile("bin", "\xff\xfe");
    client.executeRequest(get(room.httpUrl() + "bin"), &listener, true);
    ASSERT_TRUE(completed(listener, 1));
    EXPECT_FALSE(listener.completions[0].success);
    EXPECT_EQ("error-message.operation-failed", listener.completions[0].text);
}

TEST_F(HttpClientTest, DuplicateGetOfOneListenerIsDropped)
{
    room.writeFile("slow.txt", "slow");
    // Holds the replies back, so all three requests below are made while none has finished.
    room.side().addKnobLine("slow.txt stall", g_ignored);
    CRecordingListener other;
    const std::string url = room.httpUrl() + "slow.txt";
    client.executeRequest(get(url), &listener, true);
    client.executeRequest(get(url), &listener, true);
    client.executeRequest(get(url), &other, true);
    // Three calls but two requests: the second has the same URL and listener as the first and is
    // dropped, while the other listener gets a request of its own.
    EXPECT_EQ(2, client.inFlightCount());
    // Both requests must have reached the room before the stall is lifted.
    ASSERT_TRUE(waitFor([&] { return room.side().requestsFor("slow.txt") >= 2; }));
    room.side().clearKnobs();
    ASSERT_TRUE(completed(listener, 1));
    ASSERT_TRUE(completed(other, 1));
    // Gives a surplus completion the chance to arrive before the exact counts are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(1u, listener.completions.size());
    EXPECT_EQ(1, listener.started);
    EXPECT_EQ(2, room.side().requestsFor("slow.txt"));
}

// The same URL, body and listener twice: what is dropped for a GET goes out twice for a POST.
TEST_F(HttpClientTest, SecondPostIsSent)
{
    client.executeRequest(post(room.httpUrl() + "echo", "ok:0:success"), &listener, false);
    client.executeRequest(post(room.httpUrl() + "echo", "ok:0:success"), &listener, false);
    ASSERT_TRUE(completed(listener, 2));
    EXPECT_TRUE(listener.completions[0].success);
    EXPECT_TRUE(listener.completions[1].success);
}

TEST_F(HttpClientTest, NotModifiedKeepsFileAndClearsFlag)
{
    room.writeFile("f.txt", "server");
    const std::string local = home.path() + "/f.txt";
    client.executeRequest(get(room.httpUrl() + "f.txt", local), &listener, true);
    ASSERT_TRUE(completed(listener, 1));
    ASSERT_TRUE(listener.completions[0].success);
    EXPECT_EQ("server", readFile(local));
    // The file got the server's time; a local edit that keeps it shows the file is left alone.
    const QDateTime stamp = QFileInfo(QString::fromStdString(local)).lastModified();
    // The new contents would reveal a replaced file. Writing also changes the file's time, so the
    // saved one is put back below.
    writeFile(local, "local");
    struct utimbuf times;
    // Whole seconds are enough, as HTTP dates carry nothing finer.
    times.actime = times.modtime = static_cast<time_t>(stamp.toSecsSinceEpoch());
    ::utime(local.c_str(), &times);

    auto* request = get(room.httpUrl() + "f.txt", local);
    // The local file has the room's own time again, so the room has nothing newer to send and the
    // request succeeds without touching the file.
    request->ifModifiedSince = true;
    client.executeRequest(request, &listener, true);
    ASSERT_TRUE(completed(listener, 2));
    EXPECT_TRUE(listener.completions[1].success);
    EXPECT_FALSE(listener.completions[1].ifModifiedSince);
    EXPECT_EQ("local", readFile(local));
    EXPECT_FALSE(fileExists(local + ".downloading"));
}

// A reply without a body counts as a failure for a download, and the older file must survive it
// with no temporary file left beside it.
TEST_F(HttpClientTest, EmptyOkReplyFailsAndKeepsStaleFile)
{
    room.writeFile("stale.bin", "new");
    room.side().setKnob("stale.bin", localroom::CHttpKnob{0, false, 0, true, "", false, ""});
    const std::string local = home.path() + "/stale.bin";
    writeFile(local, "old");
    client.executeRequest(get(room.httpUrl() + "stale.bin", local), &listener, true);
    ASSERT_TRUE(completed(listener, 1));
    EXPECT_FALSE(listener.completions[0].success);
    EXPECT_EQ("old", readFile(local));
    EXPECT_FALSE(fileExists(local + ".downloading"));
}

TEST_F(HttpClientTest, DownloadWritesFileWithServerTime)
{
    // The repeating alphabet lets the comparison catch misplaced pieces, which a run of equal
    // letters would hide.
    std::string big(300000, 'x');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>('a' + i % 26);
    room.writeFile("big.bin", big);
    const std::string local = home.path() + "/big.bin";
    client.executeRequest(get(room.httpUrl() + "big.bin", local), &listener, true);
    ASSERT_TRUE(completed(listener, 1));
    EXPECT_TRUE(listener.completions[0].success);
    EXPECT_EQ(big, readFile(local));
    EXPECT_EQ(QFileInfo(QString::fromStdString(room.root() + "/big.bin")).lastModified().toSecsSinceEpoch(),
              QFileInfo(QString::fromStdString(local)).lastModified().toSecsSinceEpoch());
    // Stops the test here, because calling back() on an empty vector is undefined.
    ASSERT_FALSE(listener.progress.empty());
    // The last report has to count all 300000 bytes as received.
    EXPECT_EQ(static_cast<int64_t>(big.size()), listener.progress.back().first);
}

// The target exists beforehand, so the test also shows that an error reply does not overwrite it.
TEST_F(HttpClientTest, MissingFileFailsAndKeepsTarget)
{
    const std::string local = home.path() + "/kept.bin";
    writeFile(local, "kept");
    client.executeRequest(get(room.httpUrl() + "missing.bin", local), &listener, true);
    ASSERT_TRUE(completed(listener, 1));
    EXPECT_FALSE(listener.completions[0].success);
    EXPECT_FALSE(listener.completions[0].text.empty());
    EXPECT_EQ("kept", readFile(local));
}

// The knob describes the room's reply; success and text are what the listener must get for it.
struct PostCase
{
    const char* name;
    const char* knob;
    bool success;
    const char* text;
};

class HttpPostTest : public HttpClientTest, public ::testing::WithParamInterface<PostCase>
{
};

TEST_P(HttpPostTest, JudgesReply)
{
    std::string error;
    // The result is checked here, because with a rejected knob the room would not give the reply
    // that the case is about.
    ASSERT_TRUE(room.side().addKnobLine(std::string("post ") + GetParam().knob, error)) << error;
    client.executeRequest(post(room.httpUrl() + "post", "request body"), &listener, false);
    ASSERT_TRUE(completed(listener, 1));
    EXPECT_EQ(GetParam().success, listener.completions[0].success);
    EXPECT_EQ(GetParam().text, listener.completions[0].text);
}

// 201 fails although its body says ok:0:success, and 204 fails too, both with the HTTP code as
// text, while 422 succeeds on that same body. Capitals do not matter in the body or in the image
// type, and an image succeeds with an empty text. GoogleTest builds the test names from the case
// names, so these must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Replies, HttpPostTest,
    ::testing::Values(PostCase{"Created", "status=201,body=ok:0:success", false, "HTTP 201"},
                      PostCase{"NoContent", "status=204,empty", false, "HTTP 204"},
                      PostCase{"Unprocessable", "status=422,body=ok:0:success", true, "ok:0:success"},
                      PostCase{"CapitalOk", "body=OK:0:SUCCESS", true, "OK:0:SUCCESS"},
                      PostCase{"Refused", "body=err:1:denied", false, "err:1:denied"},
                      PostCase{"ImageCapitals", "type=IMAGE/png,body=PNGDATA", true, ""}),
    [](const ::testing::TestParamInfo<PostCase>& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, MultipartPostReachesServer)
{
    auto* request = new CNetworkRequest(CNetworkRequest::Post, CStringUtf8(room.httpUrl() + "form"));
    request->addFormDataPart("login", "tester");
    const char png[] = "PNG!";
    // A length of 4 leaves out the terminating zero of the array.
    request->addFilePart("avatar", png, 4, "a.png", "image/png");
    client.executeRequest(request, &listener, true);
    ASSERT_TRUE(completed(listener, 1));
    // The echo is not "ok:0:success", so the default judging fails it and hands the body on.
    const std::string& echoed = listener.completions[0].text;
    // Fragments are searched for, since the boundary between the parts is not known to the test.
    EXPECT_NE(std::string::npos, echoed.find("form-data; name=\"login\""));
    EXPECT_NE(std::string::npos, echoed.find("tester"));
    EXPECT_NE(std::string::npos, echoed.find("form-data; name=\"avatar\"; filename=\"a.png\""));
    EXPECT_NE(std::string::npos, echoed.find("Content-Type: image/png"));
}

TEST_F(HttpClientTest, ProgressReportsUnknownAndEmptyTotals)
{
    room.writeFile("held.txt", "x");
    // Keeps the request open, so its watcher is still there to be called by hand.
    room.side().addKnobLine("held.txt stall", g_ignored);
    client.executeRequest(get(room.httpUrl() + "held.txt"), &listener, true);
    // The watcher is a QObject child of the client, which lets the test find it and feed it byte
    // counts directly.
    const auto watchers = client.findChildren<CNetworkRequestWatcher*>();
    ASSERT_EQ(1, watchers.size());
    // Qt reports an unknown total as -1, and the listener then gets the received count for both
    // numbers: 500 of 500. A total of 0 is replaced with 2147483647, and 10 of 40 passes
    // unchanged.
    watchers[0]->onDownloadProgress(500, -1);
    watchers[0]->onDownloadProgress(0, 0);
    watchers[0]->onDownloadProgress(10, 40);
    ASSERT_EQ(3u, listener.progress.size());
    EXPECT_EQ(Progress(500, 500), listener.progress[0]);
    EXPECT_EQ(Progress(0, 2147483647), listener.progress[1]);
    EXPECT_EQ(Progress(10, 40), listener.progress[2]);
    room.side().clearKnobs();
    ASSERT_TRUE(completed(listener, 1));
}

TEST_F(HttpClientTest, CancelAbortsOnlyTheOlderRequest)
{
    room.writeFile("one.txt", "one");
    room.writeFile("two.txt", "two");
    room.side().addKnobLine("one.txt stall", g_ignored);
    room.side().addKnobLine("two.txt stall", g_ignored);
    client.executeRequest(get(room.httpUrl() + "one.txt"), &listener, true);
    client.executeRequest(get(room.httpUrl() + "two.txt"), &listener, true);
    // Both requests must be held at the room first, or one of them could finish before the cancel.
    ASSERT_TRUE(room.side().waitForStalled(2, 20000));
    client.cancelRequests(&listener);
    // Checked without waiting: the cancelled request has already completed, as a failure, when
    // cancelRequests returns. The second request stays in flight and succeeds once the stall is
    // lifted.
    ASSERT_EQ(1u, listener.completions.size());
    EXPECT_FALSE(listener.completions[0].success);
    EXPECT_EQ(1, client.inFlightCount());
    room.side().clearKnobs();
    ASSERT_TRUE(completed(listener, 2));
    EXPECT_TRUE(listener.completions[1].success);
    EXPECT_EQ("two", listener.completions[1].text);
}

TEST_F(HttpClientTest, WorkerThreadSubmitsThroughTheOwningThread)
{
    room.writeFile("w.txt", "worker");
    // Atomic because the worker sets it while the main thread polls it.
    std::atomic<bool> returned{false};
    std::thread worker(
        [&]
        {
            client.executeRequest(get(room.httpUrl() + "w.txt"), &listener, true);
            returned = true;
        });
    // The main thread has to keep handling events while the worker submits its request. A bare
    // join would block it, and a submission that waits for this thread could then never finish.
    ASSERT_TRUE(waitFor([&] { return returned.load(); }));
    worker.join();
    ASSERT_TRUE(completed(listener, 1));
    EXPECT_TRUE(listener.completions[0].success);
    // The completion is delivered on the main thread although the request came from the worker.
    EXPECT_TRUE(listener.completions[0].onMainThread);
}

TEST_F(HttpClientTest, StalledRequestTimesOut)
{
    room.writeFile("stall.txt", "never");
    room.side().addKnobLine("stall.txt stall", g_ignored);
    // Set before the request starts, so the stalled reply is given up after 300 milliseconds.
    client.setTimeoutMs(300);
    client.executeRequest(get(room.httpUrl() + "stall.txt"), &listener, true);
    ASSERT_TRUE(completed(listener, 1));
    EXPECT_FALSE(listener.completions[0].success);
    EXPECT_NE(std::string::npos, listener.completions[0].text.find("Time-out"));
    room.side().clearKnobs();
}

TEST_F(HttpClientTest, HttpsWithTheRoomsAuthoritySucceeds)
{
    room.writeFile("secure.txt", "secret");
    // The room's certificate comes from its own authority, so the client must know that authority
    // before it connects; HttpsWithUnknownAuthorityFails shows the same request without it.
    client.addCaCertificates(room.authority());
    client.executeRequest(get(room.httpsUrl() + "secure.txt"), &listener, true);
    ASSERT_TRUE(completed(listener, 1));
    EXPECT_TRUE(listener.completions[0].success) << listener.completions[0].text;
    EXPECT_EQ("secret", listener.completions[0].text);
}

TEST_F(HttpClientTest, HttpsTrustsTheContentFoldersAuthority)
{
    room.writeFile("secure.txt", "secret");
    writeFile(home.content() + "certs/ca.crt", readFile(room.side().caCertificateFile()));
    // A new client is made because the fixture's client was constructed before the certificate
    // file was written.
    CNetworkClient fresh;
    fresh.executeRequest(get(room.httpsUrl() + "secure.txt"), &listener, true);
    ASSERT_TRUE(completed(listener, 1));
    EXPECT_TRUE(listener.completions[0].success) << listener.completions[0].text;
}

TEST_F(HttpClientTest, HttpsWithUnknownAuthorityFails)
{
    room.writeFile("secure.txt", "secret");
    client.executeRequest(get(room.httpsUrl() + "secure.txt"), &listener, true);
    ASSERT_TRUE(completed(listener, 1));
    EXPECT_FALSE(listener.completions[0].success);
    // The failed request must not hand the body on as its text either.
    EXPECT_NE("secret", listener.completions[0].text);
}

TEST_F(HttpClientTest, ListenerGoingAwayDropsItsRequests)
{
    room.writeFile("gone.txt", "x");
    room.side().addKnobLine("gone.txt stall", g_ignored);
    {
        // The inner block ends this listener's life while its request is still stalled.
        CRecordingListener transient;
        client.executeRequest(get(room.httpUrl() + "gone.txt"), &transient, true);
        EXPECT_EQ(1, client.inFlightCount());
    }
    // Nothing is waited for here: the end of the listener alone must take the request out of the
    // client.
    EXPECT_EQ(0, client.inFlightCount());
    room.side().clearKnobs();
    // A late reply must reach nobody (the sanitizer would see a call into the freed listener).
    QCoreApplication::processEvents();
}

} // namespace
} // namespace Poker::cc::test
