/*
 * Reads a record's style from JSON text into plain fields and answers simple questions about the
 * result. The constructor does all the parsing: empty, unreadable or non-object text leaves the
 * defaults in place, and otherwise each field is taken on its own, so a missing or mistyped entry
 * costs just that field. The free functions look only at the parsed fields.
 */
#include "utils/crecordstyle.h"

#include "config/clocalizedstringbundle.h"

#include "scl/base/sclcolor.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Poker::utils
{

namespace
{

uint32_t colorOf(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        return 0;
    const QByteArray text = value.toString().toUtf8();
    return scl::CColor::fromHexString(lum::base::CStringUtf8(text.constData())).value;
}

bool flagOf(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() && value.toBool();
}

} // namespace

CRecordStyle::CRecordStyle(const lum::base::CStringUtf8& styleText)
{
    if (styleText.empty())
        return;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(styleText.c_str(), static_cast<int>(styleText.size())));
    if (document.isNull() || !document.isObject())
        return;
    const QJsonObject object = document.object();
    // An empty object counts as no style, while an object with nothing but unknown keys is valid
    // with the other fields at their defaults.
    valid = !object.isEmpty();
    if (!valid)
        return;
    backgroundColor = colorOf(object, "background-color");
    textColor = colorOf(object, "text-color");
    bold = flagOf(object, "is-bold");
    italic = flagOf(object, "is-italic");
    const QJsonValue labelValue = object.value(QLatin1String("label"));
    if (labelValue.isString())
    {
        // The room's labels are English words; the skin may name them in the session's language.
        label = lum::base::CStringUtf8(labelValue.toString().toUtf8().constData());
        // The lookup uses lower case: "Turbo" is sought as "common-string.style-label.turbo" and
        // keeps its own spelling when the texts lack that key.
        const lum::base::CStringUtf8 id(
            ("common-string.style-label." + labelValue.toString().toLower()).toUtf8().constData());
        const CLocalizedStringBundle& bundle = CLocalizedStringBundle::instance();
        if (bundle.hasKey(id))
            label = bundle.getText(id);
    }
}

bool isLargeFirstValue(const CRecordStyle& style)
{
    // True only when a bit above the low 24 is set, so the default 0 gives false.
    return style.backgroundColor > 0xFFFFFFu;
}

bool isLargeSecondValue(const CRecordStyle& style)
{
    return style.textColor > 0xFFFFFFu;
}

bool hasListEntries(const CRecordStyle& style)
{
    return !style.label.empty();
}

} // namespace Poker::utils
