#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace localroom
{

class CWebBridge;

// One part of a multipart form as it arrived.
struct CFormPart
{
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string content;
};

// What the recorder kept of one part: never the "auth" value, and of a file only its size and,
// for a JPEG, its width and height.
struct CRecordedPart
{
    std::string name;
    std::string value; // text parts other than "auth"
    std::string fileName;
    std::string contentType;
    std::size_t size = 0;
    bool file = false;
    int jpegWidth = 0; // 0 when the part is no JPEG with a frame header
    int jpegHeight = 0;
};

struct CUpload
{
    std::string endpoint; // "SupportMessageURL", ...
    std::string login;    // the session's; empty when refused
    bool refused = false;
    std::vector<CRecordedPart> parts;
};

// The room's upload services: multipart posts to the support, avatar, identity document and
// tournament invitation addresses are checked against the sessions ("auth" part), recorded in
// memory and answered "OK:0:SUCCESS"; nothing is written to disk. The identity documents' state
// is four digits per account; an upload of document i turns digit i to 2.
class CUploadRecorder
{
public:
    explicit CUploadRecorder(CWebBridge& bridge);

    // True when the path (below the document root) is the recorder's; then status, body and type hold
    // the answer.
    bool answer(const std::string& method, const std::string& path, const std::string& query,
                const std::vector<CFormPart>& parts, int& status, std::string& content,
                std::string& contentType);

    // The endpoint name of a path; empty when the path is none of the recorder's.
    static std::string endpointOf(const std::string& method, const std::string& path);
    // Width and height from a JPEG's first frame header; false for anything else.
    static bool jpegSize(const std::string& data, int& width, int& height);

    std::vector<CUpload> uploads() const;
    // The documents' state of a login ("1111" until an upload).
    std::string documentState(const std::string& login) const;
    void setLog(std::function<void(const std::string&)> log);

private:
    void log(const std::string& line);

    CWebBridge& m_bridge;
    mutable std::mutex m_mutex;
    std::vector<CUpload> m_uploads;
    std::map<std::string, std::string> m_documents;
    std::function<void(const std::string&)> m_log;
};

} // namespace localroom
