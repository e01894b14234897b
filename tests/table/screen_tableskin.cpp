// The seats of the base table skin over its composed background, under Xvfb: "seats-2.png" ..
// "seats-10.png", "seats-chinese-4.png", "seats-rummy-6.png". Each seat shows its plate with a
// nick and an amount in the skin's fonts, and the outlines of its avatar (cyan), cards (yellow),
// chips (orange), antes (brown), dealer button (red) and texts (magenta); the client's own
// places are dashed. The board and the pots are outlined in white.
#include "tableskin.h"

#include "hostwindow.h"

#include <QFont>
#include <QPainter>

#include <gtest/gtest.h>

using namespace tableskin;

namespace
{

// A file that can't be read is recorded as a failure but doesn't stop the test: the null image is
// still returned, painting it draws nothing, and the rest of the overlay is still saved for a
// look.
QImage picture(const QString& path)
{
    QImage image(path);
    EXPECT_FALSE(image.isNull()) << path.toStdString();
    return image;
}

// A text position of a player element, from the top left of the plate.
QRect textRect(const TiXmlElement* player, const char* name)
{
    return rectOf(child(child(player, name), "pos"));
}

// Draws nothing for an empty rectangle, so callers can pass any place without checking that the
// skin has it: a missing place comes as QRect(), and a position without "w" and "h" is read as 0
// by 0.
void outline(QPainter& p, const QRect& r, const QColor& colour, bool own = false)
{
    if (r.isEmpty())
        return;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 1.5, own ? Qt::DashLine : Qt::SolidLine));
    // Half of the 1.5 wide pen falls on each side of its path. Moving the path in by 0.75 keeps
    // the whole line inside the place, so a place 100 wide has its left line on 0 to 1.5 and its
    // right one on 98.5 to 100.
    p.drawRect(QRectF(r).adjusted(0.75, 0.75, -0.75, -0.75));
}

void text(QPainter& p, const QRect& r, const QString& value, int size, bool bold, const QColor& colour,
          Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    // The size is set in pixels, not points, so the texts keep their size against the 800 by 600
    // scene whatever the screen's resolution.
    QFont font("DejaVu Sans");
    font.setPixelSize(size);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, align, value);
}

// Paints from back to front: background pictures, board and pots, then each seat's pictures with
// its texts and outlines over them. Failed expectations don't end it, so a picture is returned
// even for a set that was not found; that one has no seats.
QImage overlay(const TiXmlDocument& doc, const CKind& kind, int seats)
{
    const CTableSet set = tableSet(doc, kind, seats);
    EXPECT_TRUE(set.found);
    QImage image(kSceneW, kSceneH, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is filled before anything is painted on it.
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QString img = skinDir() + "/img/";
    // The composed background: the table's own picture, the table background, the felt, the rail,
    // the chairs.
    p.drawImage(0, 0, picture(img + "background.png"));
    p.drawImage(0, 0, picture(contentDir() + "/table_backgrounds/base/bg.png"));
    p.drawImage(0, 0, picture(skinDir() + "/Felt/base/felt.png"));
    const TiXmlElement* d = description(doc, kind);
    // Only the top left corner of the table's position is used; the picture keeps its own size.
    // The chairs are a full-scene layer drawn at 0, 0, and come from the table set because they
    // depend on the seat count.
    p.drawImage(rectOf(child(child(d, "table"), "pos")).topLeft(), picture(img + "table.png"));
    p.drawImage(0, 0, picture(img + QString::fromStdString(set.chairs)));

    // The board and the pots.
    outline(p, rectOf(child(child(d, "cards"), "pos")), Qt::white);
    // Each child element counts as a pot, whatever its name.
    if (const TiXmlElement* pots = child(child(d, "chips"), "pots"))
        for (const TiXmlElement* pot = pots->FirstChildElement(); pot; pot = pot->NextSiblingElement())
            outline(p, rectOf(pot), QColor(255, 255, 255, 140));
    // The label is aligned to the right and the value to the left.
    text(p, rectOf(child(child(d, "pot-label"), "pos")), "Pot:", 11, true, Qt::white,
         Qt::AlignRight | Qt::AlignVCenter);
    text(p, rectOf(child(child(d, "pot-value"), "pos")), "12,480", 11, true, QColor("#F5C542"));

    const auto described = players(doc, kind);
    const QImage plate = picture(img + "players/plate-active.png");
    const QImage ownPlate = picture(img + "players/own-plate-active.png");
    const QImage avatarBg = picture(img + "players/avatar-bg-active.png");
    for (size_t i = 0; i < set.seats.size(); ++i)
    {
        const CSeat& seat = set.seats[i];
        const bool client = seat.id == set.clientSeatId;
        const TiXmlElement* player = described.count(seat.playerId) ? described.at(seat.playerId) : nullptr;
        // A player with a "templateId" takes what it lacks from the player of that id. This goes
        // one level deep: a template of the template is not followed. An unknown template id makes
        // at() throw, while an unknown player leaves both pointers null and the text places empty.
        const TiXmlElement* base =
            player && player->Attribute("templateId") ? described.at(number(player, "templateId")) : player;
        // The player's own position wins, and the template's is used only when the own one is
        // missing or has no size.
        const auto fromPlayer = [&](const char* name)
        {
            const QRect own = textRect(player, name);
            return own.isEmpty() ? textRect(base, name) : own;
        };
        // The places of a seat are in scene coordinates, but the text positions count from the
        // plate, hence the shifts by info.topLeft() below. A nick at 10, 5 on a plate at 300, 400
        // is drawn at 310, 405.
        const QRect info = seat.at(client ? "owninfoimg" : "infoimg");
        const QRect avatar = seat.at(client ? "ownavatar" : "avatar");
        p.drawImage(info.topLeft(), client ? ownPlate : plate);
        // Unlike the plate, which keeps its own size, this picture is scaled to the avatar's
        // rectangle.
        p.drawImage(avatar, avatarBg);
        // The avatar shows the skin's seat id, while the nick below shows the seat's position in
        // the table set counted from 1, so the picture tells how the two orders match.
        text(p, avatar, QString::number(seat.id), 16, true, QColor("#F2F4F7"), Qt::AlignCenter);
        const QRect nick = fromPlayer(client ? "ownnicktext" : "nicktext").translated(info.topLeft());
        const QRect money = fromPlayer(client ? "ownmoneytext" : "moneytext").translated(info.topLeft());
        const QRect chineseMoney =
            fromPlayer(client ? "chinese-ownmoneytext" : "chinese-moneytext").translated(info.topLeft());
        text(p, nick, QString("Player %1").arg(i + 1), client ? 11 : 10, true, QColor("#F2F4F7"));
        // Shifting doesn't give an empty rectangle a size, so the test for emptiness still holds
        // here and selects the Chinese poker position when there is no plain one.
        text(p, money.isEmpty() ? chineseMoney : money, "1,250", client ? 11 : 10, client, QColor("#F5C542"));
        outline(p, nick, Qt::magenta);
        outline(p, money.isEmpty() ? chineseMoney : money, Qt::magenta);
        outline(p, avatar, Qt::cyan);
        outline(p, info, QColor(255, 255, 255, 200));
        if (client)
        {
            outline(p, seat.at("ownshowncards"), Qt::yellow, true);
            outline(p, seat.at("ownchips"), QColor("#ff9a2e"), true);
            outline(p, seat.at("ownchips-ante"), QColor("#a0522d"), true);
            outline(p, seat.at("owndealerbutton"), Qt::red, true);
            // The std::string makes this a comparison of the text; two const char* would compare
            // only their addresses.
            if (kind.seat == std::string("seat_chinese"))
                outline(p, seat.at("owngrid"), QColor("#7fd1ff"), true);
        }
        else
        {
            outline(p, seat.at("showncards"), Qt::yellow);
            // Fainter than the shown cards' outline, to tell the two yellow rectangles apart where
            // they overlap.
            outline(p, seat.at("cards"), QColor(255, 255, 0, 140));
            outline(p, seat.at("chips"), QColor("#ff9a2e"));
            outline(p, seat.at("chips-ante"), QColor("#a0522d"));
            outline(p, seat.at("dealerbutton"), Qt::red);
            if (kind.seat == std::string("seat_chinese"))
                outline(p, seat.at("grid"), QColor("#7fd1ff"));
        }
    }
    text(p, QRect(8, kSceneH - 24, 300, 18), QString("%1, %2 seats").arg(kind.element).arg(seats), 11, true,
         Qt::white);
    // Painting is ended before the image is handed to the caller, so no painter is still active on
    // it.
    p.end();
    return image;
}

} // namespace

TEST(TableSkinScreen, SeatOverlays)
{
    TiXmlDocument doc;
    // Fatal, unlike the checks on single pictures, since every overlay reads its places from this
    // document.
    ASSERT_TRUE(doc.LoadFile((skinDir() + "/res.xml").toStdString().c_str())) << doc.ErrorDesc();
    struct Shot
    {
        // An index into kinds(): 0 is the poker table, 1 Chinese poker, 2 rummy.
        size_t kind;
        int seats;
    };
    std::vector<Shot> shots;
    // Poker is drawn at each of its seat counts, 2 to 10, and the other two kinds only at their
    // largest, which makes eleven pictures.
    for (int n = 2; n <= 10; ++n)
        shots.push_back({0, n});
    shots.push_back({1, 4});
    shots.push_back({2, 6});
    for (const Shot& shot : shots)
    {
        const CKind& kind = kinds()[shot.kind];
        const QImage image = overlay(doc, kind, shot.seats);
        const QString path =
            kavtest::screenshotDir() + "/" + kind.overlay + QString::number(shot.seats) + ".png";
        // A picture that can't be written doesn't stop the loop, so the others are still saved.
        EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
    }
}
