// The room's web side through the client's HTTP client: the upload services with their parts, the
// session check and the knobs, the identity documents' state, and the web API's phone confirmation,
// nickname checks and release notes kept per account. No secret reaches the room's log.
#include "roomtestsupport.h"

#include "../clientcore/httproom.h"

#include "clientcore/net/cnetworkclient.h"
#include "clientcore/net/cnetworkrequest.h"
#include "clientcore/updates/cloadthread.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QSslCertificate>
#include <sstream>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace web_test
{

using lum::base::CStringUtf8;
using Poker::cc::CNetworkClient;
using Poker::cc::CNetworkRequest;

// The fixture gives each room it starts this account. Its name also stands literally in expected
// log lines, in the key of the phone code file and in the upload directory's path, so a new name
// must be changed there too.
const roomtest::AccountSpec kAlice{"alice", "pw-Alice-59", "", ""};

int portAfter(const std::string& output, const std::string& prefix)
{
    const auto at = output.find(prefix);
    return at == std::string::npos ? 0 : std::atoi(output.c_str() + at + prefix.size());
}

// Polls the condition while running this thread's Qt events, since the answers awaited here arrive
// through the event loop. A plain sleep would keep them from being delivered. The condition is
// tested before the clock, so one that already holds returns true at once.
bool spin(const std::function<bool()>& condition, int limitMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > limitMs)
            return false;
        // The 20 ms bound how long one pass goes on taking events. processEvents returns sooner
        // when none are pending, so it is no pause and the condition is tested again straight
        // away.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Takes one completion; with `anyAnswer` every answer with a body counts (the web API's JSON).
class Listener : public Poker::cc::INetworkClientEvents
{
public:
    // Must be set before the request is executed, as it decides whether an answer counts as
    // success.
    bool anyAnswer = false;
    bool done = false;
    bool success = false;
    // Holds the answer's body, or the error's text on a refusal, such as "HTTP 403".
    std::string text;

    void networkRequestComplete(CNetworkClient*, const CNetworkRequest*, bool ok,
                                const CStringUtf8& t) override
    {
        done = true;
        success = ok;
        text = t.toStdString();
    }
    // Without anyAnswer the base class judges the body: the upload tests see "OK:0:SUCCESS" pass
    // and "ERROR:1:BUSY" fail. JSON answers have no such form, so their tests turn that judgement
    // off and look into the text themselves.
    bool isRequestSucceeded(CNetworkClient* client, const CNetworkRequest* request,
                            const CStringUtf8& t) override
    {
        return anyAnswer || INetworkClientEvents::isRequestSucceeded(client, request, t);
    }
};

// Makes a real JPEG in memory, so that the room can read the picture's width and height from the
// uploaded bytes.
std::string jpegOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; the fill gives it defined content.
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 75);
    return bytes.toStdString();
}

// Tests call start() themselves instead of relying on SetUp, because some pass extra arguments or
// fill the document directory first. Members are destroyed in reverse order: the HTTP client and
// the lobby client go before the room, and the room before the directory it serves.
class RoomWeb : public ::testing::Test
{
protected:
    nettest::TempDir docs;
    std::unique_ptr<roomtest::Room> room;
    std::unique_ptr<roomtest::Client> lobby;
    std::unique_ptr<CNetworkClient> http;
    // The session's token from the last AuthState message that was read. It is not renewed by
    // itself when the room restarts; a test that needs a session afterwards reads it again.
    std::string auth;
    // Read from the room's output, and read again after a restart because url() builds on it.
    int httpsPort = 0;

    // The room's own pages and update files, as they are copied beside the program.
    void copyRoomPages()
    {
        const std::filesystem::path www =
            std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www";
        // The copy throws when a target file already exists, so this can run once per test, into a
        // directory that does not yet hold these files.
        std::filesystem::copy(www, docs.path(), std::filesystem::copy_options::recursive);
    }

    // Starts the room, logs alice in at the lobby and prepares the HTTP client, in that order: the
    // port comes from the room's output and the token from the login. It returns nothing because
    // the ASSERT macros need a void function.
    void start(const std::vector<std::string>& extra = {})
    {
        std::vector<std::string> args{"--http-root", docs.path()};
        args.insert(args.end(), extra.begin(), extra.end());
        room = std::make_unique<roomtest::Room>(args, std::vector<roomtest::AccountSpec>{kAlice});
        httpsPort = portAfter(room->output(), "localroom: https 127.0.0.1:");
        ASSERT_GT(httpsPort, 0) << room->output();
        // The login must come before the token is read: the room sends AuthState during it, and
        // the message is then found among those no wait has claimed.
        lobby = roomtest::loggedInClient(*room, room->lobbyPort(), true, kAlice);
        for (const auto& m : lobby->unclaimed())
            if (m->type().name() == "AuthState")
                auth = m->get<CStringUtf8>("auth").toStdString();
        ASSERT_FALSE(auth.empty());
        http = std::make_unique<CNetworkClient>();
        // The room's certificate authority lies in its own directory. The client is given it so
        // that it can verify the https connections to 127.0.0.1.
        http->addCaCertificates(QSslCertificate::fromPath(QString::fromStdString(room->dir() + "/ca.pem")));
    }

    // Paths are given without a leading slash, which is added here. The port is taken at the time
    // of the call, so an address made before a restart keeps the old one.
    std::string url(const std::string& path) const
    {
        return "https://127.0.0.1:" + std::to_string(httpsPort) + "/" + path;
    }

    // Sends the request and waits for its completion.
    Listener run(CNetworkRequest* request, bool anyAnswer = false)
    {
        Listener listener;
        listener.anyAnswer = anyAnswer;
        // The last argument tells whether the request carries form parts: true once a part was
        // added, false for the plain GETs.
        http->executeRequest(request, &listener, request->multiPart != nullptr);
        // A time-out is reported but does not stop the test; the listener then comes back with
        // done and success false and an empty text.
        EXPECT_TRUE(spin([&] { return listener.done; }));
        return listener;
    }

    // Fields are a vector of pairs and not a map, so the parts go out in the order written, which
    // the upload log is checked for. The query is appended as it stands and must bring its own
    // "?".
    Listener post(const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields,
                  const std::string& query = std::string(), bool anyAnswer = false)
    {
        auto* request = new CNetworkRequest(CNetworkRequest::Post, CStringUtf8(url(path + query)));
        for (const auto& [name, value] : fields)
            request->addFormDataPart(CStringUtf8(name), CStringUtf8(value));
        return run(request, anyAnswer);
    }

    // Unlike post(), it accepts any answer by default, since most GETs here read JSON or plain
    // state text.
    Listener get(const std::string& path, const std::string& query, bool anyAnswer = true)
    {
        return run(new CNetworkRequest(CNetworkRequest::Get, CStringUtf8(url(path + query))), anyAnswer);
    }

    // Built anew at each call, so it follows a token that was read again after a restart. The
    // locale is fixed to "en"; the test of languages writes its own query.
    std::string authQuery() const { return "?auth=" + auth + "&channel=clients&locale=en"; }

    // The last phone code the room noted for alice.
    std::string phoneCode() const
    {
        const std::string text = roomtest::readFile(room->dir() + "/activation-codes.txt");
        const std::string key = "phone:alice\t";
        // Searches from the end, as the file can hold several codes for alice and the last one
        // counts. A line "phone:alice", a tab and "482913" gives "482913". With no entry the
        // result is empty, which the tests catch by asserting six characters.
        const auto at = text.rfind(key);
        return at == std::string::npos ? std::string() : text.substr(at + key.size(), 6);
    }

    // Searches what the room printed together with its conversation log. Secrets must not be
    // empty: an empty string is found at position 0 and would fail the check.
    void expectNoSecretsLogged(const std::vector<std::string>& secrets)
    {
        const std::string output = room->output() + roomtest::readFile(room->dir() + "/conversation.log");
        for (const std::string& secret : secrets)
            EXPECT_EQ(std::string::npos, output.find(secret)) << secret;
    }
};

struct UploadCase
{
    // The name under which the room logs the upload, not a part of the address.
    const char* endpoint;
    const char* path;
    // The order matters, because the expected log text lists the parts in the same order.
    std::vector<std::pair<std::string, std::string>> textParts; // "AUTH" stands for the session's token
    const char* filePart;                                       // null: no file
    // The expected piece of the log line. "AUTH" in it is replaced by the token's length, which is
    // known only after the login.
    const char* logged;
};

TEST_F(RoomWeb, EachUploadIsRecordedWithItsPartsInOrderAndTheJpegSize)
{
    start();
    // Sizes count the bytes of the values: "The lobby froze." has 16, the start date 19, and "Big
    // one" with its line break 8. Entries with a file end at "(file " because the size and
    // dimensions of the JPEG are checked apart. The support path here begins with "site-mac",
    // while other tests use "site", and both are logged as SupportMessageURL.
    const std::vector<UploadCase> cases = {
        {"SupportMessageURL",
         "site-mac/support/message",
         {{"message", "The lobby froze."}, {"auth", "AUTH"}, {"channel", "clients"}},
         nullptr,
         "parts message(16 bytes) auth(AUTH bytes) channel(7 bytes)"},
        {"AvatarManagementURL",
         "site/account/avatar/view",
         {{"locale", "en"}, {"auth", "AUTH"}, {"channel", "clients"}},
         "avatarimg",
         "parts locale(2 bytes) auth(AUTH bytes) channel(7 bytes) avatarimg(file "},
        {"ValidationDocumentsUploadURL",
         "site/account/documents/upload/view",
         {{"auth", "AUTH"}, {"channel", "clients"}, {"locale", "de"}, {"docnum", "2"}},
         "docimg",
         "parts auth(AUTH bytes) channel(7 bytes) locale(2 bytes) docnum(1 bytes) docimg(file "},
        {"TournamentInvitationURL",
         "site/tournaments/invitation",
         {{"PlayerID", "1002"},
          {"TournamentID", "77"},
          {"TournamentName", "Sunday"},
          {"StartDate", "2026-12-20 18:00:00"},
          {"Comment", "Big one\n"},
          {"lang", "en"},
          {"auth", "AUTH"},
          {"channel", "clients"}},
         nullptr,
         "parts PlayerID(4 bytes) TournamentID(2 bytes) TournamentName(6 bytes) StartDate(19 bytes) "
         "Comment(8 bytes) lang(2 bytes) auth(AUTH bytes) channel(7 bytes)"},
    };
    const std::string jpeg = jpegOf(320, 200);
    for (const UploadCase& c : cases)
    {
        SCOPED_TRACE(c.endpoint);
        auto* request = new CNetworkRequest(CNetworkRequest::Post, CStringUtf8(url(c.path)));
        for (const auto& [name, value] : c.textParts)
            request->addFormDataPart(CStringUtf8(name), CStringUtf8(value == "AUTH" ? auth : value));
        // The file goes last, after the text parts, which is where the expected log text has it.
        if (c.filePart != nullptr)
            request->addFilePart(CStringUtf8(c.filePart), jpeg.data(), static_cast<int>(jpeg.size()),
                                 CStringUtf8("thefilename.jpg"), CStringUtf8("image/jpeg"));
        const Listener done = run(request);
        EXPECT_TRUE(done.success) << done.text;
        // The room is a process of its own, so its log line is waited for and not expected to be
        // there when the answer arrives.
        const std::string line = room->process().waitForLine(std::string("upload ") + c.endpoint);
        // Names and sizes only; the token's size stands for "AUTH".
        std::string logged = c.logged;
        // Each case has one "AUTH" in capitals. A case without it would make replace() throw,
        // since find() would give npos. For a token of 32 characters the text becomes "auth(32
        // bytes)".
        logged.replace(logged.find("AUTH"), 4, std::to_string(auth.size()));
        EXPECT_NE(std::string::npos, line.find(std::string("login alice ") + logged)) << line;
        // Each case sends "clients" as its channel, so the word would appear if the room wrote
        // values beside the sizes.
        EXPECT_EQ(std::string::npos, line.find("clients")) << "no value is logged: " << line;
        if (c.filePart != nullptr)
        {
            EXPECT_NE(std::string::npos, line.find(std::to_string(jpeg.size()) + " bytes, jpeg 320x200)"))
                << line;
        }
    }
    expectNoSecretsLogged({auth, kAlice.password});
}

TEST_F(RoomWeb, AnUploadWithAWrongAuthIsRefusedAndRecordedAsRefused)
{
    start();
    // An unknown token and an empty one must be refused alike.
    for (const std::string& token : {std::string("not-a-session"), std::string()})
    {
        const Listener done =
            post("site/support/message", {{"message", "hi"}, {"auth", token}, {"channel", "clients"}});
        EXPECT_FALSE(done.success);
        EXPECT_EQ("HTTP 403", done.text);
        const std::string line = room->process().waitForLine("upload SupportMessageURL");
        EXPECT_NE(std::string::npos, line.find("refused")) << line;
        // A refused upload belongs to no account, so its line must name no login.
        EXPECT_EQ(std::string::npos, line.find("login")) << line;
    }
    // The default judgement is used here, since accepting any answer would turn the refusal into a
    // success.
    const Listener state = get("site/account/documents/state/view", "?auth=not-a-session", false);
    EXPECT_FALSE(state.success);
    // The empty token is left out, because an empty string is found in any log.
    expectNoSecretsLogged({"not-a-session"});
}

TEST_F(RoomWeb, KnobsGiveTheUploadsTheirOtherAnswers)
{
    // Each knob is one argument: the path, a space and the setting. "body" replaces the answer's
    // text, "status" its HTTP status, and "slow" delays it.
    start({"--http-knob", "site/support/message body=ERROR:1:BUSY", "--http-knob",
           "site/account/avatar/view status=500", "--http-knob", "site/tournaments/invitation status=422",
           "--http-knob", "site/account/documents/upload/view slow=5"});
    struct Case
    {
        const char* path;
        bool success;
        const char* text;
    };
    // The statuses do not end alike: the 500 on the avatar path is a failure, while the invitation
    // with 422 still counts as success with "OK:0:SUCCESS". The slow upload must also succeed, so
    // its answer has to come within the 30 seconds that run() waits.
    for (const Case& c : {Case{"site/support/message", false, "ERROR:1:BUSY"},
                          Case{"site/account/avatar/view", false, "HTTP 500"},
                          Case{"site/tournaments/invitation", true, "OK:0:SUCCESS"},
                          Case{"site/account/documents/upload/view", true, "OK:0:SUCCESS"}})
    {
        SCOPED_TRACE(c.path);
        // The token is valid, so no answer here comes from the session check. The document number
        // is needed by the documents path only and is sent to the others as well.
        const Listener done = post(c.path, {{"auth", auth}, {"channel", "clients"}, {"docnum", "1"}});
        EXPECT_EQ(c.success, done.success) << done.text;
        EXPECT_NE(std::string::npos, done.text.find(c.text)) << done.text;
    }
}

TEST_F(RoomWeb, ADocumentUploadTurnsItsStateDigitToPending)
{
    start();
    const std::string state = "site/account/documents/state/view";
    Listener before = get(state, authQuery());
    EXPECT_TRUE(before.success);
    // One digit stands for each document number, 0 to 3 from left to right; 1 is the state before
    // any upload.
    EXPECT_EQ("1111", before.text);
    const std::string jpeg = jpegOf(40, 30);
    // The last and the first number are used, so that a digit counted from the wrong end or off by
    // one shows: 1111 becomes 1112 after "3" and 2112 after "0".
    for (const char* document : {"3", "0"})
    {
        auto* request = new CNetworkRequest(CNetworkRequest::Post,
                                            CStringUtf8(url("site/account/documents/upload/view")));
        request->addFormDataPart(CStringUtf8("auth"), CStringUtf8(auth));
        request->addFormDataPart(CStringUtf8("docnum"), CStringUtf8(document));
        request->addFilePart(CStringUtf8("docimg"), jpeg.data(), static_cast<int>(jpeg.size()),
                             CStringUtf8("thefilename.jpg"), CStringUtf8("image/jpeg"));
        EXPECT_TRUE(run(request).success);
    }
    EXPECT_EQ("2112", get(state, authQuery()).text);
    // A document number outside 0 to 3 changes nothing.
    EXPECT_FALSE(post("site/account/documents/upload/view", {{"auth", auth}, {"docnum", "7"}}).success);
    EXPECT_EQ("2112", get(state, authQuery()).text);
}

// An uploaded picture becomes the player's avatar: a new id in his details, the picture served where
// the client fetches it (and readable under that ".png" name), both kept across a restart.
TEST_F(RoomWeb, AnUploadedPictureIsServedAsThePlayersAvatarAndOutlivesARestart)
{
    start();
    const std::string jpeg = jpegOf(96, 64);
    auto* request = new CNetworkRequest(CNetworkRequest::Post, CStringUtf8(url("site/account/avatar/view")));
    request->addFormDataPart(CStringUtf8("auth"), CStringUtf8(auth));
    // The file name carries path parts on purpose. The picture must still be found under its id,
    // whatever name the client sent.
    request->addFilePart(CStringUtf8("avatarimg"), jpeg.data(), static_cast<int>(jpeg.size()),
                         CStringUtf8("../../me.jpg"), CStringUtf8("image/jpeg"));
    const Listener done = run(request);
    ASSERT_TRUE(done.success) << done.text;
    // The lobby is told its new picture as its details.
    const auto toldAvatar = [&]
    {
        // 100001 is the first id a fresh room gives to an uploaded picture.
        return lobby->waitFor(
            [](const Poker::CMessage& m)
            { return m.type().name() == "UserDetails" && m.get<unsigned int>("avatar") == 100001u; });
    };
    ASSERT_TRUE(toldAvatar());
    const auto fetched = [&]
    {
        const std::string file = docs.path() + "/fetched.png";
        // Removes the result of an earlier fetch, so that the comparison after the restart cannot
        // read the old file.
        std::filesystem::remove(file);
        // The directory in the address is the id modulo 1000: 100001 gives 1. The local "get"
        // hides the fixture's method of that name inside this lambda.
        auto* get = new CNetworkRequest(CNetworkRequest::Get, CStringUtf8(url("avatars/1/100001.png")));
        // With filePath set, the answer's body is written to that file.
        get->filePath = CStringUtf8(file);
        EXPECT_TRUE(run(get).success);
        return file;
    };
    const std::string file = fetched();
    const std::string served = roomtest::readFile(file);
    // rfind with position 0 tests whether the text starts with the PNG signature. The upload was a
    // JPEG, so the room must have converted it.
    EXPECT_EQ(0u, served.rfind("\x89PNG", 0)) << "kept as a PNG";
    EXPECT_EQ(QSize(96, 64), QImage(QString::fromStdString(file)).size());

    // The login after a restart sends the details with the same picture.
    const auto toldTimes = [&]
    {
        const std::string text = room->conversation();
        int times = 0;
        // Counts each mention of the picture in the conversation log. The count is compared before
        // and after the restart, as the log already holds the mentions from before.
        for (auto at = text.find("avatar=[j] 100001"); at != std::string::npos;
             at = text.find("avatar=[j] 100001", at + 1))
            ++times;
        return times;
    };
    const int before = toldTimes();
    ASSERT_GT(before, 0) << room->conversation();
    // The old client is dropped before its room is killed; a new one logs in once the room is up
    // again.
    lobby.reset();
    room->killAndRestart();
    httpsPort = portAfter(room->output(), "localroom: https 127.0.0.1:");
    ASSERT_GT(httpsPort, 0) << room->output();
    lobby = roomtest::loggedInClient(*room, room->lobbyPort(), true, kAlice);
    EXPECT_TRUE(spin([&] { return toldTimes() > before; })) << room->conversation();
    // The bytes must be equal, so the stored picture is served as it was. The token is not read
    // again here because the avatar address is fetched without one.
    EXPECT_EQ(served, roomtest::readFile(fetched()));
}

std::string pictureOf(int width, int height, const char* format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    // A red left half tells a picture squeezed or cut from one scaled whole.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixel(x, y, qRgb(200, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

// A large uploaded picture is kept at the size the avatar is shown at: scaled down whole, with its
// proportions, to fit 640 by 640, as a PNG the client reads; a small one keeps its size.
TEST_F(RoomWeb, AnUploadedAvatarIsScaledDownToFitTheAvatarsSize)
{
    start();
    struct Case
    {
        int width;
        int height;
        const char* format;
        QSize kept;
    };
    // The longer side becomes 640 and the other follows, rounded: 2000 * 640 / 3000 = 426.7 gives
    // 427, and 300 * 640 / 900 = 213.3 gives 213. 500 by 500 fits already and must not be
    // enlarged.
    const Case cases[] = {{3000, 3000, "PNG", {640, 640}},
                          {3000, 2000, "JPG", {640, 427}},
                          {300, 900, "PNG", {213, 640}},
                          {1280, 800, "JPG", {640, 400}},
                          {500, 500, "PNG", {500, 500}}};
    // Follows the ids the room gives, one more for each accepted picture. The loop asserts each
    // upload, since after a failed one the addresses would no longer match.
    unsigned id = 100001;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.format);
        const std::string picture = pictureOf(c.width, c.height, c.format);
        auto* request =
            new CNetworkRequest(CNetworkRequest::Post, CStringUtf8(url("site/account/avatar/view")));
        request->addFormDataPart(CStringUtf8("auth"), CStringUtf8(auth));
        // Name and type say JPEG for the PNG cases too, so the room has to go by the content.
        request->addFilePart(CStringUtf8("avatarimg"), picture.data(), static_cast<int>(picture.size()),
                             CStringUtf8("me.jpg"), CStringUtf8("image/jpeg"));
        const Listener done = run(request);
        ASSERT_TRUE(done.success) << done.text;
        // One file per id, so that no case can read the picture of the one before.
        const std::string file = docs.path() + "/fetched-" + std::to_string(id) + ".png";
        auto* get = new CNetworkRequest(
            CNetworkRequest::Get,
            CStringUtf8(url("avatars/" + std::to_string(id % 1000) + "/" + std::to_string(id) + ".png")));
        get->filePath = CStringUtf8(file);
        ASSERT_TRUE(run(get).success);
        ++id;
        const std::string served = roomtest::readFile(file);
        EXPECT_EQ(0u, served.rfind("\x89PNG", 0)) << "kept as a PNG";
        const QImage kept(QString::fromStdString(file));
        ASSERT_EQ(c.kept, kept.size());
        // Scaled whole: red at the left edge, green at the right, at the middle height.
        const QColor left = kept.pixelColor(2, kept.height() / 2);
        // Both samples lie three pixels in from the edge, clear of any blending at the border.
        const QColor right = kept.pixelColor(kept.width() - 3, kept.height() / 2);
        // The bounds leave room for JPEG loss and scaling: the red was drawn as 200, and dark
        // green has no red and 128 of green.
        EXPECT_GT(left.red(), 150);
        EXPECT_LT(right.red(), 60);
        EXPECT_GT(right.green(), 60);
        EXPECT_LT(served.size(), 200u * 1024) << "not the upload kept whole";
    }
}

// What is no picture is refused and changes nothing; the next picture still gets the next id.
TEST_F(RoomWeb, AnAvatarUploadThatIsNoPictureIsRefused)
{
    start();
    struct Case
    {
        std::string content; // empty: no file part
        const char* answer;
    };
    // A valid PNG, of which one case below sends the first 40 bytes: the signature and the header
    // chunk take 33, so it starts like a real picture but has no complete pixel data.
    const std::string cut = pictureOf(64, 64, "PNG");
    // The cases go from foreign formats to broken pictures: a signature cut short, where the
    // length 4 takes in the literal's closing zero byte, the first bytes of a JPEG followed by
    // filler, and the cut PNG. Those get 415, while a request without the file part gets 422.
    for (const Case& c : {Case{"GIF89a not a picture we take", "415"}, Case{"%PDF-1.4\n", "415"},
                          Case{std::string("\x89PN", 4), "415"},
                          Case{std::string("\xFF\xD8\xFF", 3) + std::string(3000, 'p'), "415"},
                          Case{cut.substr(0, 40), "415"}, Case{"", "422"}})
    {
        SCOPED_TRACE(c.answer + (" " + c.content));
        auto* request =
            new CNetworkRequest(CNetworkRequest::Post, CStringUtf8(url("site/account/avatar/view")));
        request->addFormDataPart(CStringUtf8("auth"), CStringUtf8(auth));
        if (!c.content.empty())
            request->addFilePart(CStringUtf8("avatarimg"), c.content.data(),
                                 static_cast<int>(c.content.size()), CStringUtf8("me.png"),
                                 CStringUtf8("image/png"));
        const Listener done = run(request);
        EXPECT_FALSE(done.success);
        EXPECT_NE(std::string::npos, done.text.find(c.answer)) << done.text;
        const std::string line = room->process().waitForLine("upload AvatarManagementURL");
        EXPECT_NE(std::string::npos, line.find("refused")) << line;
    }
    // A refused picture must leave nothing on disk: neither the avatar directory nor alice's
    // upload directory may have been created.
    EXPECT_FALSE(std::filesystem::exists(room->dir() + "/avatars"));
    EXPECT_FALSE(std::filesystem::exists(room->dir() + "/uploads/accounts/alice"));
    EXPECT_EQ(std::string::npos, room->conversation().find("avatar=100001"));
}

TEST_F(RoomWeb, PhoneConfirmationWithTheCodeFromTheCodeFile)
{
    start();
    const std::string api = "api/v1/clientapi/player/";
    Listener set =
        post(api + "set-data", {{"name", "phoneNumber"}, {"value", "+44 20 7946 0018"}}, authQuery(), true);
    EXPECT_TRUE(set.success);
    EXPECT_EQ("{\"success\":true}", set.text);
    // The code exists only after set-data, which makes the room note one for the new number.
    const std::string code = phoneCode();
    ASSERT_EQ(6u, code.size());
    // Picks a code that surely differs from the right one: "000000", or "111111" if the room
    // happened to choose "000000".
    const std::string wrong = code == "000000" ? "111111" : "000000";
    EXPECT_NE(
        std::string::npos,
        post(api + "confirm-phone-number", {{"code", wrong}}, authQuery(), true).text.find("not_match"));
    // The right code is still accepted after one miss.
    const Listener confirmed = post(api + "confirm-phone-number", {{"code", code}}, authQuery(), true);
    EXPECT_NE(std::string::npos, confirmed.text.find("\"success\":true")) << confirmed.text;
    const Listener data = get(api + "account-data", authQuery());
    EXPECT_NE(std::string::npos, data.text.find("\"phoneNumber\":\"+44 20 7946 0018\"")) << data.text;
    EXPECT_NE(std::string::npos, data.text.find("\"phoneNumberVerified\":true")) << data.text;
    // A confirmed number gets no further code; the request is answered with "already_confirmed".
    EXPECT_NE(std::string::npos,
              get(api + "resend-phone-number-confirmation-code", authQuery()).text.find("already_confirmed"));
    // Without a session the state is not reached.
    EXPECT_EQ(std::string::npos, get(api + "account-data", "?auth=nobody").text.find("+44"));
    expectNoSecretsLogged({auth, code, kAlice.password});
}

TEST_F(RoomWeb, ThreeMissesExceedTheAttemptsWithATimeOut)
{
    start();
    // The other phone test calls the same methods under "api/v1"; this one shows that the room
    // answers them under "api/services" too.
    const std::string api = "api/services/clientapi/player/";
    post(api + "set-data", {{"name", "phoneNumber"}, {"value", "+49 30 901820"}}, authQuery(), true);
    const std::string code = phoneCode();
    ASSERT_EQ(6u, code.size());
    const std::string wrong = code == "000000" ? "111111" : "000000";
    std::vector<std::string> answers;
    // The answers are collected first and checked afterwards, because the third differs: misses
    // one and two give "not_match", while the third locks the number and names a time-out.
    for (int i = 0; i < 3; ++i)
        answers.push_back(post(api + "confirm-phone-number", {{"code", wrong}}, authQuery(), true).text);
    EXPECT_NE(std::string::npos, answers[0].find("not_match"));
    EXPECT_NE(std::string::npos, answers[1].find("not_match"));
    EXPECT_NE(std::string::npos, answers[2].find("attempts_exceeded")) << answers[2];
    EXPECT_NE(std::string::npos, answers[2].find("\"timeout\":")) << answers[2];
    // Locked: even the right code is refused now, and no new code is sent.
    const std::string late = post(api + "confirm-phone-number", {{"code", code}}, authQuery(), true).text;
    EXPECT_NE(std::string::npos, late.find("attempts_exceeded")) << late;
    EXPECT_NE(std::string::npos,
              get(api + "resend-phone-number-confirmation-code", authQuery()).text.find("timeout"));
    expectNoSecretsLogged({auth, code});
}

TEST_F(RoomWeb, ReleaseNotesDifferPerVersion)
{
    start();
    const std::string path = "api/v1/users/me/release-notes";
    const std::string first =
        post(path, {{"client", "kavpoker"}, {"version", "3.1.0"}}, authQuery(), true).text;
    const std::string second =
        post(path, {{"client", "kavpoker"}, {"version", "3.2.0"}}, authQuery(), true).text;
    EXPECT_NE(std::string::npos, first.find("\"html\":\"<h2>Kav Poker 3.1.0</h2>")) << first;
    EXPECT_NE(std::string::npos, second.find("3.2.0")) << second;
    EXPECT_NE(first, second);
    // A client's version with its build revision: the notes name the product's version only.
    const std::string revised =
        post(path, {{"client", "desktop"}, {"version", "6.9.9.13a3eaf3"}}, authQuery(), true).text;
    EXPECT_NE(std::string::npos, revised.find("<h2>Kav Poker 6.9.9</h2>")) << revised;
    EXPECT_EQ(std::string::npos, revised.find("13a3eaf3")) << revised;
}

// The notes are written in the client's language where the room has it (the "locale" of the
// client's query), else in English.
TEST_F(RoomWeb, ReleaseNotesAreInTheClientsLanguage)
{
    start();
    const std::string path = "api/v1/users/me/release-notes";
    // Writes its own query because authQuery() fixes the locale to "en". Client and version stay
    // the same in all calls, so only the language can make the answers differ.
    const auto notes = [&](const std::string& locale)
    {
        return post(path, {{"client", "desktop"}, {"version", "6.9.9"}},
                    "?auth=" + auth + "&channel=clients&locale=" + locale, true)
            .text;
    };
    const std::string english = notes("en");
    const std::string german = notes("de");
    const std::string unknown = notes("xx");
    EXPECT_NE(std::string::npos, english.find("What is new in version 6.9.9 for desktop")) << english;
    // The match stops at the "f", so it does not depend on how the answer writes the letters after
    // it.
    EXPECT_NE(std::string::npos, german.find("Neu in Version 6.9.9 f")) << german;
    EXPECT_NE(std::string::npos, german.find("<h2>Kav Poker 6.9.9</h2>")) << german;
    EXPECT_EQ(std::string::npos, german.find("What is new")) << german;
    // The whole answers are compared, so the unknown locale may not be mentioned in the text
    // either.
    EXPECT_EQ(unknown, english) << "a language the room does not write";
}

TEST_F(RoomWeb, NicknamesOfAccountsAndTheTakenListAreNotAvailable)
{
    start();
    const std::string api = "api/v1/clientapi/users/";
    // The code must be 0 for a refused name as well: that a name is taken is a regular answer and
    // not an error.
    const auto available = [&](const std::string& nick)
    {
        const std::string text =
            post(api + "nickname-availability-check", {{"nick", nick}}, authQuery(), true).text;
        EXPECT_NE(std::string::npos, text.find("\"code\":0")) << text;
        return text.find("\"available\":true") != std::string::npos;
    };
    // The account is "alice", so names are compared without regard to case.
    EXPECT_FALSE(available("ALICE"));
    EXPECT_FALSE(available("Admin"));
    EXPECT_FALSE(available("x"));
    EXPECT_TRUE(available("RiverRat59"));
    EXPECT_NE(std::string::npos, get(api + "can-change-nick", authQuery()).text.find("\"canChange\":true"));
    // The answer to the change already says that no other may follow: a player can change his
    // nickname once.
    const std::string changed = post(api + "change-nick", {{"nick", "RiverRat59"}}, authQuery(), true).text;
    EXPECT_NE(std::string::npos, changed.find("\"canChange\":false")) << changed;
    // After the change the new name counts as taken, in any case of letters, even when its own
    // player asks.
    EXPECT_FALSE(available("riverrat59"));
    EXPECT_NE(std::string::npos, get(api + "can-change-nick", authQuery()).text.find("\"canChange\":false"));
}

// The nickname changed and the phone number confirmed through the web API are kept in the room's
// records: after a restart the API still answers them, the nickname cannot be changed again nor be
// taken by another, and the room shows the player by it.
TEST_F(RoomWeb, TheChangedNickAndTheConfirmedPhoneOutliveARestart)
{
    start();
    const std::string users = "api/v1/clientapi/users/";
    const std::string player = "api/v1/clientapi/player/";
    post(player + "set-data", {{"name", "phoneNumber"}, {"value", "+44 20 7946 0018"}}, authQuery(), true);
    const std::string code = phoneCode();
    ASSERT_EQ(6u, code.size());
    ASSERT_NE(std::string::npos, post(player + "confirm-phone-number", {{"code", code}}, authQuery(), true)
                                     .text.find("\"success\":true"));
    ASSERT_NE(std::string::npos, post(users + "change-nick", {{"nick", "RiverRat59"}}, authQuery(), true)
                                     .text.find("\"canChange\":false"));

    // The same order as in the avatar test: drop the client, restart, read the port again and log
    // in anew.
    lobby.reset();
    room->killAndRestart();
    httpsPort = portAfter(room->output(), "localroom: https 127.0.0.1:");
    ASSERT_GT(httpsPort, 0) << room->output();
    lobby = roomtest::loggedInClient(*room, room->lobbyPort(), true, kAlice);
    // Emptied first, so that the assertion below proves a token from the new login and cannot pass
    // on the old one.
    auth.clear();
    for (const auto& m : lobby->unclaimed())
        if (m->type().name() == "AuthState")
            auth = m->get<CStringUtf8>("auth").toStdString();
    ASSERT_FALSE(auth.empty());
    // The player's details the login sent show him by the nickname.
    EXPECT_TRUE(room->waitForConversation("displayName=RiverRat59")) << room->conversation();
    const Listener data = get(player + "account-data", authQuery());
    EXPECT_NE(std::string::npos, data.text.find("\"phoneNumber\":\"+44 20 7946 0018\"")) << data.text;
    EXPECT_NE(std::string::npos, data.text.find("\"phoneNumberVerified\":true")) << data.text;
    EXPECT_NE(std::string::npos,
              get(users + "can-change-nick", authQuery()).text.find("\"canChange\":false"));
    EXPECT_NE(std::string::npos,
              post(users + "nickname-availability-check", {{"nick", "riverrat59"}}, authQuery(), true)
                  .text.find("\"available\":false"));
    // The token checked here is that of the second login, since auth was read again.
    expectNoSecretsLogged({auth, code, kAlice.password});
}

// Its methods are called from the thread the update runs on, while the test owns the object, so
// both lists are filled under the mutex. Tests read them without it, which is sound only because
// runUpdate() has joined that thread by then.
class CUpdateNotifier : public Poker::cc::IUpdateProgressNotifier
{
public:
    void updateProgress(int, const CStringUtf8&, uint64_t, uint64_t, int, int) override {}
    void updateFinished(int code, const CStringUtf8& text) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        outcomes.emplace_back(code, text.toStdString());
    }
    // Declines a retry, so that a failing update ends and is reported instead of being tried
    // again.
    bool askRetry() override { return false; }
    void setFilesToDownload(uint64_t) override {}
    void fileDownloaded(const CStringUtf8& name, uint64_t, uint64_t) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        downloaded.push_back(name.toStdString());
    }
    std::mutex mutex;
    // Code and text in the order reported; the tests rely on the service check coming before the
    // final outcome.
    std::vector<std::pair<int, std::string>> outcomes;
    std::vector<std::string> downloaded;
};

class RoomUpdate : public RoomWeb
{
protected:
    Poker::cc::test::CTempHome home;
    CUpdateNotifier notifier;

    // One update run on a thread of its own while this thread serves the HTTP client.
    void runUpdate(const std::string& base, const std::string& check)
    {
        // The loader borrows the fixture's HTTP client, which belongs to the test's thread. Its
        // requests only get on while this thread runs its events, which is why the update has a
        // thread of its own.
        Poker::cc::CLoadThread loader(&notifier, http.get());
        loader.setServerUrls(CStringUtf8(base), CStringUtf8(check));
        std::atomic<bool> done{false};
        std::thread thread(
            [&]
            {
                loader.run();
                // Set last, so that a true value means run() has returned.
                done = true;
            });
        const bool finished = spin([&] { return done.load(); }, 120000);
        if (!finished)
            loader.cancel();
        // After a cancel the events must go on being served: run() may still wait for an answer
        // that this thread delivers, and joining at once could then block for good. When the run
        // has finished already, this returns immediately.
        spin([&] { return done.load(); }, 120000);
        thread.join();
        // Asserted only after the join, because leaving the function with a thread not joined
        // would end the program.
        ASSERT_TRUE(finished);
    }
};

TEST_F(RoomUpdate, TheUpdaterInstallsTheGeneratedRevisionAndVerifiesItsChecksums)
{
    // The pages must be in place before the room starts, as it makes the new revision from what
    // its document directory holds.
    copyRoomPages();
    start({"--make-update"});
    ASSERT_NE(std::string::npos, room->output().find("localroom: update revision 1")) << room->output();
    // The home begins with a list that names only itself, so the files of the server's list are
    // still to be fetched.
    Poker::cc::test::writeFile(home.content() + "Loader.ini", "[Content]\nLoader.ini=1\n");
    runUpdate(url("update/"), url("update/ping.txt"));
    ASSERT_EQ(2u, notifier.outcomes.size());
    EXPECT_EQ(Poker::cc::CLoadThread::ServiceChecked, notifier.outcomes[0].first);
    EXPECT_EQ(Poker::cc::CLoadThread::Finished, notifier.outcomes[1].first) << notifier.outcomes[1].second;
    // Every file of the server's list is installed with the size and checksum the list gives.
    const std::string list = Poker::cc::test::readFile(docs.file("update/content/Loader.ini"));
    const auto checksums = list.find("[Content-Checksums]\n");
    ASSERT_NE(std::string::npos, checksums) << list;
    // The header with its line break is 20 characters long, so reading starts at the first entry.
    // The loop runs to the end of the text and takes each line as an entry, so this section has to
    // be the last one.
    std::istringstream lines(list.substr(checksums + 20));
    std::string line;
    int files = 0;
    while (std::getline(lines, line))
    {
        // An entry reads name=size:checksum. For "news/revision.txt=11:" and a checksum, the name
        // ends at the "=", and the size between the two signs is "11", the length of "revision 1"
        // with its line break.
        const auto eq = line.find('=');
        const auto colon = line.find(':');
        ASSERT_TRUE(eq != std::string::npos && colon != std::string::npos) << line;
        const std::string installed = Poker::cc::test::readFile(home.content() + line.substr(0, eq));
        EXPECT_EQ(line.substr(eq + 1, colon - eq - 1), std::to_string(installed.size())) << line;
        EXPECT_EQ(line.substr(colon + 1), Poker::cc::test::sha256Hex(installed)) << line;
        ++files;
    }
    EXPECT_EQ(3, files);
    EXPECT_EQ("revision 1\n", Poker::cc::test::readFile(home.content() + "news/revision.txt"));
    EXPECT_EQ(3u, notifier.downloaded.size());
}

TEST_F(RoomUpdate, WithoutANewRevisionTheRunUpdatesNothing)
{
    copyRoomPages();
    start();
    // Without --make-update the room announces no revision, which is the premise of this test.
    EXPECT_EQ(std::string::npos, room->output().find("update revision"));
    Poker::cc::test::writeFile(home.content() + "Loader.ini", "[Content]\nLoader.ini=1\n");
    runUpdate(url("update/"), url("update/ping.txt"));
    // The number of outcomes is left open; what counts is that the service check passed and no
    // file was downloaded.
    ASSERT_FALSE(notifier.outcomes.empty());
    EXPECT_EQ(Poker::cc::CLoadThread::ServiceChecked, notifier.outcomes[0].first);
    EXPECT_TRUE(notifier.downloaded.empty());
}

TEST_F(RoomUpdate, ThePingAnswersOkAndADeadAddressFails)
{
    copyRoomPages();
    start();
    const Listener ping = get("update/ping.txt", "", true);
    EXPECT_TRUE(ping.success);
    EXPECT_TRUE(Poker::cc::CLoadThread::isServiceReplyOk(CStringUtf8(ping.text))) << ping.text;
    // A port that nothing listens on: the room's HTTP port after the room has gone.
    const std::string dead = url("update/");
    const std::string deadPing = url("update/ping.txt");
    room.reset();
    runUpdate(dead, deadPing);
    // A dead address gives a single outcome: the run fails at the service check, so ServiceChecked
    // is never reported.
    ASSERT_EQ(1u, notifier.outcomes.size());
    EXPECT_EQ(Poker::cc::CLoadThread::Failed, notifier.outcomes[0].first);
}

} // namespace web_test
