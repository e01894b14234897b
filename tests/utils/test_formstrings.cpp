// The texts the form utilities read are in the content's strings, in English and German.
#include "config/cstringbundle.h"

#include <gtest/gtest.h>

#include <string>

namespace test_formstrings
{

// Loads the shipped strings file into a fresh bundle and asks for every id twice, once plain and
// once with the German suffix, so a missing text or a lost placeholder is named in the failure
// output.
TEST(FormStrings, EveryIdHasBothLanguagesWithItsPlaceholders)
{
    // The number beside an id says how many placeholders its text must hold, counted from %1; 0
    // checks only that the text exists.
    const std::pair<const char*, int> ids[] = {
        {"common-string.list.value-not-set", 0},
        {"common-string.table-stakes-fmt", 2},
        {"common-string.table-stakes-chinese-fmt-ext", 1},
        {"common-string.table-buyin-fmt", 2},
        {"dlg.avatar-mngr.file-dialog.caption", 0},
        {"dlg.avatar-mngr.file-dialog.image-files-filter", 0},
        {"dlg.avatar-mngr.file-dialog.all-files-filter", 0},
        {"dlg.options.sound.file-dialog.caption", 0},
        {"dlg.options.sound.file-dialog.sound-files-filter", 0},
        {"dlg.options.sound.file-dialog.all-files-filter", 0},
        {"dlg.mainlobby.btn-change-nick", 0},
        {"dlg.new-account.msg-incorrect-email", 0},
    };
    Poker::CStringBundle strings;
    strings.loadFile(
        lum::base::CStringUtf8(std::string(KAV_TEST_SOURCE_DIR) + "/client_cpp/content/strings.txt"));
    // The empty suffix stands for the base text. "de" is looked up as a key of its own, for
    // example "common-string.table-buyin-fmt.de".
    for (const char* suffix : {"", "de"})
    {
        for (const auto& id : ids)
        {
            ASSERT_TRUE(strings.hasText(id.first, "")) << id.first;
            if (*suffix)
            {
                // Asked separately from findText, so a missing German entry fails here whatever
                // findText returns for it.
                EXPECT_TRUE(strings.hasText(lum::base::CStringUtf8(std::string(id.first) + "." + suffix), ""))
                    << suffix << " " << id.first;
            }
            const std::string text = strings.findText(id.first, suffix).toStdString();
            // A count of 2 looks for "%1" and "%2"; a count of 0 skips the loop.
            for (int n = 1; n <= id.second; ++n)
                EXPECT_NE(std::string::npos, text.find("%" + std::to_string(n))) << suffix << " " << id.first;
        }
    }
    // The image filter ends with Qt's separator so the all-files filter can follow it directly.
    EXPECT_EQ(";;",
              strings.findText("dlg.avatar-mngr.file-dialog.image-files-filter", "")
                  .toStdString()
                  .substr(strings.findText("dlg.avatar-mngr.file-dialog.image-files-filter", "").size() - 2));
}

} // namespace test_formstrings
