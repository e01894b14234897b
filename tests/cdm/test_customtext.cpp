// Lobby custom texts: the small markup becomes HTML with "poker://" anchors and escaped content.
#include "datamodelharness.h"

#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <gtest/gtest.h>

using namespace cdmtest;

namespace
{

struct TextCase
{
    const char* name;
    int type;
    const char* message;
    // When false, no notification is expected and the fields after it are not read.
    bool posted;
    const char* html;
    int intParam;
    const char* objectId;
};

class LobbyCustomText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(LobbyCustomText, BecomesEscapedHtml)
{
    Harness h;
    h.createWithoutLobby(std::string());
    auto m = CProtocol::instance().createMessage(nullptr, 292);
    m->set<int>("type", GetParam().type);
    m->set("message", GetParam().message);
    // Taken before the dispatch, so that the count covers only what this message posts; collect()
    // has to run before counting.
    const size_t from = h.mark();
    h.model().lobbyDispatcher().dispatch(h.model().lobbyServer(), *m);
    h.collect();
    ASSERT_EQ(h.count(CNotification::ntLobbyCustomTextMessage, from), GetParam().posted ? 1u : 0u);
    // There is no notification to read the parameters from in these cases.
    if (!GetParam().posted)
        return;
    const Seen* s = h.last(CNotification::ntLobbyCustomTextMessage);
    EXPECT_EQ(s->param("tag"), GetParam().html);
    EXPECT_EQ(s->param("intParam"), std::to_string(GetParam().intParam));
    EXPECT_EQ(s->param("objectId"), GetParam().objectId);
}

// The low 16 bits of intParam hold the timeout, so 70000 is stored as 4464. The higher bits differ
// by target: 0x10000 for lobby="true", 0x30000 when neither lobby nor table is given. The link
// address is type/id/parentId/gt, with 0 for each missing number, and a link without a type drops
// the whole message. A space is put between text and link where there is none, and an existing one
// is not doubled.
INSTANTIATE_TEST_SUITE_P(
    Texts, LobbyCustomText,
    ::testing::Values(
        TextCase{"Link", 1911,
                 "<text lobby=\"true\" timeout=\"30\" objectId=\"5\" tournamentId=\"9\">Join<link "
                 "type=\"tournament\" "
                 "id=\"7\" parentId=\"1\" gt=\"3\">now</link>today</text>",
                 true, "Join <a href=\"poker://tournament/7/1/3\">now</a> today", 30 + 0x10000, "5"},
        TextCase{
            "Escaped", 1911,
            "<text>a &lt;b&gt; &amp; \"q\" <link type=\"table&quot;&gt;x\">go &lt;i&gt;</link></text>", true,
            "a &lt;b&gt; &amp; &quot;q&quot; <a href=\"poker://table&quot;&gt;x/0/0/0\">go &lt;i&gt;</a>",
            0x30000, "0"},
        TextCase{"Wrapped", 1912, "<msg><text table=\"true\" timeout=\"70000\">Hi</text></msg>", true, "Hi",
                 (70000 & 0xFFFF) + 0x60000, "0"},
        TextCase{"UnsupportedType", 1913, "<text>x</text>", false, "", 0, ""},
        TextCase{"BrokenXml", 1911, "<text>x</txet>", false, "", 0, ""},
        TextCase{"LinkWithoutType", 1911, "<text><link>x</link></text>", false, "", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
