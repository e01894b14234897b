#pragma once
// What the table drawing tests share: the table model fixture, the chip and card pictures of
// the support library, the golden folder and a test skin font.

#include "tablefixture.h"
#include "tablepictures.h"

#include "table/cchipgraphicsdata.h"
#include "table/ctablegraphicsrecords.h"

#include "scl/base/sclcontroltext.h"
#include "scl/base/sclfont.h"

#include <QPainter>

#include <memory>

#include <QString>

namespace tabletest
{

inline QString goldenPath(const char* name)
{
    return QStringLiteral(KAV_TEST_SOURCE_DIR "/tests/table/golden/") + QString::fromLatin1(name);
}

inline Poker::scl::CFont amountFont(double size = 7.0)
{
    Poker::scl::CFont font("DejaVu Sans", size, true, false, false, Poker::scl::CFont::Antialiased,
                           Poker::scl::CColor(250, 250, 250));
    return font;
}

// A chip look: 12 x 8 chips stacked 2 apart, 3 between columns, back row 4 higher, a 14 x 4
// shadow 2 below the lowest chip.
struct CChipLook
{
    CChipLook()
    {
        info.chipVSpacing = 2;
        info.chipHSpacing = 3;
        info.colVSpacing = 4;
        info.shadowVSpacing = 2;
        info.chipsImg = Poker::testsupport::chipStrip(12, 8);
        info.chipShadowImg = Poker::testsupport::solidImage(14, 4, Poker::scl::CColor(0, 0, 0, 110));
        creation.creationChipsInfo = &info;
        creation.textFont = amountFont();
        creation.textSpacing = 2;
    }
    Poker::gui::CChipsInfo info;
    Poker::gui::CChipsCreationInfo creation;
};

} // namespace tabletest
