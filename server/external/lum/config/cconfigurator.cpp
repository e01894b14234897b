#include "lum/config/cconfigurator.h"

#include "lum/config/configlogger.h"
#include "lum/config/econfigexception.h"
#include "lum/logging/clogger.h"
#include "lum/system/cfile.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace lum::base::config
{

using lum::base::CStringUtf8;
using lum::base::logging::CLogger;
using lum::base::xml::CXmlElem;
using lum::base::xml::CXmlWriter;

namespace
{
// A node of the tree built for one save.
struct SaveNode
{
    CStringUtf8 name;
    IConfigurable* configurable = nullptr;
    CStringUtf8 itemName;
    std::vector<std::unique_ptr<SaveNode>> children;
};

void insertPath(SaveNode& root, const CConfigItem& item)
{
    const char* p = item.path.c_str();
    if (*p != '/')
        throw EConfigException("Item path should start from '/'");
    SaveNode* node = &root;
    while (*p == '/')
    {
        ++p;
        const char* next = std::strchr(p, '/');
        const char* end = next != nullptr ? next : p + std::strlen(p);
        const CStringUtf8 component(p, end);
        if (std::strchr(component.c_str(), '[') != nullptr)
            throw EConfigException("Advanced paths (with []) not supported by save config");
        SaveNode* child = nullptr;
        for (auto& existing : node->children)
        {
            if (existing->name == component)
            {
                child = existing.get();
                break;
            }
        }
        if (child == nullptr)
        {
            node->children.push_back(std::make_unique<SaveNode>());
            child = node->children.back().get();
            child->name = component;
        }
        node = child;
        p = end;
    }
    if (node->configurable != nullptr)
        throw EConfigException("The duplicvated config paths detected");
    node->configurable = item.configurable;
    node->itemName = item.name;
}

void checkTree(const SaveNode& node)
{
    if (node.configurable != nullptr && !node.children.empty())
        throw EConfigException("Nested root objects not supported, create separate brach for each object");
    for (const auto& child : node.children)
        checkTree(*child);
}

void writeTree(const SaveNode& node, CXmlWriter& writer)
{
    if (node.configurable != nullptr)
    {
        writer.writeEmptyLine();
        if (!node.itemName.empty())
        {
            CStringUtf8 comment("[ ");
            comment += node.itemName;
            comment += " ]";
            writer.writeComment(comment);
        }
        writer.writeStartElement(node.name);
        node.configurable->save(writer);
        writer.writeEndElement();
        return;
    }
    writer.writeStartElement(node.name);
    for (const auto& child : node.children)
        writeTree(*child, writer);
    writer.writeEndElement();
}
} // namespace

CConfigurator& CConfigurator::instance()
{
    static CConfigurator configurator;
    return configurator;
}

void CConfigurator::addItem(const CStringUtf8& name, const CStringUtf8& path, IConfigurable* configurable,
                            bool reconfigurable, bool required)
{
    m_items.push_back(CConfigItem{name, path, configurable, reconfigurable, required});
}

void CConfigurator::removeItem(IConfigurable* configurable)
{
    auto found =
        std::find_if(m_items.begin(), m_items.end(),
                     [configurable](const CConfigItem& item) { return item.configurable == configurable; });
    if (found != m_items.end())
        m_items.erase(found);
}

void CConfigurator::configureItem(const CXmlElem& root, const CConfigItem& item)
{
    CLogger& logger = configLogger();
    try
    {
        if (item.required || root.hasChildByPath(item.path))
        {
            if (logger.isEnabled(lum::base::logging::LevelInfo))
            {
                CStringUtf8 text("Configuring item '");
                text += item.name;
                text += "' from ";
                text += item.path;
                logger.log(lum::base::logging::LevelInfo, text);
            }
            const CXmlElem element = root.childByPath(item.path);
            item.configurable->configure(element);
            if (logger.isEnabled(lum::base::logging::LevelInfo))
            {
                CStringUtf8 text("Configured item '");
                text += item.name;
                text += "'";
                logger.log(lum::base::logging::LevelInfo, text);
            }
        }
        else if (logger.isEnabled(lum::base::logging::LevelWarn))
        {
            CStringUtf8 text("Configuring item '");
            text += item.name;
            text += "' from ";
            text += item.path;
            text += " not found, use defaults";
            logger.log(lum::base::logging::LevelWarn, text);
        }
    }
    catch (const std::exception& e)
    {
        if (logger.isEnabled(lum::base::logging::LevelError))
        {
            CStringUtf8 text("Can't configure item '");
            text += item.name;
            text += "' from ";
            text += item.path;
            text += " [";
            text += e.what();
            text += "]";
            logger.log(lum::base::logging::LevelError, text);
        }
        throw;
    }
}

void CConfigurator::configure(const CXmlElem& root)
{
    CLogger& logger = configLogger();
    LUM_LOG_INFO(logger, "Configuring started");
    for (const CConfigItem& item : m_items)
        configureItem(root, item);
    LUM_LOG_INFO(logger, "Configuring finished");
}

void CConfigurator::reconfigure(const CXmlElem& root)
{
    CLogger& logger = configLogger();
    LUM_LOG_INFO(logger, "Reconfiguring started");
    for (const CConfigItem& item : m_items)
    {
        if (item.reconfigurable)
            configureItem(root, item);
    }
    LUM_LOG_INFO(logger, "Reconfiguring finished");
}

void CConfigurator::save(CXmlWriter& writer)
{
    SaveNode root;
    root.name = "config";
    for (const CConfigItem& item : m_items)
        insertPath(root, item);
    // Checked before anything is written, so a refused tree leaves the writer untouched.
    checkTree(root);
    writer.writeDeclaration();
    writeTree(root, writer);
}

void CConfigurator::saveToFile(const CStringUtf8& path)
{
    CXmlWriter writer;
    writer.setFormat(true, ' ', 2);
    save(writer);
    lum::base::system::CFile file(path, lum::base::system::CFile::OpenWrite |
                                            lum::base::system::CFile::OpenCreate |
                                            lum::base::system::CFile::OpenTruncate);
    const CStringUtf8& text = writer.text();
    file.write(text.c_str(), text.size());
}

CStringUtf8 loadFileToString(const CStringUtf8& path)
{
    CLogger& logger = configLogger();
    if (logger.isEnabled(lum::base::logging::LevelInfo))
    {
        CStringUtf8 text("Loading file to string ");
        text += path;
        logger.log(lum::base::logging::LevelInfo, text);
    }
    lum::base::system::CFile file(path, lum::base::system::CFile::OpenRead);
    file.seek(0, 2);
    const int64_t size = file.tell();
    file.seek(0, 0);
    std::vector<char> buffer(static_cast<size_t>(size) + 1, '\0');
    const uint64_t got = file.read(buffer.data(), static_cast<uint64_t>(size));
    return CStringUtf8(buffer.data(), buffer.data() + got);
}

} // namespace lum::base::config
