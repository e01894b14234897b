/*
 * Writes numbered content revisions below a document root, together with a checksum list
 * describing their files. The next number comes from the revision file the previous run left on
 * disk, so the count goes on across restarts without any state in memory. The file data is built
 * first, then written and hashed from the same strings, which keeps sizes and digests in the list
 * equal to what was handed to the disk.
 */
#include "cupdatepublisher.h"

#include "../src/cfileutils.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace localroom
{

std::string CUpdatePublisher::sha256Hex(const std::string& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("no SHA-256 digest");
    static const char hex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i)
    {
        // High half of the byte first: 0x3a gives hex[3] and hex[10], so "3a". A SHA-256 digest of
        // 32 bytes becomes 64 lower-case characters.
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 15];
    }
    return text;
}

int CUpdatePublisher::publish(const std::string& documentRoot)
{
    const std::string update = documentRoot + "/update";
    const std::string content = update + "/content";
    int revision = 1;
    std::string previous;
    // The number starts after the nine characters of "revision ", so "revision 7\n" makes this run
    // 8. A missing file, another prefix or text that atoi reads as 0 gives 1.
    if (readTextFile(content + "/news/revision.txt", previous) && previous.rfind("revision ", 0) == 0)
        revision = std::max(1, std::atoi(previous.c_str() + 9) + 1);
    const std::string number = std::to_string(revision);

    // The file name to its data; names are the revision's own, never taken from outside.
    const std::map<std::string, std::string> files = {
        {"news/revision.txt", "revision " + number + "\n"},
        {"news/whats-new.html",
         "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Kav Poker</title></head>"
         "<body><h2>Content revision " +
             number + "</h2><p>New tables and lobby texts.</p></body></html>\n"},
        {"news/revision-" + number + ".txt", "The room's content, revision " + number + ".\n"},
    };
    makeDirectories(content + "/news");
    std::string list = "[Content]\n";
    // Every listed file carries the new number, and the map's order by name is the order in both
    // sections.
    for (const auto& [name, data] : files)
        list += name + "=" + number + "\n";
    list += "[Content-Checksums]\n";
    for (const auto& [name, data] : files)
    {
        writeTextFile(content + "/" + name, data);
        list += name + "=" + std::to_string(data.size()) + ":" + sha256Hex(data) + "\n";
    }
    // The list goes last: a client never sees a list whose files are not there yet.
    writeTextFile(update + "/check", "OK\n");
    writeTextFile(content + "/Loader.ini", list);
    return revision;
}

} // namespace localroom
