#pragma once

#include <map>
#include <string>

namespace localroom
{

// The texts of the room's page templates: one table per language in the document root's
// "strings/<language>.txt", a "key=text" a line ('#' starts a comment line; the text is taken as
// written, spaces too). A template's "{{key}}" becomes the text of the page's language, else the
// English one; a key neither table has stays as written. The pages the room builds itself take
// their texts from the same tables by key.
class CPageTexts
{
public:
    // A language's texts over the English ones, read once for the pages the room builds itself.
    class CTable
    {
    public:
        // The key's text, else its English one; null when neither table has it.
        const std::string* find(const std::string& key) const;
        // The key's text, else its English one, else the key.
        std::string operator[](const std::string& key) const;

    private:
        friend class CPageTexts;
        std::map<std::string, std::string> m_own;
        std::map<std::string, std::string> m_english;
    };

    explicit CPageTexts(std::string documentRoot);

    // Whether the page holds a key to replace.
    static bool isTemplate(const std::string& page);
    // The page in the language (empty or "en": English). The tables are read at each call, so an
    // edit reaches the next page.
    std::string render(const std::string& page, const std::string& language) const;
    // The tables of the language (as for render), for texts a page takes by their keys.
    CTable texts(const std::string& language) const;

private:
    std::map<std::string, std::string> table(const std::string& language) const;

    std::string m_root;
};

} // namespace localroom
