#pragma once
// Widget banners over recording web views: every view a banner makes records the pages, HTML
// and scripts it is given (and answers scripts with `answer`; a probe "typeof <name>" is kept apart
// in `probes` and answered "function" while `definesFunctions` holds, and a call guarded by such a
// probe runs only then); installed while it lives.

#include "scl/ui/widgets/cbanneruidelegate.h"
#include "scl/ui/widgets/ibannerwebview.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <vector>

namespace kavtest
{

class CRecordingBannerView : public Poker::scl::IBannerWebView
{
public:
    explicit CRecordingBannerView(QWidget* parent) : m_widget(new QWidget(parent)) {}
    ~CRecordingBannerView() override { delete m_widget; }

    QWidget* widget() override { return m_widget; }
    void setDelegate(Poker::scl::CBannerUiDelegate* d) override { delegate = d; }
    void setDrawsBackground(bool) override {}
    void setHtml(const QString& html, const QUrl& baseUrl) override
    {
        htmls.push_back(html);
        page = baseUrl;
    }
    void load(const QUrl& url) override
    {
        loads.push_back(url.toString());
        page = url;
    }
    lum::base::CStringUtf8 evaluateJavaScript(const QString& script) override
    {
        if (script.startsWith(QStringLiteral("typeof ")))
        {
            probes.push_back(script);
            return definesFunctions ? "function" : "undefined";
        }
        // A call guarded in the same evaluation: "if (typeof <name> === 'function') { <call> }".
        const QString guard = QStringLiteral("if (typeof ");
        const QString test = QStringLiteral(" === 'function') { ");
        if (script.startsWith(guard) && script.endsWith(QStringLiteral(" }")) && script.contains(test))
        {
            const int nameEnd = script.indexOf(test);
            probes.push_back("typeof " + script.mid(guard.size(), nameEnd - guard.size()));
            if (!definesFunctions)
                return lum::base::CStringUtf8();
            const int bodyStart = nameEnd + test.size();
            scripts.push_back(script.mid(bodyStart, script.size() - 2 - bodyStart));
            return answer;
        }
        scripts.push_back(script);
        return answer;
    }
    void runJavaScript(const QString& script) override { scripts.push_back(script); }
    QUrl url() const override { return page; }
    QString title() const override { return QString(); }

    Poker::scl::CBannerUiDelegate* delegate = nullptr;
    std::vector<QString> loads;
    std::vector<QString> htmls;
    std::vector<QString> scripts;
    std::vector<QString> probes;
    QUrl page;
    lum::base::CStringUtf8 answer = "ok";
    bool definesFunctions = true;

private:
    QWidget* m_widget;
};

// Installs the recording views as the widget banners' web views while it lives; `views` lists
// every view made (they belong to their banners).
class CRecordingBannerViews
{
public:
    CRecordingBannerViews()
    {
        Poker::scl::setBannerWebViewFactory(
            [this](QWidget* parent) -> Poker::scl::IBannerWebView*
            {
                auto* view = new CRecordingBannerView(parent);
                views.push_back(view);
                return view;
            });
    }
    ~CRecordingBannerViews() { Poker::scl::setBannerWebViewFactory(nullptr); }
    CRecordingBannerViews(const CRecordingBannerViews&) = delete;
    CRecordingBannerViews& operator=(const CRecordingBannerViews&) = delete;

    CRecordingBannerView* last() const { return views.empty() ? nullptr : views.back(); }

    std::vector<CRecordingBannerView*> views;
};

} // namespace kavtest
