#pragma once

// Fixtures of the configuration tests: parsed XML documents, a temporary folder
// and a capture of the log records of one logger.

#include "lum/base/cstringutf8.h"
#include "lum/logging/cloggingmanager.h"
#include "lum/logging/iappender.h"
#include "lum/system/cmutexguard.h"
#include "lum/xml/cxmlelem.h"
#include "lum/xml/cxmlparser.h"

#include <tinyxml.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Poker::test
{

// A document parsed from a text (taken as raw bytes, so that tests can feed
// malformed UTF-8); root() is its root element.
class XmlDocument
{
public:
    explicit XmlDocument(const std::string& text)
    {
        m_document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
        lum::base::xml::CXmlParser::checkDocument(m_document);
    }
    lum::base::xml::CXmlElem root() const { return lum::base::xml::CXmlElem::root(m_document); }

private:
    TiXmlDocument m_document;
};

// A fresh folder under the system's temporary folder, removed with its content.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kav-config-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
        {
            throw std::runtime_error("mkdtemp failed");
        }
        m_path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }

    // Writes the bytes to a file of the folder and returns its path.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        const std::string file = m_path + "/" + name;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    std::string m_path;
};

// Keeps every record the logging manager delivers to it.
class CCaptureAppender : public lum::base::logging::IAppender
{
public:
    CCaptureAppender(const lum::base::CStringUtf8& name, int level,
                     const lum::base::CStringUtf8& baseDirectory)
        : IAppender(name, level, baseDirectory)
    {
    }
    void configure(const lum::base::xml::CXmlElem&) override {}
    void setDefaults() override {}
    void save(lum::base::xml::CXmlWriter&) override {}
    void write(const char* text, size_t length, int) override
    {
        lum::base::system::CMutexGuard guard(m_mutex);
        m_records.emplace_back(text, length);
    }
    std::vector<std::string> records()
    {
        lum::base::system::CMutexGuard guard(m_mutex);
        return m_records;
    }
    void clear()
    {
        lum::base::system::CMutexGuard guard(m_mutex);
        m_records.clear();
    }

private:
    lum::base::system::CRecursiveMutex m_mutex;
    std::vector<std::string> m_records;
};

// The records of one logger from construction on, each as its level tag (trimmed),
// a space and the message: "ERROR Some text".
class LogCapture
{
public:
    explicit LogCapture(const std::string& loggerName) : m_loggerName(loggerName) { appender().clear(); }

    std::vector<std::string> lines() const
    {
        std::vector<std::string> lines;
        const std::string marker = " [" + m_loggerName + "] ";
        for (const std::string& record : appender().records())
        {
            const size_t at = record.find(marker);
            if (at == std::string::npos || record.size() < 8)
            {
                continue;
            }
            std::string tag = record.substr(1, 5);
            tag.erase(tag.find_last_not_of(' ') + 1);
            std::string message = record.substr(at + marker.size());
            if (!message.empty() && message.back() == '\n')
            {
                message.resize(message.size() - 1);
            }
            lines.push_back(tag + " " + message);
        }
        return lines;
    }

private:
    static CCaptureAppender& appender()
    {
        static CCaptureAppender* capture = []
        {
            auto& manager = lum::base::logging::CLoggingManager::instance();
            manager.registerAppenderType("test-capture",
                                         new lum::base::logging::CAppenderFactory<CCaptureAppender>());
            TiXmlDocument document;
            lum::base::xml::CXmlParser::parse(document,
                                              "<logging appenders=\"capture\" level=\"debug\">"
                                              "<appender name=\"capture\" type=\"test-capture\"/></logging>");
            manager.configure(lum::base::xml::CXmlElem::root(document));
            return dynamic_cast<CCaptureAppender*>(manager.findAppender("capture"));
        }();
        return *capture;
    }

    std::string m_loggerName;
};

} // namespace Poker::test
