#pragma once

#include <QObject>

namespace Poker::cc
{

// What the application manager does when the system locale changes.
class ILocaleTarget
{
public:
    virtual ~ILocaleTarget() = default;
    virtual void getLocale() = 0;
    virtual void setLocale() = 0;
};

// Watches the application for QEvent::LocaleChange and has the target read and apply the locale.
class CLocaleObserver : public QObject
{
    Q_OBJECT

public:
    explicit CLocaleObserver(ILocaleTarget* target, QObject* watched = nullptr);
    ~CLocaleObserver() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ILocaleTarget* m_target;
    QObject* m_watched;
};

} // namespace Poker::cc
