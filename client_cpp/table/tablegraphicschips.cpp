// The chips section of the table-graphics description: the chip look, the amount texts of each
// kind of stack, the rake and pot places and the multi-pot display.
#include "table/cchipgraphicsdata.h"
#include "table/private/tablegraphicsloading.h"
#include "table/tablegraphicsloader.h"

#include <tinyxml.h>

namespace Poker::gui
{

using lum::base::CStringUtf8;
using lum::base::xml::CXmlElem;

// Fills the chip-related members of the drawing data from one section element: the chip look
// first, then the text styles, the rake and pot places and finally the multi-pot display. Element
// names go through the game-variant lookup before they are read. The five creation infos share one
// chip look inside the data, and the spacings are scaled after reading when the loader works
// scaled. The multi-pot part has to stay last, because the function returns early when that
// element is missing.
void loadTableGraphicsChips(CSkinsManagerBase& tableSkins, CTableGraphicsDataBase& data,
                            const CStringUtf8& chipsPath)
{
    const tgload::CLoadScope scope(tableSkins, data);
    const CDescriptionContext& context = scope.context();
    const CResLoader& loader = scope.loader();
    const auto variant = [&](const char* name)
    { return chipsPath + "/" + gameVariantName(context, chipsPath, name); };

    const bool scaled = loader.isScaled();
    scl::CScalingContext scaling = loader.scalingContext();
    scl::CScaling rule;
    // A resize rule on the chips section replaces the rule of the loader's scaling, but just in
    // this local copy, so the spacings below follow it.
    if (loader.hasNode(chipsPath) && loader.loadResizeRule(chipsPath, rule, "resize"))
        scaling.setRule(rule);

    CChipsInfo& look = data.m_chipsInfo;
    const CStringUtf8 matrix = variant("imgm");
    // The column check runs when the matrix was loaded, so a section without one passes; a loaded
    // matrix whose column count differs from kCoinCount ends the load.
    if (loader.hasNode(matrix) &&
        loader.loadImageMatrixChild(loader.getNode(matrix), look.chipsImg, CStringUtf8()) &&
        look.chipsImg.cols() != static_cast<int>(chips::kCoinCount))
        throwLoaderError(context, "Chips image matrix must have 14 columns, not %1.",
                         CStringUtf8::fromInt32(look.chipsImg.cols()));
    tgload::imageElement(loader, variant("chip_shadow"), look.chipShadowImg);

    const CStringUtf8 params = variant("params");
    loader.getIntAttribute(params, "chip_v_spacing", look.chipVSpacing);
    loader.getIntAttribute(params, "chip_h_spacing", look.chipHSpacing);
    loader.getIntAttribute(params, "col_v_spacing", look.colVSpacing);
    loader.getIntAttribute(params, "shadow_v_spacing", look.shadowVSpacing);
    loader.getBoolAttribute(params, "animate-with-amounts", data.m_animateChipsWithAmounts);
    if (scaled)
    {
        look.chipHSpacing = scaling.scaleX(look.chipHSpacing);
        look.chipVSpacing = scaling.scaleY(look.chipVSpacing);
        look.colVSpacing = scaling.scaleY(look.colVSpacing);
        look.shadowVSpacing = scaling.scaleY(look.shadowVSpacing);
    }

    const auto readText = [&](CChipsCreationInfo& info, const CStringUtf8& kind)
    {
        // Stores a pointer into data, not a copy: the five infos see the same look, and the
        // pointer holds only as long as data stays at its address.
        info.creationChipsInfo = &look;
        info.textSpacing = 0;
        const CStringUtf8 text = kind + "/text";
        if (loader.hasNode(text))
            loadChipTextStyle(context, info, text);
    };
    const CStringUtf8 bets = variant("bet-chips");
    const CStringUtf8 wins = variant("win-chips");
    const CStringUtf8 antes = variant("ante-chips");
    readText(data.m_betChipsCreationInfo, bets);
    // Win and ante chips borrow the bet chips' text style when they have no element of their own;
    // pot and rake chips have no such substitute.
    readText(data.m_winChipsCreationInfo, loader.hasNode(wins) ? wins : bets);
    readText(data.m_anteChipsCreationInfo, loader.hasNode(antes) ? antes : bets);
    readText(data.m_potChipsCreationInfo, variant("pot-chips"));
    readText(data.m_rakeChipsCreationInfo, variant("rake-chips"));

    const CXmlElem rake =
        tgload::requiredNode(loader, variant(tgload::isChineseFamily(data) ? "rake-chinese" : "rake"));
    if (loader.getPositionFromNode(rake.child("pos"), data.m_rakeChipsPos, "pos") &&
        rake.hasAttribute("text-placement"))
        data.m_rakeTextPlacement =
            tgload::textPlacement(rake.attribute("text-placement").value(), data.m_rakeTextPlacement);

    const CStringUtf8 pots = variant("pots");
    if (loader.hasNode(pots))
    {
        for (const TiXmlElement* child = loader.getNode(pots).element()->FirstChildElement();
             child != nullptr; child = child->NextSiblingElement())
        {
            const CXmlElem pot(child);
            scl::CPosition position;
            // A child without a readable position is dropped and not stored as a gap, so later
            // pots move up: with the second of three unreadable, the third is added as the second.
            if (!loader.getPositionFromNode(pot, position, "pot"))
                continue;
            const CStringUtf8 placement =
                pot.hasAttribute("text-placement") ? pot.attribute("text-placement").value() : CStringUtf8();
            data.addPotPosition(position, tgload::textPlacement(placement, 1));
        }
    }

    const CStringUtf8 multiPot = variant("multi-pot");
    data.m_hasMultiPot = loader.hasNode(multiPot);
    CMultiPotInfo& display = data.m_multiPotChips;
    display.reset();
    if (!data.m_hasMultiPot)
        return;
    const CXmlElem element = loader.getNode(multiPot);
    const auto text = [&](const char* name) { return element.attribute(name).value(); };
    display.vertical = element.hasAttribute("vertical") && text("vertical") == CStringUtf8("true");
    display.useChipBackgrounds =
        element.hasAttribute("use-chip-backgrounds") && text("use-chip-backgrounds") == CStringUtf8("true");
    // Absent, this flag is true while the two above are false; present, all three accept the exact
    // text true and treat anything else, such as yes or 1, as false.
    display.drawChips = !element.hasAttribute("draw-chips") || text("draw-chips") == CStringUtf8("true");
    if (element.hasAttribute("divider"))
        display.divider = text("divider");
    if (element.hasAttribute("spacing"))
        display.spacing = text("spacing").toInt32();
    const auto alignment =
        [&](const char* name, const char* first, const char* second, const char* third, int& out)
    {
        // The result is the index of the matching word, so valign bottom gives 2; an absent
        // attribute or an unlisted word leaves the value from reset().
        if (!element.hasAttribute(name))
            return;
        const CStringUtf8 value = text(name);
        if (value == CStringUtf8(first))
            out = 0;
        else if (value == CStringUtf8(second))
            out = 1;
        else if (value == CStringUtf8(third))
            out = 2;
    };
    alignment("align", "left", "center", "right", display.align);
    alignment("valign", "top", "middle", "bottom", display.valign);
    if (!element.findChild("font").isNull())
        loader.loadFontFromNode(element, display.font, "font");
    const CXmlElem img = element.findChild("img");
    if (!img.isNull())
        loader.loadImageFromNode(img, display.img, CStringUtf8());
    if (scaled)
        display.spacing = scaling.scaleX(display.spacing);
}

} // namespace Poker::gui
