/*
 * Answers the web pages' upload and document-state requests for players with a session and keeps a
 * bounded record of the uploads. A request is matched to an endpoint, its "auth" token to a
 * session, and its parts are summarised for the record and the log. An avatar must decode as a
 * picture before files move into the account's folder, where a byte quota applies; then the avatar
 * or document state is updated. One mutex guards the record, document states, byte counts and log
 * sink, and since it is not recursive, code must release it before calling another method that
 * locks it.
 */
#include "cuploadrecorder.h"

#include "cavatarpicture.h"
#include "csideservices.h"

#include "cwebbridge.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <sys/stat.h>

namespace localroom
{

namespace
{

// One row maps an exact method and path to the configuration's name for the endpoint; that name
// then selects the special handling in answer().
struct CUploadPath
{
    const char* method;
    const char* path;
    const char* endpoint;
};

// The paths the configuration's endpoints give for these services.
const CUploadPath kUploadPaths[] = {
    {"POST", "site/support/message", "SupportMessageURL"},
    {"POST", "site/account/avatar/view", "AvatarManagementURL"},
    {"POST", "site/account/documents/upload/view", "ValidationDocumentsUploadURL"},
    {"POST", "site/tournaments/invitation", "TournamentInvitationURL"},
    {"GET", "site/account/documents/state/view", "ValidationDocumentsStateURL"},
};

const char* const kSuccess = "OK:0:SUCCESS";
// One character per document, indexed by the "docnum" digit 0 to 3, so the string must stay four
// characters long.
const char* const kInitialDocuments = "1111";

// Values of parts with these exact names are left out of the record; their name and size are still
// noted.
bool isSecretName(const std::string& name)
{
    return name == "auth" || name == "password" || name == "code";
}

// A login that names one folder below the store.
bool safeLogin(const std::string& login)
{
    // The login becomes a path component and a key of the byte counts, so an empty one, a dot name
    // or one with a separator would point at something other than the account's own folder.
    if (login.empty() || login.size() > 64 || login == "." || login == "..")
        return false;
    for (char c : login)
        if (c == '/' || c == '\\' || c == '\0')
            return false;
    return true;
}

} // namespace

CUploadRecorder::CUploadRecorder(CWebBridge& bridge) : m_bridge(bridge) {}

// The method has to match too, so a GET on an upload path yields an empty string, which makes
// answer() return false and leave the request to others.
std::string CUploadRecorder::endpointOf(const std::string& method, const std::string& path)
{
    // The web pages of each platform ("site-mac/", "site-win/") reach the same services.
    std::string below = path;
    // "site-mac/support/message" becomes "site/support/message" and then matches the table. The
    // prefix includes the slash, so a name that merely begins alike is left as it is.
    for (const char* platform : {"site-mac/", "site-win/"})
        if (below.rfind(platform, 0) == 0)
            below = "site/" + below.substr(std::string(platform).size());
    for (const CUploadPath& p : kUploadPaths)
        if (method == p.method && below == p.path)
            return p.endpoint;
    return std::string();
}

// Walks the JPEG segments up to the first frame header and takes the size from there, without
// decoding the image. False means that no usable frame header was found within the given bytes;
// width and height may still be untouched then.
bool CUploadRecorder::jpegSize(const std::string& data, int& width, int& height)
{
    // Plain char may be signed, where 0xFF would read as -1 and fail every comparison below; the
    // cast prevents that.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(data[i]); };
    if (data.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return false;
    std::size_t at = 2;
    // Four bytes must remain: the marker's two and the two of a length. This keeps the reads up to
    // at + 3 inside the data.
    while (at + 4 <= data.size())
    {
        if (byte(at) != 0xFF)
            return false;
        const unsigned char marker = byte(at + 1);
        if (marker == 0xFF)
        {
            ++at; // fill byte
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA)
            return false; // end of image or scan data before any frame header
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
        {
            at += 2; // markers without a length
            continue;
        }
        // The big-endian length counts its own two bytes but not the marker. FF E0 00 10 gives 16,
        // so the next marker lies 18 bytes on; a length below 2 is malformed.
        const std::size_t length = (std::size_t(byte(at + 2)) << 8) | byte(at + 3);
        if (length < 2 || at + 2 + length > data.size())
            return false;
        // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // conditioning), whose payload would be misread as a size.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame)
        {
            // Two length bytes, one of precision and two each for height and width make 7, which
            // covers the reads up to at + 8.
            if (length < 7)
                return false;
            // Height comes before width in the header: 02 58 03 20 is height 600 and width 800. A
            // zero in either is reported as no size.
            height = (byte(at + 5) << 8) | byte(at + 6);
            width = (byte(at + 7) << 8) | byte(at + 8);
            return width > 0 && height > 0;
        }
        at += 2 + length;
    }
    return false;
}

// Returns false only when the address is not one of these endpoints; every refusal returns true
// with its own status and text. The order matters: session, picture check, storage, then the
// avatar or document change, so a refused upload changes neither.
bool CUploadRecorder::answer(const std::string& method, const std::string& path, const std::string& query,
                             const std::vector<CFormPart>& parts, int& status, std::string& content,
                             std::string& contentType)
{
    const std::string endpoint = endpointOf(method, path);
    if (endpoint.empty())
        return false;
    contentType = "text/plain; charset=utf-8";

    std::string token;
    if (method == "GET")
        token = CWebBridge::queryValue(query, "auth");
    else
        for (const CFormPart& part : parts)
            if (part.name == "auth" && token.empty())
                token = part.content;
    CWebSession session;
    const bool known = m_bridge.findSession(token, session);

    if (method == "GET")
    {
        if (!known)
        {
            log("upload " + endpoint + " refused: no session for its auth");
            status = 403;
            content = "ERROR:403:NO_SESSION";
            return true;
        }
        status = 200;
        content = documentState(session.login);
        return true;
    }

    // An upload without a session is still recorded and logged, marked as refused and with an
    // empty login, before the 403 goes out.
    CUpload upload;
    upload.endpoint = endpoint;
    upload.refused = !known;
    upload.login = known ? session.login : std::string();
    std::ostringstream line;
    line << "upload " << endpoint;
    if (known)
        line << " login " << session.login;
    else
        line << " refused: no session for its auth";
    line << " parts";
    int document = -1;
    for (const CFormPart& part : parts)
    {
        CRecordedPart recorded;
        recorded.name = part.name;
        recorded.fileName = part.fileName;
        recorded.contentType = part.contentType;
        recorded.size = part.bytes();
        recorded.file = !part.fileName.empty();
        // Names and sizes only: no value reaches the log.
        line << " " << part.name << "(";
        if (recorded.file)
        {
            line << "file " << recorded.size << " bytes";
            if (jpegSize(part.content, recorded.jpegWidth, recorded.jpegHeight))
                line << ", jpeg " << recorded.jpegWidth << "x" << recorded.jpegHeight;
        }
        else
        {
            line << part.content.size() << " bytes";
            if (!isSecretName(part.name))
                recorded.value = part.content;
        }
        line << ")";
        // Just a single digit 0 to 3 is accepted, which keeps the index within the four-character
        // state. If several parts qualify, the last one counts; -1 means none did.
        if (part.name == "docnum" && part.content.size() == 1 && part.content[0] >= '0' &&
            part.content[0] <= '3')
            document = part.content[0] - '0';
        upload.parts.push_back(std::move(recorded));
    }
    // An avatar is a picture: anything else is refused before it is kept.
    const bool avatar = endpoint == "AvatarManagementURL";
    const CFormPart* picture = nullptr;
    // The first part with a file name is taken as the picture.
    for (const CFormPart& part : parts)
        if (!part.fileName.empty() && picture == nullptr)
            picture = &part;
    // A file dropped past the account's space is not looked at: the quota answers. Else the picture
    // is read whole and kept at the size the avatar is shown at.
    CAvatarPicture::EOutcome read = CAvatarPicture::Made;
    std::string avatarPng;
    // The signature test on the content comes first, so the decoder is not run on data that starts
    // like neither format. The decoding has to precede keepFiles(), which moves the file away from
    // storedFile.
    if (known && avatar && picture != nullptr && !picture->storedFile.empty())
        read = isPicture(picture->content) ? CAvatarPicture::fromFile(picture->storedFile, avatarPng)
                                           : CAvatarPicture::NotAPicture;
    if (known && avatar && (picture == nullptr || read != CAvatarPicture::Made))
    {
        for (const CFormPart& part : parts)
            if (!part.storedFile.empty())
            {
                // The error_code form keeps a failed removal from throwing, so the refusal is
                // still answered.
                std::error_code error;
                std::filesystem::remove(part.storedFile, error);
            }
        upload.refused = true;
        line << " refused: "
             << (picture == nullptr                 ? "no picture"
                 : read == CAvatarPicture::TooLarge ? "a picture of too many pixels"
                                                    : "not a PNG or JPEG picture");
        {
            // The inner block ends the lock before log() takes the same mutex; without it this
            // thread would block on itself.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_uploads.push_back(upload);
            while (m_uploads.size() > kKeptUploads)
                m_uploads.pop_front();
        }
        log(line.str());
        status = picture == nullptr ? 422 : read == CAvatarPicture::TooLarge ? 413 : 415;
        content = picture == nullptr                 ? "ERROR:422:NO_PICTURE"
                  : read == CAvatarPicture::TooLarge ? "ERROR:413:PICTURE_TOO_LARGE"
                                                     : "ERROR:415:NOT_A_PICTURE";
        return true;
    }
    std::vector<std::string> keptFiles;
    // Without a session there is no account to store under, so keepFiles() is skipped and the 403
    // below answers rather than the quota.
    const bool kept = !known || keepFiles(session.login, parts, keptFiles);
    if (!kept)
    {
        upload.refused = true;
        line << " refused: the account's upload space is full";
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_uploads.push_back(upload);
        while (m_uploads.size() > kKeptUploads)
            m_uploads.pop_front();
    }
    log(line.str());
    if (!known)
    {
        status = 403;
        content = "ERROR:403:NO_SESSION";
        return true;
    }
    if (!kept)
    {
        status = 413;
        content = "ERROR:413:QUOTA";
        return true;
    }
    if (avatar)
    {
        const CRoomHooks hooks = m_bridge.hooks();
        // An empty refusal means success, so it starts filled: a missing hook or an empty PNG then
        // ends in the 500 answer. The hook goes through runOnRoom(), and when that returns false
        // the avatar counts as not made.
        std::string refusal = "no-avatars";
        if (hooks.setAvatar && !avatarPng.empty())
        {
            if (!m_bridge.runOnRoom([&] { refusal = hooks.setAvatar(session.playerId, avatarPng); }))
                refusal = "room-busy";
        }
        if (!refusal.empty())
        {
            log("upload " + endpoint + " login " + session.login + " not made the avatar: " + refusal);
            status = 500;
            content = "ERROR:500:AVATAR_NOT_SAVED";
            return true;
        }
        log("upload " + endpoint + " login " + session.login + " is the avatar now");
    }
    if (endpoint == "ValidationDocumentsUploadURL")
    {
        if (document < 0)
        {
            status = 422;
            content = "ERROR:422:DOCNUM";
            return true;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        // emplace leaves an existing state alone, so earlier marks survive. With "1111" and docnum
        // 2 the state becomes "1121".
        auto it = m_documents.emplace(session.login, kInitialDocuments).first;
        it->second[static_cast<std::size_t>(document)] = '2';
    }
    status = 200;
    content = kSuccess;
    return true;
}

// Returns a copy made under the lock, so the caller can go through it while other requests add or
// drop entries.
std::vector<CUpload> CUploadRecorder::uploads() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<CUpload>(m_uploads.begin(), m_uploads.end());
}

void CUploadRecorder::setStore(const std::string& folder, std::size_t mostBytesPerAccount)
{
    namespace fs = std::filesystem;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_store = folder;
    m_mostPerAccount = mostBytesPerAccount;
    // What earlier runs kept counts against each account's cap, and new files are named after the
    // highest number kept, so that none replaces an earlier one.
    m_storedBytes.clear();
    std::error_code error;
    const fs::directory_iterator end;
    // Iterating with an error_code makes a missing or unreadable folder end the scan instead of
    // throwing; the counts then start empty.
    for (fs::directory_iterator account(folder, error); !error && account != end; account.increment(error))
    {
        std::error_code fileError;
        // symlink_status does not follow links, so a link to a folder is not taken for an account;
        // the same holds for files below.
        if (!fs::is_directory(account->symlink_status(fileError)))
            continue;
        std::size_t bytes = 0;
        for (fs::directory_iterator file(account->path(), fileError); !fileError && file != end;
             file.increment(fileError))
        {
            std::error_code sizeError;
            if (!fs::is_regular_file(file->symlink_status(sizeError)))
                continue;
            const std::uintmax_t size = file->file_size(sizeError);
            if (!sizeError)
                bytes += static_cast<std::size_t>(size);
            const std::string name = file->path().filename().string();
            const std::size_t digits = name.find_first_not_of("0123456789");
            // Accepts names such as "12.upload". At most nine digits keeps the number within a
            // 32-bit unsigned, and a name of digits alone is left out because find_first_not_of
            // returns npos.
            if (digits > 0 && digits <= 9 && name.compare(digits, std::string::npos, ".upload") == 0)
                m_stored = std::max(m_stored, static_cast<unsigned>(std::stoul(name.substr(0, digits))));
        }
        m_storedBytes[account->path().filename().string()] = bytes;
    }
}

std::size_t CUploadRecorder::storedBytes(const std::string& login) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_storedBytes.find(login);
    return it == m_storedBytes.end() ? 0 : it->second;
}

bool CUploadRecorder::sessionOf(const std::string& token, CWebSession& session) const
{
    return m_bridge.findSession(token, session);
}

// Zero when no store is set, the login cannot name a folder or the cap is reached. Testing used
// against the cap first matters because the unsigned subtraction would wrap, for example when
// setStore() counted more than a newly lowered cap.
std::size_t CUploadRecorder::spaceLeft(const std::string& login) const
{
    // storedBytes() locks and unlocks by itself, so it must be called before the lock below is
    // taken.
    const std::size_t used = storedBytes(login);
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_store.empty() || !safeLogin(login) || used >= m_mostPerAccount ? 0 : m_mostPerAccount - used;
}

// Compares only the leading signature, without the literals' closing zero. Data shorter than a
// signature compares unequal and gives false.
bool CUploadRecorder::isPicture(const std::string& data)
{
    static const char kPng[] = "\x89PNG\r\n\x1a\n";
    static const char kJpeg[] = "\xFF\xD8\xFF";
    return data.compare(0, sizeof(kPng) - 1, kPng, sizeof(kPng) - 1) == 0 ||
           data.compare(0, sizeof(kJpeg) - 1, kJpeg, sizeof(kJpeg) - 1) == 0;
}

// Moves the parts' temporary files into the account's folder, all counted against its cap
// together. On false, the temporary files not yet moved are removed; on true, kept lists the new
// paths.
bool CUploadRecorder::keepFiles(const std::string& login, const std::vector<CFormPart>& parts,
                                std::vector<std::string>& kept)
{
    std::size_t bytes = 0;
    for (const CFormPart& part : parts)
        if (!part.storedFile.empty())
            bytes += part.size;
    if (bytes == 0)
        return true;
    std::lock_guard<std::mutex> lock(m_mutex);
    std::size_t& used = m_storedBytes[login];
    // The request fits as a whole or not at all: with a cap of 1000 and 900 used, 150 more bytes
    // are refused even if one of the files alone would fit.
    const bool fits = !m_store.empty() && used + bytes <= m_mostPerAccount && safeLogin(login);
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(m_store) / login;
    if (fits)
    {
        std::filesystem::create_directories(folder, error);
        ::chmod(m_store.c_str(), 0700);
        ::chmod(folder.c_str(), 0700);
    }
    bool keptAll = fits && !error;
    for (const CFormPart& part : parts)
    {
        if (part.storedFile.empty())
            continue;
        if (keptAll)
        {
            // The counter is shared by all accounts and goes on from the highest number setStore()
            // found, so a rename does not land on an earlier upload.
            const std::filesystem::path target = folder / (std::to_string(++m_stored) + ".upload");
            // A rename cannot cross file systems, so the temporary files must lie on the store's;
            // otherwise this fails and the upload is refused.
            std::filesystem::rename(part.storedFile, target, error);
            keptAll = !error;
            if (keptAll)
            {
                kept.push_back(target.string());
                continue;
            }
        }
        std::filesystem::remove(part.storedFile, error);
    }
    if (keptAll)
        used += bytes;
    return keptAll;
}

// An account without an upload so far gets the initial state, and asking does not create an entry.
std::string CUploadRecorder::documentState(const std::string& login) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_documents.find(login);
    return it == m_documents.end() ? std::string(kInitialDocuments) : it->second;
}

void CUploadRecorder::setLog(std::function<void(const std::string&)> log)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log = std::move(log);
}

// The sink runs with the mutex held, which keeps lines from mixing; it must not call back into
// methods that lock, and callers must have released the mutex.
void CUploadRecorder::log(const std::string& line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    logLine(m_log, line);
}

} // namespace localroom
