// A bounded libFuzzer run of the web API's readers: the bounded version, route, query and JSON
// readers, the URL-encoded form reader and whole web API calls made of the input's fields.
// The input is lines: method, path, query, then "name=value" parts. Besides libFuzzer's own
// mutations, one in four stretches a line to just below, at or just past one of the readers' caps,
// which small mutations alone never reach.
// With KAV_FUZZ_WRITE_SEEDS=<folder> the program writes its seeds there and ends.
#include "cwebapi.h"
#include "cwebbridge.h"
#include "cwebinput.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{

localroom::CWebBridge g_bridge;
localroom::CWebApi* g_api = nullptr;

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size())
    {
        const auto end = text.find('\n', start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return out;
}

void writeSeeds(const std::string& folder)
{
    const std::pair<const char*, std::string> seeds[] = {
        {"release_notes", "POST\napi/services/users/me/release-notes\n\nversion=6.9.9.13a3eaf3\nclient=mac"},
        {"release_notes_long",
         "POST\napi/services/users/me/release-notes\n\nversion=1.2.3." + std::string(200, 'a')},
        {"purchase_table", "POST\napi/v1/in-app-purchase/internal/product/"
                           "purchase\nauth=tok\nproductId=21\nextraData={\"tableId\": 5}"},
        {"purchase_spaces",
         "POST\napi/v1/in-app-purchase/internal/product/purchase\n\nproductId=21\nextraData={" +
             std::string(300, ' ')},
        {"club_purchase",
         "POST\napi/services/clubs/42/in-app-purchase/internal/product/purchase\nauth=x&locale=en\n"
         "productId=22"},
        {"phone", "POST\napi/v1/clientapi/player/set-data\nauth=tok\nname=phoneNumber\nvalue=+4912345"},
        {"confirm", "POST\napi/v1/clientapi/player/confirm-phone-number\nauth=tok\ncode=123456"},
        {"nick", "POST\napi/v1/clientapi/users/nickname-availability-check\nauth=tok\nnick=some_one"},
        {"rates", "GET\napi/v1/money/tooltip/rates\nauth=s3cr3t&locale=en%20x+y"},
        {"device", "POST\napi/v1/notifications/onesignal/device/bind-user\n\nid=1"},
        {"analytics", "POST\napi/analytics/batch\n\nv=1"},
    };
    for (const auto& [name, text] : seeds)
        std::ofstream(folder + "/seed_" + name, std::ios::binary) << text;
}

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Stretches one line of the input to a length around a cap, repeating its last byte.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    std::minstd_rand random(seed);
    if (random() % 4 != 0 || size == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> fields = lines(text);
    std::string& field = fields[random() % fields.size()];
    static const std::size_t kCaps[] = {localroom::webinput::kMostVersionBytes,
                                        localroom::webinput::kMostJsonFieldBytes,
                                        localroom::webinput::kMostFieldBytes};
    const std::size_t cap = kCaps[random() % (sizeof(kCaps) / sizeof(kCaps[0]))];
    // A part's value counts after its name: the whole line is stretched past the cap by a little.
    const std::size_t wanted = cap - 1 + random() % 3 + field.find('=') + 1;
    const char fill = field.empty() ? 'a' : field.back();
    if (field.size() < wanted)
        field.append(wanted - field.size(), fill);
    std::string joined;
    for (std::size_t i = 0; i < fields.size(); ++i)
        joined += (i == 0 ? "" : "\n") + fields[i];
    if (joined.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, joined.data(), joined.size());
    return joined.size();
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (const char* folder = std::getenv("KAV_FUZZ_WRITE_SEEDS"))
    {
        writeSeeds(folder);
        std::exit(0);
    }
    g_bridge.addSession("tok", "alice", 1002);
    static localroom::CWebApi api(KAV_WEBAPI_FIXTURES);
    api.setLog([](const std::string&) {});
    api.setBridge(&g_bridge);
    api.setClock([] { return std::int64_t(1000); });
    g_api = &api;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> fields = lines(text);
    const std::string method = fields.size() > 0 ? fields[0] : std::string();
    const std::string path = fields.size() > 1 ? fields[1] : std::string();
    const std::string query = fields.size() > 2 ? fields[2] : std::string();
    std::vector<std::pair<std::string, std::string>> parts;
    for (std::size_t i = 3; i < fields.size(); ++i)
    {
        const auto eq = fields[i].find('=');
        parts.emplace_back(fields[i].substr(0, eq),
                           eq == std::string::npos ? std::string() : fields[i].substr(eq + 1));
    }

    // The readers on their own, on every field.
    for (const std::string& field : fields)
    {
        (void)localroom::webinput::productVersion(field);
        (void)localroom::webinput::maskedQuery(field);
        std::uint32_t table = 0;
        (void)localroom::webinput::tableOfExtraData(field, table);
        (void)localroom::webinput::timeProductSeconds(field, "21");
        (void)localroom::CWebBridge::queryValue(field, "auth");
    }
    (void)localroom::CWebApi::typeOf(method, path);

    int status = 0;
    std::string content;
    std::string type;
    g_api->answer(method, path, query, parts, text, status, content, type);
    // A masked query keeps no token.
    if (("&" + localroom::webinput::maskedQuery(query)).find("&auth=tok") != std::string::npos)
        std::abort();
    return 0;
}
