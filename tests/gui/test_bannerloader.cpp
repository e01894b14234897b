// Web banners built from skin elements: where their page comes from and which addresses
// are refused.
#include "controlskin.h"

#include "scl/ui/ibanner.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <memory>

using namespace Poker::gui;
using namespace Poker::scl;
using namespace guitest;
using lum::base::CStringUtf8;

namespace bannerloadertest
{

// Each child of "page" is one way to give an address. "side" has no "params" for its banner, only
// a "url" element next to it.
const char* const kSkin = R"(<skin>
<page>
  <rel><pos x='0' y='0' w='300' h='200'/><params url='promo/index.html' default='promo/wait.html'/></rel>
  <key><params url='promo/index.html' url-options-key=' promo.base '/></key>
  <base><params url='promo/index.html' base-url='https://lobby.example/' url-options-key='k'/></base>
  <js><params url='javascript:alert(1)'/></js>
  <out><params url='../../../../etc/passwd'/></out>
  <web><params url='https://lobby.example/a' scrollbars='true' enable-navigation='true'/></web>
  <none/>
</page>
<side><url src='side.html'/><banner/></side>
</skin>)";

class BannerLoader : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_skin.load(kSkin);
        // The factory returns a raw pointer, which m_banner owns from here on.
        m_banner.reset(IBanner::createInstance(0));
        ASSERT_NE(m_banner, nullptr);
    }
    // Destroys the window while the banner object still exists; the members go afterwards,
    // m_banner before m_skin.
    void TearDown() override { WIN(m_banner.get())->destroyWindow(); }
    // Loads into the same banner each time, so a test can see what a later load replaces and what
    // it leaves alone.
    void load(const char* path) { m_skin.m_loader->loadBanner(&m_skin.form(), 40, path, 0, *m_banner); }
    CStringUtf8 fileUrl(const char* name)
    {
        // The path is made absolute and clean and then fully encoded, because the tests compare
        // the address as an exact string.
        const QString full =
            QDir::cleanPath(QFileInfo(m_skin.m_tree.path(QString("skin/") + name)).absoluteFilePath());
        return utf8(QUrl::fromLocalFile(full).toString(QUrl::FullyEncoded));
    }

    CControlSkin m_skin;
    std::unique_ptr<IBanner> m_banner;
};

TEST_F(BannerLoader, PageAddressFromTheSkin)
{
    load("/page/rel");
    EXPECT_EQ(m_banner->m_url, fileUrl("promo/index.html"));
    EXPECT_TRUE(m_banner->m_currentUrl.startsWith(m_banner->m_url)); // loading now
    // The default page stays a plain file path, unlike m_url, which became a file address.
    EXPECT_EQ(m_banner->m_defaultPage, utf8(m_skin.m_tree.path("skin/promo/wait.html")));

    load("/page/key");
    // With an options key the relative address is kept as written instead of being resolved to a
    // file of the skin.
    EXPECT_EQ(m_banner->m_url, "promo/index.html"); // the form completes it
    // The blanks around the key in the skin are trimmed.
    EXPECT_EQ(m_banner->m_urlOptionsKey, "promo.base");

    load("/page/base");
    EXPECT_EQ(m_banner->m_baseUrl, "https://lobby.example/");
    EXPECT_EQ(m_banner->m_urlOptionsKey, ""); // the base address beats the key
    EXPECT_EQ(m_banner->m_url, "promo/index.html");

    load("/page/web");
    EXPECT_EQ(m_banner->m_url, "https://lobby.example/a");
    EXPECT_TRUE(m_banner->m_navigationEnabled);

    load("/side/banner");
    // Without "params" the address comes from the sibling "url" element and is resolved against
    // the skin folder.
    EXPECT_EQ(m_banner->m_url, fileUrl("side.html"));
}

TEST_F(BannerLoader, RefusedAndMissingAddressesLoadNothing)
{
    // A good address goes in first, so that a refused one shows as an unchanged m_url. The
    // takeLog() after it drops earlier messages, leaving only those of the refusals.
    load("/page/web");
    takeLog();
    for (const char* path : {"/page/js", "/page/out"})
    {
        load(path);
        EXPECT_EQ(m_banner->m_url, "https://lobby.example/a") << path;
    }
    const std::string log = takeLog();
    // A refusal is not silent: the log has to name each refused address, both the script one and
    // the one that climbs out of the skin folder.
    EXPECT_NE(log.find("javascript:alert(1)"), std::string::npos);
    EXPECT_NE(log.find("etc/passwd"), std::string::npos);

    load("/page/none"); // no "params", no "url" beside it
    EXPECT_EQ(m_banner->m_url, "https://lobby.example/a");
    EXPECT_EQ(m_banner->m_baseUrl, "");
}

} // namespace bannerloadertest
