#pragma once
// Readers of a player template's info balloons and time bars.

#include "table/cplayerseatdesc.h"
#include "table/tablegraphicsreaders.h"

#include "lum/base/cstringutf8.h"
#include "scl/base/sclimagematrix.h"
#include "scl/base/sclposition.h"

#include <unordered_map>

namespace Poker::gui
{

class CTableGraphicsDataBase;

// Balloon places by player action value.
using CBalloonMap = std::unordered_map<int, scl::CPosition>;

// What the balloon reader reads and fills.
struct CBalloonContext
{
    const CDescriptionContext& description;
    lum::base::CStringUtf8 templatePath;
    bool hasBase = false;
    lum::base::CStringUtf8 basePath;
    // The last balloon read.
    scl::CPosition& rect;
    CBalloonMap& balloons;
};

// Empties the map, then fills it from the "balloon" children of the balloons element (key: the
// "PlayerAction" value of "type", 0 without or for an unknown key; a later balloon of a key
// replaces an earlier one), else from the single position element under key 0. Each element is
// taken from the base template when the template lacks it.
void loadInfoBalloons(CBalloonContext& context, const lum::base::CStringUtf8& balloonsName,
                      const lum::base::CStringUtf8& singleName);

// Reads the picture at path (its child `childName`, or the element itself when empty) cut into
// one column of two rows for rounded bars (kind 1) or one cell for plain bars (kind 0).
bool loadTimeBarMatrix(const CDescriptionContext& context, int kind, scl::CImageMatrix& matrix,
                       const lum::base::CStringUtf8& path, const lum::base::CStringUtf8& childName);

// Reads the time-bar elements of the template (its own path "<templatePath>[id=<id>]" for an id
// other than 0, else the template path; missing elements from the base template when
// baseTemplateId is not 0), gives every seat of the template four new bars and fills them and
// the template's seat sets. "loadbar-props" without "type" or with a bad "range", "angleStart"
// or "angleProgress" throws the XML or conversion error, an unknown type the loader error.
void loadPlayerTimeBars(const CDescriptionContext& context, CTableGraphicsDataBase& data,
                        const lum::base::CStringUtf8& templatePath, int baseTemplateId,
                        CPlayerTemplate& tmpl);

} // namespace Poker::gui
