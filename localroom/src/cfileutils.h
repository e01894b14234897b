#pragma once

#include <string>

namespace localroom
{

// Whole-file reads and writes of the room's folder. Writes go to a temporary file that replaces
// the target, so a crash never leaves half a file; they throw std::runtime_error on failure.
bool readTextFile(const std::string& path, std::string& text);
void writeTextFile(const std::string& path, const std::string& text);
// As writeTextFile, readable and writable by the owner only.
void writePrivateFile(const std::string& path, const std::string& text);
// Creates the folder and its parents; throws on failure.
void makeDirectories(const std::string& path);
// Makes the folder and every folder below it 0700 and every file in them 0600 (links are left
// alone): what earlier versions made readable to others is no longer.
void restrictToOwner(const std::string& folder);

} // namespace localroom
