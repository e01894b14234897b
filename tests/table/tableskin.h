#pragma once
// The base table skin of the content folder read as XML: its table elements (poker, Chinese
// poker, rummy), their table sets by seat count and the places of each seat.

#include <QRect>
#include <QString>

#include <tinyxml.h>

#include <map>
#include <string>
#include <vector>

namespace tableskin
{

inline QString contentDir()
{
    return QString::fromUtf8(KAV_CONTENT_DIR);
}

inline QString skinDir()
{
    return contentDir() + "/skins/table/base";
}

constexpr int kSceneW = 800;
constexpr int kSceneH = 600;

// A table element of the skin with the names of its table sets and seat layouts.
struct CKind
{
    const char* element;
    const char* tableSet;
    const char* seat;
    int from;
    int to;
    const char* overlay; // the overlay picture's name before the seat count
};

inline const std::vector<CKind>& kinds()
{
    static const std::vector<CKind> all = {
        {"table", "table", "seat", 2, 10, "seats-"},
        {"table_chinese", "table_chinese", "seat_chinese", 2, 4, "seats-chinese-"},
        {"table_rummy", "table", "seat", 2, 6, "seats-rummy-"},
    };
    return all;
}

// The first child element with the name whose attribute (when given) has the value.
inline const TiXmlElement* child(const TiXmlElement* parent, const char* name,
                                 const char* attribute = nullptr, const std::string& value = std::string())
{
    if (!parent)
        return nullptr;
    for (const TiXmlElement* e = parent->FirstChildElement(name); e; e = e->NextSiblingElement(name))
        if (!attribute || (e->Attribute(attribute) && value == e->Attribute(attribute)))
            return e;
    return nullptr;
}

inline int number(const TiXmlElement* e, const char* attribute, int fallback = 0)
{
    int value = fallback;
    return e && e->QueryIntAttribute(attribute, &value) == TIXML_SUCCESS ? value : fallback;
}

// A position element's rectangle; empty when the element is missing.
inline QRect rectOf(const TiXmlElement* e)
{
    if (!e)
        return QRect();
    return QRect(number(e, "x"), number(e, "y"), number(e, "w"), number(e, "h"));
}

struct CSeat
{
    int id = -1;
    int playerId = -1;
    bool hasDownCardAngle = false;
    std::map<std::string, QRect> places; // every position child by name
    QRect at(const std::string& name) const
    {
        const auto it = places.find(name);
        return it == places.end() ? QRect() : it->second;
    }
};

struct CTableSet
{
    bool found = false;
    int clientSeatId = -1;
    int rapidClientSeatId = -1;
    std::string chairs;
    std::vector<int> ids;
    std::vector<CSeat> seats; // in the order of the ids; a missing layout has id -1
};

inline const TiXmlElement* tableElement(const TiXmlDocument& doc, const CKind& kind)
{
    return child(doc.RootElement(), kind.element);
}

inline const TiXmlElement* description(const TiXmlDocument& doc, const CKind& kind)
{
    return child(tableElement(doc, kind), "tablegraphics");
}

inline CTableSet tableSet(const TiXmlDocument& doc, const CKind& kind, int count)
{
    CTableSet set;
    const TiXmlElement* d = description(doc, kind);
    const TiXmlElement* e = child(child(d, "tables"), kind.tableSet, "seats", std::to_string(count));
    if (!e)
        return set;
    set.found = true;
    set.clientSeatId = number(e, "client-seat-id", -1);
    set.rapidClientSeatId = number(e, "rapid-client-seat-id", -1);
    if (const TiXmlElement* img = child(child(e, "chairs"), "img"))
        set.chairs = img->Attribute("src") ? img->Attribute("src") : "";
    for (const TiXmlElement* s = child(child(e, "seats"), "seat"); s; s = s->NextSiblingElement("seat"))
        set.ids.push_back(number(s, "id", -1));
    for (const int id : set.ids)
    {
        CSeat seat;
        const TiXmlElement* layout = child(child(d, "seats"), kind.seat, "id", std::to_string(id));
        if (layout)
        {
            seat.id = id;
            seat.playerId = number(layout, "playerId", -1);
            for (const TiXmlElement* p = layout->FirstChildElement(); p; p = p->NextSiblingElement())
            {
                if (p->ValueStr() == "down-card-angle")
                    seat.hasDownCardAngle = p->GetText() != nullptr;
                else if (p->Attribute("x"))
                    seat.places[p->ValueStr()] = rectOf(p);
            }
        }
        set.seats.push_back(seat);
    }
    return set;
}

// The "player" elements of a description by id.
inline std::map<int, const TiXmlElement*> players(const TiXmlDocument& doc, const CKind& kind)
{
    std::map<int, const TiXmlElement*> out;
    for (const TiXmlElement* p = child(child(description(doc, kind), "players"), "player"); p;
         p = p->NextSiblingElement("player"))
        out.emplace(number(p, "id", 0), p);
    return out;
}

} // namespace tableskin
