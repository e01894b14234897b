// The sound scheme read from a skin's resource description.
#include "../support/skintree.h"

#include "gui/base/cresfsdataproviderwithnls.h"
#include "gui/base/cresloader.h"
#include "gui/base/cressoundscheme.h"
#include "lum/xml/exmlexception.h"

#include <gtest/gtest.h>

namespace ressoundscheme_test
{

using guitest::CSkinTree;
using Poker::gui::CResLoader;
using Poker::gui::CResSoundScheme;

// Builds a skin with sounds and a bare one, then asks the scheme for files by element path. The
// answer is a full path, taken from the override folder when the file exists there and from the
// ordinary folder otherwise. An absent element and an element without its attribute are told
// apart: the first gives no value, the second throws.
TEST(ResSoundScheme, FilesWithOverridesMissingElementsAndErrors)
{
    CSkinTree tree;
    tree.write("skin/res.xml",
               "<res><sounds><rpath src=\"sounds/\" src-override=\"mine/\"/>"
               "<actions><sound type=\"fold\" sound=\"fold.wav\"/></actions>"
               "<sound type=\"error\" sound=\"error.wav\"/><sound type=\"away\"/></sounds></res>");
    // Only fold.wav is put in the override folder, so fold tests the override and error tests the
    // way back to sounds/. The rpath also covers the sound nested in actions.
    tree.write("skin/mine/fold.wav", "RIFF");
    tree.write("skin/sounds/error.wav", "RIFF");
    tree.write("bare/res.xml", "<res/>");
    Poker::gui::CResFSDataProviderWithNLS provider;
    provider.setRootPath(guitest::utf8(tree.path("skin/")));
    CResLoader loader(&provider, nullptr);
    loader.loadDocument(guitest::utf8(tree.path("skin/res.xml")));
    const CResSoundScheme scheme(loader);

    EXPECT_TRUE(scheme.hasSounds());
    EXPECT_EQ(scheme.soundFile("/sounds/actions/sound[type=fold]"),
              guitest::utf8(tree.path("skin/mine/fold.wav")));
    // No overriding file: the element's own folder.
    EXPECT_EQ(scheme.soundFile("/sounds/sound[type=error]"),
              guitest::utf8(tree.path("skin/sounds/error.wav")));
    EXPECT_FALSE(scheme.soundFile("/sounds/sound[type=yourturn]").has_value());
    EXPECT_THROW(scheme.soundFile("/sounds/sound[type=away]"), lum::base::xml::EAttributeNotFound);

    // The provider is still rooted at skin/, but the document is loaded by its full path, so this
    // loader sees only the bare description.
    CResLoader bareLoader(&provider, nullptr);
    bareLoader.loadDocument(guitest::utf8(tree.path("bare/res.xml")));
    EXPECT_FALSE(CResSoundScheme(bareLoader).hasSounds());
}

} // namespace ressoundscheme_test
