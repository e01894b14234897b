#pragma once

#include "config/clocalizedstringbundle.h"
#include "lum/base/cstringutf8.h"

#include <QDateTime>
#include <QString>

#include <exception>

namespace Poker::scl
{
class IWindow;
}

namespace Poker::gui
{

class CSkinsManagerBase;

// The texts of an object's skin: looked up in the skin's bundle (language-tagged id, then
// plain), then in the process-wide bundle, else the id itself. Also shows the servers' UTC
// ISO date-times in local time in the locale's formats, shaped by format hints.
class CSkinLS
{
public:
    // The bundle of the object's skin.
    virtual CLocalizedStringBundle& stringBundle() const = 0;

    lum::base::CStringUtf8 getText(const lum::base::CStringUtf8& id) const;
    lum::base::CStringUtf8 getString(const lum::base::CStringUtf8& id) const { return getText(id); }
    // getText as in the language of that suffix, whatever the current one.
    lum::base::CStringUtf8 getTextIn(const lum::base::CStringUtf8& id,
                                     const lum::base::CStringUtf8& suffix) const;
    bool hasText(const lum::base::CStringUtf8& id) const;
    // What a box shows for a failure: the skin's text when the failure's message is a text id,
    // else the skin's general load-failure text. The message itself goes to the log only (it may
    // name skin nodes and file paths).
    lum::base::CStringUtf8 errorText(const std::exception& e) const;

    // Unparsable texts come back unchanged.
    lum::base::CStringUtf8 formatTime(const lum::base::CStringUtf8& serverTime,
                                      const lum::base::CStringUtf8& timeHint) const;
    lum::base::CStringUtf8 formatDate(const lum::base::CStringUtf8& serverTime,
                                      const lum::base::CStringUtf8& dateHint) const;
    lum::base::CStringUtf8 formatDateTime(const lum::base::CStringUtf8& serverTime,
                                          const lum::base::CStringUtf8& dateHint,
                                          const lum::base::CStringUtf8& timeHint) const;
    // Empty for an empty text or "0000-00-00 00:00:00".
    lum::base::CStringUtf8 formatDateTimeSpecial(const lum::base::CStringUtf8& serverTime) const;
    lum::base::CStringUtf8 formatTimeSpecial(const lum::base::CStringUtf8& serverTime) const;

    // Each column's title becomes the text of prefix + column id. Any grid with
    // columnIds() and setColumnTitle(id, title).
    template <typename TGrid>
    void setGridColumnTitles(TGrid& grid, const lum::base::CStringUtf8& prefix) const
    {
        for (const lum::base::CStringUtf8& id : grid.columnIds())
            grid.setColumnTitle(id, getText(prefix + id));
    }
    // These set a text only when the id exists. The window must be of the named kind.
    void setStaticText(scl::IWindow* window, const lum::base::CStringUtf8& id) const;
    void setChildText(scl::IWindow* form, int ctrlId, const lum::base::CStringUtf8& id) const;
    void setFormText(scl::IWindow* form, const lum::base::CStringUtf8& id) const;

    // The locale's short time format for a hint without seconds, else its long one; a
    // time-zone letter "t" never stays in it.
    static QString timeFormatFor(const QString& hint);
    // The locale's date format shaped after the hint: weekday, year and month width.
    static QString adaptDateFormat(const QString& hint);
    static QString dateTimeFormat(const QString& dateHint, const QString& timeHint);
    // The first "MMMM" replaced by the skin's quoted month name when the skin has one that
    // shares a character with the locale's name.
    QString localizeMonthNames(const QString& format, const QDateTime& local) const;

protected:
    ~CSkinLS() = default;
    // The locale's AM/PM text for the value; empty for a locale without one.
    virtual QString amPmText(const QDateTime& local) const;
};

// CSkinLS over a skins manager's bundle, for code that is not a dialog.
class CSkinLSImpl : public CSkinLS
{
public:
    explicit CSkinLSImpl(CSkinsManagerBase* manager) : m_manager(manager) {}
    CLocalizedStringBundle& stringBundle() const override;

private:
    CSkinsManagerBase* m_manager;
};

} // namespace Poker::gui
