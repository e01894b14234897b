#pragma once

#include <string>

namespace localroom
{

// Makes a new content revision under "update/" of a document root: the files of the revision below
// "update/content/", the server's file list "update/content/Loader.ini" with its checksum section
// (size and SHA-256 of every file), and the check answer "update/check". Each call makes the next
// revision number; what the client installed of an older one is then out of date.
class CUpdatePublisher
{
public:
    // The new revision's number; throws std::runtime_error when a file cannot be written.
    static int publish(const std::string& documentRoot);
    static std::string sha256Hex(const std::string& data);
};

} // namespace localroom
