#pragma once
// A skin's layout edited for one test.

#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using SkinEdits = std::vector<std::pair<std::string, std::string>>;

// A layout (res.xml) with textual edits, loaded into the loader for the object's lifetime; the
// content's own layout again afterwards.
class CEditedLayout
{
public:
    CEditedLayout(Poker::gui::CResLoader& loader, const QString& original, const SkinEdits& edits)
        : m_loader(loader), m_original(original)
    {
        QFile file(m_original);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        for (const auto& [from, to] : edits)
        {
            EXPECT_TRUE(text.contains(QString::fromStdString(from))) << from;
            text.replace(QString::fromStdString(from), QString::fromStdString(to));
        }
        QFile edited(m_dir.filePath("res.xml"));
        EXPECT_TRUE(edited.open(QIODevice::WriteOnly));
        edited.write(text.toUtf8());
        edited.close();
        m_loader.loadDocument(edited.fileName().toUtf8().constData());
    }
    ~CEditedLayout() { m_loader.loadDocument(m_original.toUtf8().constData()); }
    CEditedLayout(const CEditedLayout&) = delete;
    CEditedLayout& operator=(const CEditedLayout&) = delete;

    // The node renamed away (its start and end tag), so that the skin lacks it.
    static SkinEdits without(const std::string& node)
    {
        return {{"<" + node + ">", "<" + node + "-gone>"}, {"</" + node + ">", "</" + node + "-gone>"}};
    }

private:
    Poker::gui::CResLoader& m_loader;
    QString m_original;
    QTemporaryDir m_dir;
};

// The client skin's layout with one change.
class CEditedSkin : public CEditedLayout
{
public:
    static CEditedSkin withoutNode(const std::string& node) { return CEditedSkin(without(node)); }
    explicit CEditedSkin(const SkinEdits& edits)
        : CEditedLayout(Poker::gui::CClientSkinsManager::instance().m_resLoader,
                        QString::fromUtf8(KAV_CONTENT_DIR) + "/skins/client/base/res.xml", edits)
    {
    }
};

// The table skin's layout with the edits.
class CEditedTableSkin : public CEditedLayout
{
public:
    explicit CEditedTableSkin(const SkinEdits& edits)
        : CEditedLayout(Poker::gui::CClientTableSkinsManager::instance().getManager(0)->m_resLoader,
                        QString::fromUtf8(KAV_CONTENT_DIR) + "/skins/table/base/res.xml", edits)
    {
    }
};
