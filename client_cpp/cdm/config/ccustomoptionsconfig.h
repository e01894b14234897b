#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/config/iconfigurable.h"

#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Poker
{

// The room's custom options: named values with optional extra attributes, read
// from the "custom-options" element, with per-skin overrides. Skin names are kept
// and looked up in one normal form: trimmed of white space and lowered (A to Z).
// No lock of its own: the mini configuration guards it.
class CCustomOptionsConfig : public lum::base::config::IConfigurable
{
public:
    struct Option
    {
        lum::base::CStringUtf8 name;
        lum::base::CStringUtf8 value;
        bool useInClient = false;
        std::vector<std::pair<lum::base::CStringUtf8, lum::base::CStringUtf8>> attributes;

        bool operator==(const Option& other) const
        {
            return name == other.name && value == other.value && useInClient == other.useInClient &&
                   attributes == other.attributes;
        }
    };

    explicit CCustomOptionsConfig(bool skinLevel = false);

    // Replaces the whole configuration; on an exception nothing changes.
    void configure(const lum::base::xml::CXmlElem& element) override;
    // Empties the options of this level; the skins stay.
    void setDefaults() override;
    // One "option" element per option of this level, each with "use-in-client".
    void save(lum::base::xml::CXmlWriter& writer) override;
    // A "custom-options" element with the options of the skin's level that go to clients.
    void saveForClient(lum::base::xml::CXmlWriter& writer, const lum::base::CStringUtf8& skin) const;

    // The first top-level option of the name; empty when there is none.
    lum::base::CStringUtf8 getValue(const lum::base::CStringUtf8& name) const;
    lum::base::CStringUtf8 getValueForSkin(const lum::base::CStringUtf8& name,
                                           const lum::base::CStringUtf8& skin) const;
    // An extra attribute of the first top-level option of the name; empty when absent.
    lum::base::CStringUtf8 getAttribute(const lum::base::CStringUtf8& name,
                                        const lum::base::CStringUtf8& attributeName) const;
    // The value as a decimal int32, the default when it is empty; EConversionException otherwise.
    int32_t getIntValue(const lum::base::CStringUtf8& name, int32_t defaultValue) const;
    int32_t getIntAttribute(const lum::base::CStringUtf8& name, const lum::base::CStringUtf8& attributeName,
                            int32_t defaultValue) const;
    // Inserts the (normal-form) name of every skin.
    void skinNames(std::set<lum::base::CStringUtf8>& names) const;

    bool isSkinLevel() const { return m_skinLevel; }
    const std::vector<Option>& options() const { return m_options; }

    // The form in which skin names are stored and looked up.
    static lum::base::CStringUtf8 normalSkinName(const lum::base::CStringUtf8& name);

private:
    const Option* findOption(const lum::base::CStringUtf8& name) const;
    const std::vector<Option>& optionsForSkin(const lum::base::CStringUtf8& skin) const;
    static void writeOption(lum::base::xml::CXmlWriter& writer, const Option& option, bool withUseInClient);

    bool m_skinLevel;
    std::vector<Option> m_options;
    std::unordered_map<lum::base::CStringUtf8, std::shared_ptr<CCustomOptionsConfig>> m_skins;
};

} // namespace Poker
