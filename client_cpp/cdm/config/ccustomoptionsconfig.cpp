/*
 * Reads the room's options and skin overrides from XML, answers lookups by option name and writes
 * the options back. A load is built in a separate object and swapped in at the end, so a failing
 * read leaves the old state alone. Top-level options are copied into each skin during the load,
 * which lets a skin lookup read one list without falling back option by option. Lookups scan the
 * list from the front, so the first of two equal names wins.
 */
#include "cdm/config/ccustomoptionsconfig.h"

#include "cdm/config/xmlreading.h"

#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"

using lum::base::CStringUtf8;
using lum::base::xml::CXmlElem;
using lum::base::xml::CXmlWriter;

namespace Poker
{

namespace
{
lum::base::logging::CLogger s_customOptionsConfigLogger("Poker.CustomOptionsConfig");
} // namespace

// With skinLevel set the object is one skin's own option list. It takes no nested "skin" elements,
// so the nesting ends at one level.
CCustomOptionsConfig::CCustomOptionsConfig(bool skinLevel) : m_skinLevel(skinLevel)
{
    m_skins.max_load_factor(1.0f);
}

CStringUtf8 CCustomOptionsConfig::normalSkinName(const CStringUtf8& name)
{
    return name.trimmed().toLower();
}

void CCustomOptionsConfig::configure(const CXmlElem& element)
{
    if (element.isNull())
    {
        throw lum::base::xml::EXmlNullNode();
    }
    // The fresh object gets the same level, and m_skinLevel is not part of the swap below.
    CCustomOptionsConfig fresh(m_skinLevel);
    for (const CXmlElem& child : config::childElements(element))
    {
        const CStringUtf8 childName = child.name();
        if (childName == "option")
        {
            Option option;
            for (auto& attribute : config::attributes(child))
            {
                // Only the exact text "true" sets the flag; "TRUE" or "1" leaves it false.
                if (attribute.first == "name")
                {
                    option.name = attribute.second;
                }
                else if (attribute.first == "value")
                {
                    option.value = attribute.second;
                }
                else if (attribute.first == "use-in-client")
                {
                    option.useInClient = attribute.second == "true";
                }
                else if (!attribute.first.empty() && !attribute.second.empty())
                {
                    option.attributes.push_back(std::move(attribute));
                }
            }
            // Options without a name or a value are dropped silently. Because of this an empty
            // answer from getValue means that the option is absent.
            if (!option.name.empty() && !option.value.empty())
            {
                fresh.m_options.push_back(std::move(option));
            }
        }
        else if (childName == "skin" && !m_skinLevel)
        {
            const lum::base::xml::CXmlAttribute nameAttribute = child.findAttribute("name");
            const CStringUtf8 skinName =
                nameAttribute.isNull() ? CStringUtf8() : normalSkinName(nameAttribute.value());
            // The first skin of a name wins: " Dark " followed by "dark" gives one skin "dark",
            // and the second element is not even parsed.
            if (skinName.empty() || fresh.m_skins.count(skinName) != 0)
            {
                continue;
            }
            auto skin = std::make_shared<CCustomOptionsConfig>(true);
            skin->configure(child);
            fresh.m_skins.emplace(skinName, std::move(skin));
        }
        else
        {
            LUM_LOG_WARN(s_customOptionsConfigLogger,
                         "CCustomOptionsConfig::configure.Unknown node:" + childName);
        }
    }
    // Merging waits until all children are read, so options may stand before or after the skins in
    // the XML. With top-level a=1, b=2 and a skin holding a=5, the skin ends with a=5, b=2. Of two
    // top-level options with one name, only the first reaches a skin.
    if (!m_skinLevel)
    {
        for (const Option& option : fresh.m_options)
        {
            for (auto& skin : fresh.m_skins)
            {
                if (skin.second->findOption(option.name) == nullptr)
                {
                    skin.second->m_options.push_back(option);
                }
            }
        }
    }
    m_options.swap(fresh.m_options);
    m_skins.swap(fresh.m_skins);
}

void CCustomOptionsConfig::setDefaults()
{
    // The copies merged into the skins are untouched, so a lookup for a known skin still finds
    // them.
    m_options.clear();
}

void CCustomOptionsConfig::writeOption(CXmlWriter& writer, const Option& option, bool withUseInClient)
{
    writer.writeStartElement("option");
    writer.writeAttribute("name", option.name);
    writer.writeAttribute("value", option.value);
    for (const auto& attribute : option.attributes)
    {
        writer.writeAttribute(attribute.first, attribute.second);
    }
    if (withUseInClient)
    {
        writer.writeAttribute("use-in-client", option.useInClient ? "true" : "false");
    }
    writer.writeEndElement();
}

void CCustomOptionsConfig::save(CXmlWriter& writer)
{
    for (const Option& option : m_options)
    {
        writeOption(writer, option, true);
    }
}

// The merged list decides: a skin's own option also brings its own use-in-client flag, so it can
// hide a top-level option from clients of that skin.
void CCustomOptionsConfig::saveForClient(CXmlWriter& writer, const CStringUtf8& skin) const
{
    writer.writeStartElement("custom-options");
    for (const Option& option : optionsForSkin(skin))
    {
        if (option.useInClient)
        {
            writeOption(writer, option, false);
        }
    }
    writer.writeEndElement();
}

// The pointer leads into m_options and holds only until that list changes.
const CCustomOptionsConfig::Option* CCustomOptionsConfig::findOption(const CStringUtf8& name) const
{
    for (const Option& option : m_options)
    {
        if (option.name == name)
        {
            return &option;
        }
    }
    return nullptr;
}

const std::vector<CCustomOptionsConfig::Option>&
CCustomOptionsConfig::optionsForSkin(const CStringUtf8& skin) const
{
    const CStringUtf8 normal = normalSkinName(skin);
    // An empty name or "default" means the top level, and so does a skin that was not configured.
    if (normal.empty() || normal == "default")
    {
        return m_options;
    }
    auto it = m_skins.find(normal);
    return it != m_skins.end() ? it->second->m_options : m_options;
}

CStringUtf8 CCustomOptionsConfig::getValue(const CStringUtf8& name) const
{
    const Option* option = findOption(name);
    return option != nullptr ? option->value : CStringUtf8();
}

CStringUtf8 CCustomOptionsConfig::getValueForSkin(const CStringUtf8& name, const CStringUtf8& skin) const
{
    for (const Option& option : optionsForSkin(skin))
    {
        if (option.name == name)
        {
            return option.value;
        }
    }
    return CStringUtf8();
}

CStringUtf8 CCustomOptionsConfig::getAttribute(const CStringUtf8& name,
                                               const CStringUtf8& attributeName) const
{
    const Option* option = findOption(name);
    if (option == nullptr)
    {
        return CStringUtf8();
    }
    for (const auto& attribute : option->attributes)
    {
        if (attribute.first == attributeName)
        {
            return attribute.second;
        }
    }
    return CStringUtf8();
}

int32_t CCustomOptionsConfig::getIntValue(const CStringUtf8& name, int32_t defaultValue) const
{
    const CStringUtf8 value = getValue(name);
    return value.empty() ? defaultValue : value.toInt32(10);
}

int32_t CCustomOptionsConfig::getIntAttribute(const CStringUtf8& name, const CStringUtf8& attributeName,
                                              int32_t defaultValue) const
{
    // The default covers a missing option as well as a missing attribute, since configure stores
    // no empty attribute values.
    const CStringUtf8 value = getAttribute(name, attributeName);
    return value.empty() ? defaultValue : value.toInt32(10);
}

void CCustomOptionsConfig::skinNames(std::set<CStringUtf8>& names) const
{
    for (const auto& skin : m_skins)
    {
        // Names are added to what the caller's set already holds.
        names.insert(skin.first);
    }
}

} // namespace Poker
