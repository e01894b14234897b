/*
 * Reads the info balloon places and the time bars of a player template from the skin description.
 * Elements are looked up under the template's own path first and under its base template second.
 * For time bars, new bar objects are first put on the seats that use the template; then the
 * pictures, fonts and places are loaded into the template's two looks and copied to those bars.
 * Places in the description are relative to the info picture, so each seat's anchor is added.
 */
#include "table/playertemplatereaders.h"

#include "gui/base/cresloader.h"
#include "table/ctablegraphicsdatabase.h"
#include "table/ctimebar.h"

#include "config/valueconverters.h"
#include "lum/xml/cxmlelem.h"

#include <functional>
#include <memory>
#include <vector>

namespace Poker::gui
{

using lum::base::CStringUtf8;
using lum::base::xml::CXmlElem;

namespace
{

// Id 0 stands for the path without a filter; id 3 appends "[id=3]".
CStringUtf8 withId(const CStringUtf8& path, int id)
{
    return id == 0 ? path : path + "[id=" + CStringUtf8::fromInt32(id) + "]";
}

// The path of the element under the own path, else under the base path; empty when neither
// has it.
CStringUtf8 templateElement(const CDescriptionContext& context, const CStringUtf8& ownPath, bool hasBase,
                            const CStringUtf8& basePath, const CStringUtf8& name)
{
    // The choice is made per element, so a template can replace a single element and take the
    // others from its base. The variant name is worked out anew for the base path, as it depends
    // on the path.
    const CStringUtf8 own = ownPath + "/" + gameVariantName(context, ownPath, name);
    if (context.loader.hasNode(own))
        return own;
    if (!hasBase)
        return CStringUtf8();
    const CStringUtf8 base = basePath + "/" + gameVariantName(context, basePath, name);
    return context.loader.hasNode(base) ? base : CStringUtf8();
}

// The position child "pos" of the element at path; false when missing.
bool childPosition(const CDescriptionContext& context, const CStringUtf8& path, scl::CPosition& out)
{
    const CXmlElem pos = context.loader.getNode(path).findChild("pos");
    return !pos.isNull() && context.loader.getPositionFromNode(pos, out, "pos");
}

// Only the corner moves; width and height stay. The rectangle is a copy, so one template place
// serves several seats.
scl::CPosition movedBy(scl::CPosition rect, const scl::CPosition& anchor)
{
    rect.x += anchor.x;
    rect.y += anchor.y;
    return rect;
}

// The seats of the template with the info anchor and the two bars of one side.
struct CSeatBars
{
    scl::CPosition anchor;
    CTimeBar* normal;
    CTimeBar* disconnected;
    // The seat's own place of the seconds, when it has one.
    const scl::CPosition* secondsPos;
};

// Picks the seats whose player id is the template's, with their own or ordinary look. The bars
// must already exist, because loadSideBars uses the pointers without a null check.
std::vector<CSeatBars> seatBars(CTableGraphicsDataBase& data, int templateId, bool own)
{
    std::vector<CSeatBars> out;
    for (CSeatGraphicsData& seat : data.m_seats)
    {
        if (seat.m_playerId != templateId)
            continue;
        CSeatLook& look = own ? seat.m_ownLook : seat.m_look;
        out.push_back({look.m_infoImgPos, look.m_playerTimeBar.get(), look.m_disconnectedTimeBar.get(),
                       look.m_hasTurnSecondsPos ? &look.m_turnSecondsPos : nullptr});
    }
    return out;
}

// The three picture elements of one side: background, disconnected bar, bar.
void loadSideBars(const CDescriptionContext& context, CTableGraphicsDataBase& data,
                  const CPlayerTemplate& tmpl, CSeatElementSet& set, bool own, int kind,
                  const std::function<CStringUtf8(const char*)>& find)
{
    const CResLoader& loader = context.loader;
    const std::vector<CSeatBars> seats = seatBars(data, tmpl.m_id, own);
    const CStringUtf8 bg = find(own ? "own_loadbar_bg" : "loadbar_bg");
    if (!bg.empty())
    {
        loader.loadImage(bg, set.m_loadBarBgImage, "img", CStringUtf8());
        scl::CPosition rect;
        // The picture is kept in the set in either case, but without a "pos" child no bar receives
        // it.
        if (childPosition(context, bg, rect))
            for (const CSeatBars& seat : seats)
                for (CTimeBar* bar : {seat.normal, seat.disconnected})
                {
                    bar->m_background = set.m_loadBarBgImage;
                    bar->m_backgroundPos = movedBy(rect, seat.anchor);
                }
    }
    // Loaded before the normal bar, whose block hands both matrices to the seats. Here the picture
    // attributes are on the element itself, not on an "img" child.
    const CStringUtf8 disconnected = find(own ? "own_loadbar_disconnected" : "loadbar_disconnected");
    if (!disconnected.empty())
        loadTimeBarMatrix(context, kind, set.m_loadBarDisconnectedImages, disconnected, CStringUtf8());
    const CStringUtf8 bar = find(own ? "own_loadbar" : "loadbar");
    if (!bar.empty())
    {
        loadTimeBarMatrix(context, kind, set.m_loadBarImages, bar, "img");
        scl::CPosition rect;
        if (childPosition(context, bar, rect))
            for (const CSeatBars& seat : seats)
            {
                seat.normal->m_barImages = set.m_loadBarImages;
                seat.normal->m_barPos = movedBy(rect, seat.anchor);
                // The disconnected bar has no place of its own and takes the normal bar's; if that
                // element or its "pos" is missing, neither bar gets pictures here.
                seat.disconnected->m_barImages = set.m_loadBarDisconnectedImages;
                seat.disconnected->m_barPos = movedBy(rect, seat.anchor);
            }
    }
    const CStringUtf8 time = find(own ? "own_loadbar_time" : "loadbar_time");
    if (time.empty())
        return;
    scl::CPosition rect;
    const CXmlElem element = loader.getNode(time);
    // Without both a place and a font the bars keep m_showTime false, and drawing then yields an
    // empty text.
    if (!childPosition(context, time, rect) || element.findChild("font").isNull() ||
        !loader.loadFontFromNode(element, set.m_loadBarTimeFont, "font"))
        return;
    for (const CSeatBars& seat : seats)
        for (CTimeBar* each : {seat.normal, seat.disconnected})
        {
            each->m_showTime = true;
            each->m_timeFont = set.m_loadBarTimeFont;
            each->m_timePos = movedBy(rect, seat.anchor);
            // A seat's own box of the seconds: the player's alignment, the text in its middle.
            if (seat.secondsPos != nullptr)
            {
                // The seat's box is used as it stands, without the anchor, and replaces the size
                // and centre taken from the template.
                each->m_timePos.width = seat.secondsPos->width;
                each->m_timePos.height = seat.secondsPos->height;
                each->m_timePos.setCenterX(seat.secondsPos->centerX());
                each->m_timePos.setCenterY(seat.secondsPos->centerY());
            }
        }
}

} // namespace

// Fills the map from action type to balloon place, starting from an empty one. A list node wins
// over the single element even when it holds no balloons. When neither exists, the map stays empty
// and context.rect keeps its former value.
void loadInfoBalloons(CBalloonContext& context, const CStringUtf8& balloonsName,
                      const CStringUtf8& singleName)
{
    const CDescriptionContext& description = context.description;
    const CResLoader& loader = description.loader;
    context.balloons.clear();
    context.balloons.max_load_factor(1.0f);
    const auto pathOf = [&](const CStringUtf8& name)
    {
        CStringUtf8 path = context.templatePath;
        // Falls back to the base without checking that the base has the node, so the callers test
        // the returned path themselves.
        if (context.hasBase && !loader.hasNode(path + "/" + gameVariantName(description, path, name)))
            path = context.basePath;
        return path + "/" + gameVariantName(description, path, name);
    };
    const CStringUtf8 balloons = pathOf(balloonsName);
    if (loader.hasNode(balloons))
    {
        lum::base::xml::CXmlElemList list;
        loader.getNode(balloons).children("balloon", list);
        for (const CXmlElem& balloon : list)
        {
            // A balloon without a type goes under key 0, the key the single element uses too. For
            // a repeated key the last balloon wins, and context.rect ends as the last one read.
            int key = 0;
            if (balloon.hasAttribute("type"))
                key = playerActionConverter().findByKey(balloon.attribute("type").value()).value;
            scl::CPosition rect;
            loader.getPositionFromNode(balloon, rect, "balloon");
            context.rect = rect;
            context.balloons[key] = rect;
        }
        return;
    }
    const CStringUtf8 single = pathOf(singleName);
    if (!loader.hasNode(single))
        return;
    scl::CPosition rect;
    if (loader.getPositionFromNode(loader.getNode(single), rect, singleName))
    {
        context.rect = rect;
        context.balloons[0] = rect;
    }
}

// A round bar's picture is split into two rows, normal and low-time, and a straight one stays
// whole. An empty child name means the element itself carries the picture; a missing element
// returns false and leaves the matrix untouched.
bool loadTimeBarMatrix(const CDescriptionContext& context, int kind, scl::CImageMatrix& matrix,
                       const CStringUtf8& path, const CStringUtf8& childName)
{
    CXmlElem element = context.loader.getNode(path);
    if (!childName.empty())
        element = element.findChild(childName);
    if (element.isNull())
        return false;
    return context.loader.loadImageMatrixFromNode(element, matrix, 1, kind == 1 ? 2 : 1, CStringUtf8());
}

void loadPlayerTimeBars(const CDescriptionContext& context, CTableGraphicsDataBase& data,
                        const CStringUtf8& templatePath, int baseTemplateId, CPlayerTemplate& tmpl)
{
    const CStringUtf8 ownPath = withId(templatePath, tmpl.m_id);
    const bool hasBase = baseTemplateId != 0;
    const CStringUtf8 basePath = hasBase ? withId(templatePath, baseTemplateId) : CStringUtf8();
    const auto find = [&](const char* name)
    { return templateElement(context, ownPath, hasBase, basePath, name); };

    // These defaults hold when neither template has "loadbar-props": a straight bar.
    int kind = 0;
    double range = 0.0;
    double angleStart = 0.0;
    double angleProgress = 0.0;
    const CStringUtf8 props = find("loadbar-props");
    if (!props.empty())
    {
        const CXmlElem element = context.loader.getNode(props);
        const CStringUtf8 type = element.attribute("type").value();
        if (type == CStringUtf8("round"))
            kind = 1;
        else if (type != CStringUtf8("bar"))
            throwLoaderError(context, "Unknown time bar type: '%1'", type);
        // One attribute serves both looks; a value other than "true" switches it off, and without
        // the attribute the flags stay as they were.
        if (element.hasAttribute("top-on-seat"))
        {
            const bool top = element.attribute("top-on-seat").value() == CStringUtf8("true");
            tmpl.m_look.m_timeBarTopOnSeat = top;
            tmpl.m_ownLook.m_timeBarTopOnSeat = top;
        }
        if (kind == 1)
        {
            range = element.attribute("range").value().toDouble();
            angleStart = element.attribute("angleStart").value().toDouble();
            angleProgress = element.attribute("angleProgress").value().toDouble();
        }
    }
    // Each call makes a separate bar, since places differ by seat and a shared bar would keep only
    // the last one written.
    const auto newBar = [&]() -> std::shared_ptr<CTimeBar>
    {
        if (kind == 0)
            return std::make_shared<CTimeBar>();
        auto bar = std::make_shared<CRoundedTimeBar>(range, angleStart, angleProgress);
        // The low-time row shows in the last sixth of the time: from 5000 ms on for a total of
        // 30000.
        bar->m_lowTimeDivisor = 6;
        return bar;
    };
    for (CSeatGraphicsData& seat : data.m_seats)
    {
        // Seats of other templates keep their bars.
        if (seat.m_playerId != tmpl.m_id)
            continue;
        seat.m_look.m_playerTimeBar = newBar();
        seat.m_look.m_disconnectedTimeBar = newBar();
        seat.m_ownLook.m_playerTimeBar = newBar();
        seat.m_ownLook.m_disconnectedTimeBar = newBar();
    }
    // Must follow the loop above: the loading writes through raw pointers to the bars just
    // created, and bars replaced afterwards would lack pictures and places.
    loadSideBars(context, data, tmpl, tmpl.m_look, false, kind, find);
    loadSideBars(context, data, tmpl, tmpl.m_ownLook, true, kind, find);
}

} // namespace Poker::gui
