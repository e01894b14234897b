#pragma once
// Helpers of the Quick back end tests: a shown Quick form and a log listener.

#include "scl/private/Quick/qtquickcontrol.h"
#include "scl/ui/quick/cquickform.h"

#include <QStringList>

#include <memory>

namespace quicktest
{

// A top-level Quick form of a client size, shown.
inline std::unique_ptr<Poker::scl::CQuickForm> makeQuickForm(int w = 400, int h = 300)
{
    auto form = std::make_unique<Poker::scl::CQuickForm>();
    form->createTopLevelForm(nullptr);
    form->setClientSize(w, h);
    form->showWindow(true);
    return form;
}

// Collects the back end's debug lines while it lives.
class CQuickLogListener
{
public:
    CQuickLogListener()
    {
        Poker::scl::QtQuickControl::setLogSink([this](const QString& line) { lines << line; });
    }
    ~CQuickLogListener() { Poker::scl::QtQuickControl::setLogSink(nullptr); }
    QStringList lines;
};

} // namespace quicktest
