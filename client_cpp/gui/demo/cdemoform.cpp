/*
 * Builds a sample window out of the loaded skins. build() scales the shared loaders, creates the
 * form, adds controls described by the client skin's "/demo" nodes and resets the loaders;
 * buildCards() lays out cards and chips at fixed coordinates instead. The add methods append each
 * control to m_controls, which holds it and whose size yields the control's id. The skins must be
 * loaded beforehand, because the key-0 managers of the table, cards and card-back maps are used
 * without a null check.
 */
#include "gui/demo/cdemoform.h"

#include "gui/base/avatars.h"
#include "gui/base/cplayerrating.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cwidgetbutton.h"
#include "scl/ui/widgets/cwidgetcheckbox.h"
#include "scl/ui/widgets/cwidgetcombobox.h"
#include "scl/ui/widgets/cwidgetedit.h"
#include "scl/ui/widgets/cwidgettrackbar.h"

#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace Poker::gui
{

using lum::base::CStringUtf8;
using scl::CImage;
using scl::CPosition;
using scl::CSize;

namespace
{

// The size the skin's "/demo" coordinates are drawn for; build() derives the form size from it and
// margins() its factor.
const CSize kDesignSize(800, 600);

CStringUtf8 nodePath(const char* node)
{
    return CStringUtf8("/demo/") + node;
}

CImage fromPixmap(const QPixmap& pixmap)
{
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

// The picture drawn to fill a box of the given size (logical pixels, at the screen's density).
CImage fitted(const CImage& image, const CSize& size)
{
    // A 100x40 box at ratio 1.5 gets a 150x60 pixmap, which the ratio set at the end turns back
    // into 100x40 logical pixels. The picture is stretched to the box, so its proportions can
    // change.
    const double ratio = CImage::devicePixelRatio();
    QPixmap pixmap(static_cast<int>(std::lround(size.width * ratio)),
                   static_cast<int>(std::lround(size.height * ratio)));
    // A new QPixmap has undefined content, so it is cleared first; an empty source image then
    // gives a transparent box.
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is changed and handed on.
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPixmap& source = image.qPixmap();
        if (!source.isNull())
            p.drawPixmap(pixmap.rect(), source, source.rect());
    }
    // Set after the drawing on purpose: a painter on a pixmap with a ratio counts in logical
    // pixels, while rect() is in device pixels, so the picture would be drawn too large.
    pixmap.setDevicePixelRatio(ratio);
    return fromPixmap(pixmap);
}

// The manager must not be null, so its map needs a key-0 entry before this form is built.
CResLoader& loaderOf(CSkinsManagerBase* manager)
{
    return manager->m_resLoader;
}

// The loaders whose images and positions the form reads, listed once so that scaling is set and
// reset on the same ones.
std::vector<CResLoader*> demoLoaders()
{
    return {&CClientSkinsManager::instance().m_resLoader,
            &loaderOf(CClientTableSkinsManager::instance().getManager(0)),
            &loaderOf(CClientCardsSkinsManager::instance().getManager(0)),
            &loaderOf(CClientCardBackSkinsManager::instance().getManager(0))};
}

// The client skin's themes come from the client background skin while it is loaded.
void connectThemes(CResLoader& client)
{
    // The lambda captures nothing of the form, so the loader can keep it after the form is gone.
    client.setThemeSource(
        [](CStringUtf8& themes, CStringUtf8& skin)
        {
            const CClientBackgroundSkinsManager& background = CClientBackgroundSkinsManager::instance();
            if (!background.m_loaded)
                return false;
            themes = "client_backgrounds";
            skin = background.skinPath();
            return true;
        });
}

} // namespace

CDemoForm::CDemoForm() = default;

CDemoForm::~CDemoForm()
{
    // Releases the controls while the form and its other members are still whole.
    m_controls.clear();
}

// Has to run before controls are added: they are created as children of this form, and margins()
// divides by the height stored here.
void CDemoForm::begin(const CSize& size)
{
    createTopLevelForm(nullptr);
    setDesignSize(size);
    m_manualResize = true;
    m_formSize = size;
}

// Needs m_client. While build() has the loaders scaled, the box comes back in the form's size and
// not in design coordinates.
CPosition CDemoForm::position(const char* node) const
{
    CPosition pos;
    m_client->getPosition(nodePath(node), pos, "pos");
    pos.fixedWidth = pos.fixedHeight = true;
    return pos;
}

scl::CFont CDemoForm::skinFont(const char* node) const
{
    scl::CFont font;
    m_client->loadFont(nodePath(node), font, "font");
    return font;
}

CImage CDemoForm::image(const char* node) const
{
    CImage image;
    // A node the skin lacks gives an empty image, which the callers pass on as it is.
    if (m_client->hasNode(nodePath(node)))
        m_client->loadImage(nodePath(node), image, "img", CStringUtf8());
    return image;
}

CStringUtf8 CDemoForm::text(const CStringUtf8& id) const
{
    // The texts come from the client skin's manager, so captions follow the skin and language
    // loaded there.
    CSkinLSImpl texts(&CClientSkinsManager::instance());
    return texts.getText(id);
}

void CDemoForm::margins(const char* node, scl::CControlText& control) const
{
    const CStringUtf8 path = nodePath(node) + "/offset";
    // Without an "offset" child the control keeps its own margins.
    if (!m_client->hasNode(path))
        return;
    int l = 0, t = 0, r = 0, b = 0;
    m_client->getIntAttribute(path, "l", l);
    m_client->getIntAttribute(path, "t", t);
    m_client->getIntAttribute(path, "r", r);
    m_client->getIntAttribute(path, "b", b);
    // Margins scale with the form like positions do.
    const double f = static_cast<double>(m_formSize.height) / kDesignSize.height;
    // In a form 900 high the factor is 900 / 600 = 1.5, so a margin of 5 becomes 7.5 and is
    // rounded to 8. The height alone is enough, because build() scales both sides by the same
    // factor.
    control.setTextMargins(static_cast<int>(std::lround(l * f)), static_cast<int>(std::lround(t * f)),
                           static_cast<int>(std::lround(r * f)), static_cast<int>(std::lround(b * f)));
}

// The alignment given here replaces the one read from the skin, and alignPosition() has to run
// after that change and before create().
void CDemoForm::addStatic(const char* node, const CStringUtf8& text, int hAlign)
{
    scl::IStatic* s = scl::IStatic::createInstance(0, nullptr);
    m_controls.emplace_back(WIN(s));
    CPosition pos = position(node);
    pos.hAlign = hAlign;
    CResLoader::alignPosition(pos);
    // The control is already in the list, so the first one gets id 101 and later ones count up.
    // The ids 200 to 203 that build() gives by hand stay free while the list holds fewer than 100
    // controls.
    s->create(this, pos, text, skinFont(node), 0, static_cast<int>(m_controls.size()) + 100);
}

// Shows a picture as a static without text. It is fitted to the box beforehand, so the image
// matches the box at the screen's density.
void CDemoForm::addPicture(const CPosition& pos, const CImage& picture)
{
    scl::IStatic* s = scl::IStatic::createInstance(0, nullptr);
    m_controls.emplace_back(WIN(s));
    CPosition box = pos;
    box.fixedWidth = box.fixedHeight = true;
    s->create(this, box, "", scl::CFont(), 0, static_cast<int>(m_controls.size()) + 100,
              fitted(picture, CSize(box.width, box.height)));
}

// One name drives the whole button: "btn-ok" reads place, font and image from "/demo/btn-ok" and
// its caption from the text "demo.btn-ok". The returned pointer is for further setup; the control
// stays in m_controls.
scl::CWidgetButton* CDemoForm::addButton(const char* node)
{
    auto* b = new scl::CWidgetButton(this, false, false);
    m_controls.emplace_back(WIN(b));
    b->create(this, position(node), text(CStringUtf8("demo.") + node), skinFont(node),
              scl::kButtonHotImage | scl::kButtonDisabledImage | scl::kButtonPressedHotImage,
              static_cast<int>(m_controls.size()) + 100, nullptr, image(node));
    return b;
}

void CDemoForm::addCheckBox(const char* node, unsigned style, bool checked)
{
    auto* c = new scl::CWidgetCheckBox(this);
    m_controls.emplace_back(WIN(c));
    c->create(this, position(node), text(CStringUtf8("demo.") + node), skinFont(node), style,
              static_cast<int>(m_controls.size()) + 100, nullptr, image(node));
    c->setCheckState(checked, false);
}

void CDemoForm::addEdit(const char* node, const CStringUtf8& value)
{
    auto* e = new scl::CWidgetEdit(this, false);
    m_controls.emplace_back(WIN(e));
    margins(node, *e);
    // The text sits on the middle line of the field.
    CPosition pos = position(node);
    pos.vAlign = 1;
    CResLoader::alignPosition(pos);
    e->create(this, pos, "", skinFont(node), 0, static_cast<int>(m_controls.size()) + 100, image(node));
    e->setText(value);
}

void CDemoForm::addCards(const CPosition& area, const std::vector<const char*>& cards)
{
    CResLoader& faces = loaderOf(CClientCardsSkinsManager::instance().getManager(0));
    const int count = static_cast<int>(cards.size());
    // Cards keep their shape: the height of the area, 7:10, the rest shared as gaps.
    const int h = area.height;
    const int w = h * 7 / 10;
    // Six cards in a 400x80 area are 56 wide, so the gap is (400 - 336) / 5 = 12 and the last card
    // ends 4 pixels short of the edge. In a 300 wide area the gap is -7 and the cards overlap. A
    // single card has no gap, which also avoids dividing by zero.
    const int gap = count > 1 ? (area.width - count * w) / (count - 1) : 0;
    for (int i = 0; i < count; ++i)
    {
        CImage face;
        // The card name picks the element by its "id" attribute, as in "/cards/card[id=Ah]".
        faces.loadImage(CStringUtf8("/cards/card[id=") + cards[size_t(i)] + "]", face, "img", CStringUtf8());
        addPicture(CPosition(area.x + i * (w + gap), area.y, w, h), face);
    }
}

void CDemoForm::addChips(const CPosition& area, int count)
{
    CResLoader& table = loaderOf(CClientTableSkinsManager::instance().getManager(0));
    const char* values[] = {"1", "5", "25", "100", "500", "1000"};
    // There are six chip values, so a larger count would read past the array; zero or less draws
    // nothing.
    count = std::min(count, 6);
    const int n = area.height;
    // Chips are square, as high as the area. Six in 288x32 leave (288 - 192) / 5 = 19 pixels
    // between them.
    const int gap = count > 1 ? (area.width - count * n) / (count - 1) : 0;
    for (int i = 0; i < count; ++i)
    {
        CImage chip;
        table.loadImage(CStringUtf8("/table/chips/chip[value=") + values[i] + "]", chip, "img",
                        CStringUtf8());
        addPicture(CPosition(area.x + i * (n + gap), area.y, n, n), chip);
    }
}

// Must agree with the sample arrays in gridRowColData() and with the row height in build(), which
// is worked out for four rows.
int CDemoForm::gridRowCount(scl::CGrid*)
{
    return 4;
}

CStringUtf8 CDemoForm::gridRowColData(scl::CGrid*, int row, const CStringUtf8& column)
{
    static const char* const tables[] = {"Aurora", "Birch", "Cobalt", "Dune"};
    static const char* const stakes[] = {"0.10 / 0.25", "0.25 / 0.50", "1 / 2", "5 / 10"};
    static const char* const players[] = {"6 / 6", "4 / 9", "2 / 6", "9 / 9"};
    // Keeps the index within the four samples whatever row is asked for: row 5 shows the data of
    // row 1.
    const int r = row & 3;
    if (column == "table")
        return tables[r];
    if (column == "stakes")
        return stakes[r];
    // Reached for "players" and for a column name not tested above.
    return players[r];
}

// The loaders are scaled before the first position, font or image is read, because the helpers
// take what the loader returns as final. A scale of 1.25 gives a 1000x750 form.
void CDemoForm::build(double scale)
{
    CClientSkinsManager& client = CClientSkinsManager::instance();
    m_client = &client.m_resLoader;
    connectThemes(*m_client);
    const CSize target(static_cast<int>(std::lround(kDesignSize.width * scale)),
                       static_cast<int>(std::lround(kDesignSize.height * scale)));
    for (CResLoader* loader : demoLoaders())
        if (target == kDesignSize)
            loader->resetScaling();
        else
            loader->setScaling(kDesignSize, target);
    begin(target);
    setText(text("demo.title"));

    CImage background;
    scl::CScaling rule;
    bool manualResize = true;
    m_client->loadBackgroundImage("/demo", background, rule, manualResize);
    // The background is stretched over the whole form, whatever scaling rule the skin names for
    // it.
    setBackgroundImage(fitted(background, target));

    addStatic("title", text("demo.title"));
    addPicture(position("name"), image("name"));

    // Inputs.
    addStatic("st-stakes", text("demo.st-stakes"));
    auto* combo = new scl::CWidgetComboBox(this);
    m_controls.emplace_back(WIN(combo));
    margins("combo", *combo);
    combo->create(this, position("combo"), skinFont("combo"), scl::kStyleHotImage, 200, image("combo"));
    combo->addItem(text("demo.combo-1"), 1);
    combo->addItem(text("demo.combo-2"), 2);
    combo->setText(text("demo.combo-1"));

    addStatic("st-bet", text("demo.st-bet"));
    addEdit("edit", "250.00");

    scl::CImageMatrix slider;
    // The strip holds two cells: the first is the slider's groove, the second the part shown as
    // progress.
    m_client->loadImageMatrixFromNode(m_client->getNode(nodePath("slider") + "/img"), slider, 1, 2,
                                      CStringUtf8());
    CImage thumb;
    m_client->loadImageFromNode(m_client->getNode(nodePath("slider") + "/thumb"), thumb, CStringUtf8());
    scl::CImageMatrix thumbs;
    thumbs.loadImage(thumb, 1, 2);
    auto* track = new scl::CWidgetTrackBar(this);
    m_controls.emplace_back(WIN(track));
    // A skin without a usable strip yields no two cells; the track then gets no progress image,
    // and the groove below can be empty.
    if (slider.cellCount() == 2)
        track->setProgressImage(slider.cell(0, 1));
    const CPosition trackPos = position("slider");
    // The first thumb cell is used, or the whole thumb picture when it was not split.
    track->create(this, trackPos, 0, 201, slider.cellCount() ? slider.cell(0, 0) : CImage(),
                  thumbs.cellCount() ? thumbs.cell(0, 0) : thumb);
    track->setMaximum(1000);
    track->setValue(250);

    addCheckBox("chk-remember", 0, true);
    // This radio button opens the group that the next one joins, so the two exclude each other.
    addCheckBox("radio-cash", scl::kCheckBoxRadio | scl::kCheckBoxRadioStartsGroup, true);
    addCheckBox("radio-tournament", scl::kCheckBoxRadio, false);

    addStatic("st-date", text("demo.st-date"));
    // The date is plain text in an ordinary edit field; no calendar control is involved.
    addEdit("picker", "14.12.2026");

    addStatic("st-progress", text("demo.st-progress"));
    {
        // The groove with 60 % of the fill over it.
        scl::CImageMatrix bar;
        m_client->loadImageMatrixFromNode(m_client->getNode(nodePath("progress") + "/img"), bar, 1, 2,
                                          CStringUtf8());
        const CPosition pos = position("progress");
        // Without both cells no progress picture is added at all.
        if (bar.cellCount() == 2)
        {
            // Groove and fill are brought to the same box size, so the fill lies exactly over the
            // groove.
            const CImage groove = fitted(bar.cell(0, 0), CSize(pos.width, pos.height));
            const CImage fill = fitted(bar.cell(0, 1), CSize(pos.width, pos.height));
            QPixmap pixmap = groove.qPixmap();
            {
                QPainter p(&pixmap);
                const QPixmap& part = fill.qPixmap();
                const int w = part.width() * 3 / 5;
                p.drawPixmap(QRect(0, 0, w, part.height()), part, QRect(0, 0, w, part.height()));
            }
            addPicture(pos, fromPixmap(pixmap));
        }
    }

    addButton("btn-ok");
    addButton("btn-cancel");
    // Disabled after creation, to show the skin's disabled image.
    addButton("btn-disabled")->setEnabled(false);

    // A grid with its header pieces.
    {
        // The form is the grid's data source: the rows come from gridRowCount() and
        // gridRowColData().
        auto* grid = new scl::CGrid(this);
        m_controls.emplace_back(WIN(grid));
        const CStringUtf8 path = nodePath("grid");
        scl::CImage header;
        m_client->loadImageFromNode(m_client->getNode(path + "/header-img"), header, CStringUtf8());
        grid->m_headerFaceImages.loadImage(header, 1, 2);
        // The first header cell doubles as the header's background, provided the strip was split.
        if (grid->m_headerFaceImages.cellCount())
            grid->m_headerBkgndImage = grid->m_headerFaceImages.cell(0, 0);
        scl::CImage sort;
        m_client->loadImageFromNode(m_client->getNode(path + "/sort-img"), sort, CStringUtf8());
        grid->m_headerSortImages.loadImage(sort, 1, 2);
        scl::CImage separator;
        m_client->loadImageFromNode(m_client->getNode(path + "/separator-img"), separator, CStringUtf8());
        grid->m_headerSeparatorImages.loadImage(separator, 1, 1);
        grid->m_oddRowColor = parseColorValue(m_client->getAttributeValue(path + "/row-odd", "color"));
        grid->m_evenRowColor = parseColorValue(m_client->getAttributeValue(path + "/row-even", "color"));
        grid->m_hasOddRowColor = grid->m_hasEvenRowColor = true;
        // The area not covered by rows takes the odd rows' colour, so it blends with them.
        grid->m_bkgndColor = grid->m_oddRowColor;
        grid->m_hasBkgndColor = true;
        const scl::CFont cells = skinFont("grid");
        // The header font is a bold copy of the cell font, so the skin names one font for the
        // grid.
        scl::CFont head = cells;
        head.setBold(true);
        const CPosition pos = position("grid");
        grid->create(this, pos, cells, head, 0, 202);
        // Three columns sharing the width, a little kept for the frame.
        const double f = static_cast<double>(pos.width) / 352;
        const scl::CColor ink = cells.color();
        // The widths add up to 344 of 352, which leaves 8 at factor 1. In a box 440 wide the
        // factor is 1.25 and they become 170, 150 and 110, leaving 10. The casts round down, so
        // the columns do not outgrow the box.
        grid->addColumn(text("demo.grid.table"), "table", static_cast<int>(136 * f), 0, 0, 0, ink, false);
        grid->addColumn(text("demo.grid.stakes"), "stakes", static_cast<int>(120 * f), 0, 0, 0, ink, false);
        grid->addColumn(text("demo.grid.players"), "players", static_cast<int>(88 * f), 0, 0, 0, ink, false);
        grid->setRowSelectionColor(
            parseColorValue(m_client->getAttributeValue(path + "/selection", "color")));
        grid->setRowSelectionTextColor(ink);
        // The header and four rows fill the box.
        const int headerHeight = pos.height / 4;
        grid->setHeaderHeight(headerHeight);
        // The 2 pixels are left over for the frame. A box 120 high gets a header of 30 and rows of
        // (120 - 30 - 2) / 4 = 22, which fills it exactly; other heights can leave a few pixels to
        // the integer division.
        grid->setRowHeight((pos.height - headerHeight - 2) / 4);
        // Marks the column in the header; the sample rows keep the fixed order of
        // gridRowColData().
        grid->setSortColumn("stakes", true);
        grid->selectRow(1);
    }

    // A list on its background panel.
    {
        const CPosition pos = position("list");
        // Added before the list so that it lies beneath it; the list is made transparent and
        // borderless below to let the panel show through.
        addPicture(pos, image("list"));
        auto* list = new scl::CListBox(this);
        m_controls.emplace_back(WIN(list));
        // Taken from the height, so the inset grows with the form: a panel 130 high leaves 10 on
        // each side, and the list is 20 smaller both ways.
        const int inset = pos.height / 13;
        CPosition inner(pos.x + inset, pos.y + inset, pos.width - 2 * inset, pos.height - 2 * inset);
        inner.fixedWidth = inner.fixedHeight = true;
        list->setItemFont(skinFont("list"));
        list->create(this, inner, skinFont("list"), 0, 203);
        list->setTransparentBackground(true);
        list->setNoBorder(true);
        // The counter gives both the text id, "demo.list-1" to "demo.list-3", and the item's
        // number.
        for (int i = 1; i <= 3; ++i)
            list->addItem(text(CStringUtf8("demo.list-" + std::to_string(i))), i);
        list->setCurrentRow(0);
    }

    addPicture(position("msgicons"), image("msgicons"));
    addPicture(position("flag"), image("flag"));
    addStatic("st-country", text("demo.st-country"));
    addStatic("st-rating", text("demo.st-rating"));
    {
        CPlayerRating rating;
        rating.load(*m_client, "/rating");
        addPicture(position("rating"), rating.getImage(4, -1));
    }

    // The table pieces: the board, chips, a card back and a seat's avatar with its nick letter.
    addCards(position("board"), {"Ah", "Kd", "Qs", "Tc", "9h"});
    addChips(position("chips"), 5);
    {
        CImage back;
        loaderOf(CClientCardBackSkinsManager::instance().getManager(0))
            .loadImage("/back", back, "img", CStringUtf8());
        addPicture(position("back"), back);
    }
    {
        CResLoader& table = loaderOf(CClientTableSkinsManager::instance().getManager(0));
        CImage avatar;
        loadDefaultAvatar(avatar, table);
        // The avatar is fitted before the letter is drawn on it, so the letter is not stretched
        // along with the picture.
        avatar = fitted(avatar, CSize(position("avatar").width, position("avatar").height));
        drawNickAvatar(avatar, text("demo.nick"), "/table/tablegraphics/avatars/avatar-min-size", table);
        addPicture(position("avatar"), avatar);
        addStatic("nick", text("demo.nick"), 1);
    }

    addStatic("hint", text("demo.st-hint"));

    // The loaders belong to the program-wide managers, so a scaling left behind would change what
    // the next reader of these skins gets.
    for (CResLoader* loader : demoLoaders())
        loader->resetScaling();
    setFormRect(CPosition(0, 0, target.width, target.height));
}

void CDemoForm::buildCards()
{
    m_client = &CClientSkinsManager::instance().m_resLoader;
    // The boxes below are fixed pixel values, so scaling left on the loaders must not affect the
    // images.
    for (CResLoader* loader : demoLoaders())
        loader->resetScaling();
    // Margins of 16 around and between two rows 80 high: 16 + 400 + 16 is 432, and 16 + 80 + 16 +
    // 80 + 16 is 208.
    const CSize size(432, 208);
    begin(size);
    setText("Cards");
    // A plain green fill stands behind the cards, so neither the felt skin nor the client
    // background is needed here.
    QPixmap felt(size.width, size.height);
    felt.fill(QColor(0x1e, 0x6b, 0x45));
    setBackgroundImage(fromPixmap(felt));
    addCards(CPosition(16, 16, 400, 80), {"Ah", "Kd", "Qs", "Jc", "Th", "9d"});
    CImage back;
    CResLoader& backs = loaderOf(CClientCardBackSkinsManager::instance().getManager(0));
    backs.loadImage("/back", back, "img", CStringUtf8());
    // The size addCards() gives a card 80 high: 80 * 7 / 10 is 56.
    addPicture(CPosition(16, 112, 56, 80), back);
    CImage mini;
    backs.loadImage("/minicard", mini, "img", CStringUtf8());
    addPicture(CPosition(88, 112, 20, 28), mini);
    // Starts right of the two card pictures and ends at 128 + 288 = 416, in line with the right
    // edge of the card row's area.
    addChips(CPosition(128, 112, 288, 32), 6);
    setFormRect(CPosition(0, 0, size.width, size.height));
}

} // namespace Poker::gui
