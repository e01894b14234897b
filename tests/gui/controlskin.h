#pragma once

// A test skin for the control loaders: a folder with "res.xml", strips of numbered bands,
// a parent form and listeners for every control kind.
#include "../support/skintree.h"

#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cresloader.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/istatic.h"
#include "scl/ui/itrackbar.h"
#include "scl/ui/widgets/cgrid.h"
#include "scl/ui/widgets/clistbox.h"
#include "scl/ui/widgets/cwidgetform.h"

#include <QPainter>

#include <functional>
#include <memory>

namespace guitest
{

// An image of w x h on a transparent ground, drawn by `draw` with antialiasing.
inline QImage paintImage(int w, int h, const std::function<void(QPainter&)>& draw)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return image;
}

// Saves the image as "skin/<name>" of the tree.
inline void saveSkinImage(const CSkinTree& tree, const char* name, const QImage& image)
{
    tree.write(QString("skin/") + name, QByteArray());
    ASSERT_TRUE(image.save(tree.path(QString("skin/") + name), "PNG"));
}

class CControlEvents : public Poker::scl::IButtonEvents,
                       public Poker::scl::ICheckBoxEvents,
                       public Poker::scl::ITrackBarEvents,
                       public Poker::scl::IComboBoxEvents,
                       public Poker::scl::IEditEvents,
                       public Poker::scl::IRichEditEvents,
                       public Poker::scl::IHyperLinkEvents,
                       public Poker::scl::IListBoxEvents,
                       public Poker::scl::IGridEvents
{
public:
    void buttonClicked(Poker::scl::IButton*) override {}
    void checkBoxStateChanged(Poker::scl::ICheckBox*) override {}
    void trackBarValueChanged(Poker::scl::ITrackBar*, int) override {}
    void comboBoxSelectionChanged(Poker::scl::IComboBox*, int) override {}
    int gridRowCount(Poker::scl::CGrid*) override { return 3; }
    lum::base::CStringUtf8 gridRowColData(Poker::scl::CGrid*, int row,
                                          const lum::base::CStringUtf8& id) override
    {
        return id + " " + lum::base::CStringUtf8(std::to_string(row + 1));
    }
};

// Writes a skin folder and loads its "res.xml" into a loader; owns a parent form.
class CControlSkin
{
public:
    CControlSkin() { Poker::gui::CResFSDataProvider::clearCaches(); }
    ~CControlSkin()
    {
        if (m_form)
            m_form->destroyWindow();
        Poker::gui::CResFSDataProvider::clearCaches();
    }

    Poker::gui::CResLoader& load(const char* xml)
    {
        m_tree.write("skin/res.xml", xml);
        m_provider.setRootPath(utf8(m_tree.path("skin/")));
        m_loader = std::make_unique<Poker::gui::CResLoader>(&m_provider, nullptr);
        m_loader->loadDocument(utf8(m_tree.path("skin/res.xml")));
        return *m_loader;
    }
    // A strip of `rows` bands of w x h each; band i is filled with bandColour(i) and
    // carries its number.
    void strip(const char* name, int w, int h, int rows) const
    {
        QImage image(w, h * rows, QImage::Format_ARGB32);
        QPainter painter(&image);
        for (int i = 0; i < rows; ++i)
        {
            painter.fillRect(0, i * h, w, h, bandColour(i));
            painter.setPen(Qt::white);
            painter.drawText(QRect(0, i * h, w, h), Qt::AlignCenter, QString::number(i));
        }
        painter.end();
        m_tree.write(QString("skin/") + name, QByteArray());
        ASSERT_TRUE(image.save(m_tree.path(QString("skin/") + name), "PNG"));
    }
    static QColor bandColour(int i)
    {
        static const QColor colours[] = {QColor(40, 90, 160), QColor(30, 130, 70), QColor(170, 110, 30),
                                         QColor(120, 120, 120), QColor(150, 40, 60)};
        return colours[i % 5];
    }
    Poker::scl::CWidgetForm& form()
    {
        if (!m_form)
        {
            m_form = std::make_unique<Poker::scl::CWidgetForm>();
            m_form->createTopLevelForm(nullptr);
        }
        return *m_form;
    }

    CSkinTree m_tree;
    Poker::gui::CResFSDataProvider m_provider;
    std::unique_ptr<Poker::gui::CResLoader> m_loader;
    std::unique_ptr<Poker::scl::CWidgetForm> m_form;
    CControlEvents m_events;
};

} // namespace guitest
