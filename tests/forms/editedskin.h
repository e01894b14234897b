#pragma once
// The client skin's layout edited for one test.

#include "gui/base/cskinsmanagers.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// The client skin's layout with one change, loaded for the test's lifetime; the content's own
// layout again afterwards.
class CEditedSkin
{
public:
    // A node renamed, so that the skin lacks it.
    static CEditedSkin withoutNode(const std::string& node)
    {
        return CEditedSkin(
            {{"<" + node + ">", "<" + node + "-gone>"}, {"</" + node + ">", "</" + node + "-gone>"}});
    }
    explicit CEditedSkin(const std::vector<std::pair<std::string, std::string>>& edits)
    {
        QFile original(m_original);
        EXPECT_TRUE(original.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(original.readAll());
        for (const auto& [from, to] : edits)
        {
            EXPECT_TRUE(text.contains(QString::fromStdString(from))) << from;
            text.replace(QString::fromStdString(from), QString::fromStdString(to));
        }
        QFile edited(m_dir.filePath("res.xml"));
        EXPECT_TRUE(edited.open(QIODevice::WriteOnly));
        edited.write(text.toUtf8());
        edited.close();
        Poker::gui::CClientSkinsManager::instance().m_resLoader.loadDocument(
            edited.fileName().toUtf8().constData());
    }
    ~CEditedSkin()
    {
        Poker::gui::CClientSkinsManager::instance().m_resLoader.loadDocument(m_original.toUtf8().constData());
    }

private:
    QString m_original = QString::fromUtf8(KAV_CONTENT_DIR) + "/skins/client/base/res.xml";
    QTemporaryDir m_dir;
};
