#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace localroom
{

class CWebBridge;
struct CWebSession;

// One part of a multipart form as it arrived. A file part the HTTP side streamed to disk holds
// only its first bytes in `content`; `size` is its whole size and `storedFile` the file.
struct CFormPart
{
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string content;
    std::size_t size = 0; // of a stored file part; else content.size()
    std::string storedFile;

    std::size_t bytes() const { return storedFile.empty() ? content.size() : size; }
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
// tournament invitation addresses are checked against the sessions ("auth" part), recorded and
// answered "OK:0:SUCCESS". The files the HTTP side streamed to disk are kept under the store's
// folder per account (0600 files in 0700 folders) up to a byte cap per account, beyond which an
// upload is refused with 413; refused uploads leave nothing behind. The log names the parts and
// their sizes, never their values. An avatar upload must hold a PNG or JPEG picture that decodes (else 415,
// 413 for one of too many pixels, 422 without a file); an accepted one is scaled to the avatar's
// size (CAvatarPicture) and made the player's avatar (CRoomHooks::setAvatar) before the answer. The latest
// uploads are kept in memory for tests (a ring of kKeptUploads). The identity documents' state is four digits
// per account; an upload of document i turns digit i to 2.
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
    // Whether the data begins with a PNG's or a JPEG's signature.
    static bool isPicture(const std::string& data);

    static constexpr std::size_t kKeptUploads = 256;

    // Where accepted files go ("<folder>/<login>/"), and the most bytes one account may keep there;
    // the files already there (from earlier runs) count against it.
    void setStore(const std::string& folder, std::size_t mostBytesPerAccount);
    std::size_t storedBytes(const std::string& login) const;
    // Before a file part is written: the session of an upload's "auth" value (false when none),
    // and how many more bytes its account may keep.
    bool sessionOf(const std::string& token, CWebSession& session) const;
    std::size_t spaceLeft(const std::string& login) const;

    std::vector<CUpload> uploads() const;
    // The documents' state of a login ("1111" until an upload).
    std::string documentState(const std::string& login) const;
    void setLog(std::function<void(const std::string&)> log);

private:
    void log(const std::string& line);
    // Moves the stored files of an accepted upload into the account's folder; false when the
    // account's cap would be passed (the files are then removed).
    bool keepFiles(const std::string& login, const std::vector<CFormPart>& parts,
                   std::vector<std::string>& kept);

    CWebBridge& m_bridge;
    mutable std::mutex m_mutex;
    std::deque<CUpload> m_uploads;
    std::string m_store;
    std::size_t m_mostPerAccount = 0;
    std::map<std::string, std::size_t> m_storedBytes;
    unsigned m_stored = 0;
    std::map<std::string, std::string> m_documents;
    std::function<void(const std::string&)> m_log;
};

} // namespace localroom
