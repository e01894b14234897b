#pragma once

#include <map>
#include <string>

namespace localroom
{

// The texts of the room's page templates: one table per language in the document root's
// "strings/<language>.txt", a "key=text" a line ('#' starts a comment line; the text is taken as
// written, spaces too). A template's "{{key}}" becomes the text of the page's language, else the
// English one; a key neither table has stays as written.
class CPageTexts
{
public:
    explicit CPageTexts(std::string documentRoot);

    // Whether the page holds a key to replace.
    static bool isTemplate(const std::string& page);
    // The page in the language (empty or "en": English). The tables are read at each call, so an
    // edit reaches the next page.
    std::string render(const std::string& page, const std::string& language) const;

private:
    std::map<std::string, std::string> table(const std::string& language) const;

    std::string m_root;
};

} // namespace localroom
