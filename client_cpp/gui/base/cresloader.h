#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/base/nocopy.h"
#include "lum/xml/cxmlelem.h"
#include "scl/base/sclcolor.h"
#include "scl/base/sclcontroltext.h"
#include "scl/base/sclfont.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclimagematrix.h"
#include "scl/base/sclposition.h"
#include "scl/base/sclscaling.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class TiXmlDocument;
class TiXmlElement;

namespace Poker::scl
{
class CCalendar;
class CFormBackground;
class CGradient;
class CGraphicsText;
class CGrid;
class CListBox;
class IBanner;
class IButton;
class ICheckBox;
class IComboBox;
class IControl;
class IDateTimePicker;
class IEdit;
class IHyperLink;
class IProgressBar;
class IRichEdit;
class IStatic;
class ITouchedListView;
class ITrackBar;
class IWindow;
class CStatusBar;
struct CTouchedListViewCellPart;
} // namespace Poker::scl

namespace Poker::gui
{

class IActionButton;
class IPokerPanel;
class IResDataProvider;
class INLSTagProvider;

// Colour text of a description: trimmed; empty gives opaque black, "#RRGGBB" or
// "#AARRGGBB" their value, anything else 0.
scl::CColor parseColorValue(const lum::base::CStringUtf8& text);

// One size variant of a font element: applies from the target size `size` upwards.
struct CFontSizeVariant
{
    scl::CSize size;
    scl::CFont font;
    scl::CScaling rule;
    scl::CScaling altRule;
};

// Applies the layout descriptions of a skin's "res.xml" to the controls of a form. One per
// skins manager; the manager replaces the document when it loads another skin.
class CResLoader : private lum::base::NoCopy
{
public:
    // The providers are not owned; the tag provider may be null.
    CResLoader(IResDataProvider* dataProvider, INLSTagProvider* tagProvider);
    ~CResLoader();

    // Parses the file as UTF-8 XML and checks it: a parse error throws EXmlException with
    // the file, the parser's description, row and column; a document without a root
    // element throws EXmlNullNode. The document held so far stays when it throws.
    void loadDocument(const lum::base::CStringUtf8& path);

    const TiXmlDocument& document() const { return *m_document; }

    // The design and target sizes of the form being loaded; resetScaling sets both to 0x0.
    void setScaling(const scl::CSize& designSize, const scl::CSize& targetSize)
    {
        m_designSize = designSize;
        m_targetSize = targetSize;
    }
    void resetScaling() { setScaling(scl::CSize(), scl::CSize()); }
    // Both sizes set (every side above 0) and different.
    bool isScaled() const
    {
        return m_designSize.width > 0 && m_designSize.height > 0 && m_targetSize.width > 0 &&
               m_targetSize.height > 0 && m_designSize != m_targetSize;
    }
    const scl::CSize& designSize() const { return m_designSize; }
    const scl::CSize& targetSize() const { return m_targetSize; }
    int aspectRatioKind() const { return m_aspectRatioKind; }
    void setAspectRatioKind(int kind) { m_aspectRatioKind = kind; }
    // The player's choice of screen shape (1-9); 0 measures the screen again on the next
    // detectAspectRatioClass.
    void setAspectRatioClass(int kind) { m_aspectRatioKind = kind; }
    const char* aspectRatioClassName() const { return aspectRatioName(m_aspectRatioKind); }
    double aspectRatioClassValue() const { return aspectRatio(m_aspectRatioKind); }
    IResDataProvider* dataProvider() const { return m_dataProvider; }
    INLSTagProvider* tagProvider() const { return m_tagProvider; }

    scl::CScalingContext scalingContext() const { return scl::CScalingContext(m_designSize, m_targetSize); }

    // Lookup. A path is "/a/b[attr=value]/c" from the root element; each element in turn
    // is tried language-tagged before the plain path. getNode throws EElementNotFound.
    // Answers are kept per path and tagging (the tag provider's tag of the empty name) until
    // the next document is loaded.
    lum::base::xml::CXmlElem getNode(const lum::base::CStringUtf8& path) const;
    bool hasNode(const lum::base::CStringUtf8& path) const;
    static void splitPath(const lum::base::CStringUtf8& path, std::vector<lum::base::CStringUtf8>& elements);
    // The path with only element `index` tagged (its attribute filter kept).
    lum::base::CStringUtf8 taggedPathVariant(const std::vector<lum::base::CStringUtf8>& elements,
                                             size_t index) const;

    // Attribute getters by path: false when the path or the attribute is missing.
    bool getAttribute(const lum::base::CStringUtf8& path, const lum::base::CStringUtf8& name,
                      lum::base::CStringUtf8& out) const;
    // Read like atoi (leading blanks, sign, digits; none gives 0), saturated at the int range.
    bool getIntAttribute(const lum::base::CStringUtf8& path, const lum::base::CStringUtf8& name,
                         int& out) const;
    // "true"/"false" in any ASCII case; other text answers false and leaves `out`.
    bool getBoolAttribute(const lum::base::CStringUtf8& path, const lum::base::CStringUtf8& name,
                          bool& out) const;
    // The child's "capitalize" is exactly "true"; the path must exist.
    bool getCapitalizeAttribute(const lum::base::CStringUtf8& path,
                                const lum::base::CStringUtf8& child) const;
    // The attribute's text or empty; the path must exist.
    lum::base::CStringUtf8 getAttributeValue(const lum::base::CStringUtf8& path,
                                             const lum::base::CStringUtf8& name) const;
    // "K" 2, "D" 1, anything else 0.
    static int parseResizeMode(const lum::base::CStringUtf8& text);
    static int atoiSaturated(const lum::base::CStringUtf8& text);

    // Places a panel inside `parent` from the panel's own skin node: position, unscaled
    // original size, rules, control id, tab stop, visibility and anchor set. A panel
    // whose window exists is created again with its children scaled from its original to
    // its placed size, and keeps its visibility. Flags: 0x40 hidden, 0x800 no tab stop,
    // 0x80000000 keeps x and y in a parent that is not a form. The scaling pair is the
    // same afterwards, also when the panel's start-up throws.
    void loadControl(scl::IWindow* parent, int ctrlId, unsigned flags, IPokerPanel* panel);

    bool isTabStop(const lum::base::CStringUtf8& path) const;
    bool isVisible(const lum::base::CStringUtf8& path) const;

    // Positions: the default is (0, 0, 100, 20) left/top without explicit size. Enclosing
    // positions of the same name are added up to an "abs" one; scaled by the "resize" rule
    // found for the position while the loader is scaled.
    bool getPosition(const lum::base::CStringUtf8& path, scl::CPosition& out,
                     const lum::base::CStringUtf8& name) const;
    bool getPositionFromNode(const lum::base::xml::CXmlElem& element, scl::CPosition& out,
                             const lum::base::CStringUtf8& name) const;
    // The rule element is `element` itself when it has that name, else the nearest child
    // of that name on the element or its ancestors. False (out unchanged) when none.
    bool loadResizeRule(const lum::base::CStringUtf8& path, scl::CScaling& out,
                        const lum::base::CStringUtf8& name) const;
    static bool loadResizeRuleFromNode(const lum::base::xml::CXmlElem& element, scl::CScaling& out,
                                       const lum::base::CStringUtf8& name);
    static bool parseHAlign(const lum::base::xml::CXmlElem& element, const lum::base::CStringUtf8& name,
                            int& out);
    static bool parseVAlign(const lum::base::xml::CXmlElem& element, const lum::base::CStringUtf8& name,
                            int& out);
    // Turns a rectangle given by its top-left corner into one given by its anchor.
    static void alignPosition(scl::CPosition& position);

    // "capitalize" (exactly "true") to the control's text; nothing when absent.
    static void loadCapitalize(const lum::base::xml::CXmlElem& element, scl::CControlText& text);
    // The "offset" child's l, t, r, b (0 when absent), scaled while the loader is scaled, as
    // the control's original and current text margins. False without "offset".
    bool loadTextMargins(const lum::base::xml::CXmlElem& element, scl::CControlText& text) const;

    // Fonts: the element's or nearest ancestor's font element, the variant for the target
    // size, its size scaled by the primary rule.
    bool loadFont(const lum::base::CStringUtf8& path, scl::CFont& out,
                  const lum::base::CStringUtf8& name) const;
    bool loadFontFromNode(const lum::base::xml::CXmlElem& element, scl::CFont& out,
                          const lum::base::CStringUtf8& name) const;
    static void ParseFontNode(const lum::base::xml::CXmlElem& fontNode,
                              std::vector<CFontSizeVariant>& variants);
    static void ParseSingleFontNode(const lum::base::xml::CXmlElem& fontNode, scl::CFont& font);
    static lum::base::xml::CXmlAttribute findInheritedAttribute(const lum::base::xml::CXmlElem& element,
                                                                const lum::base::CStringUtf8& name);
    static const scl::CFont& defaultFont();

    // Value elements.
    // A linear gradient replaces `gradient`'s content; "radial"/"conical" leave it.
    static bool ParseGradientNode(const lum::base::xml::CXmlElem& element,
                                  std::unique_ptr<scl::CGradient>& gradient);
    // An element without "src" whose "w" and "h" are above 0; "color" sets `color` when present.
    static bool getSolidColor(const lum::base::xml::CXmlElem& element, scl::CSize& size, scl::CColor& color);
    lum::base::CStringUtf8 makePath(const lum::base::CStringUtf8& name) const;
    // The text of the element's first child when it is text; empty otherwise.
    static lum::base::CStringUtf8 nodeText(const lum::base::xml::CXmlElem& element);

    // Images. The reader: finds the file (class, size and density variants while scaled),
    // loads it and applies "pos" (crop) and "w"/"h" (stretch). `converted` tells that a
    // variant of another pixel size (or a scaled solid colour) was loaded; `size` is the
    // described size.
    bool loadImageElement(const lum::base::xml::CXmlElem& element, scl::CImage& image, bool& converted,
                          scl::CSize& size, const lum::base::CStringUtf8& fileName, int cols, int rows) const;
    static bool loadSolidColourImage(const lum::base::xml::CXmlElem& element, scl::CImage& image);
    static bool getImageSizeFromAttributes(const lum::base::xml::CXmlElem& element, scl::CSize& size);
    bool getImageElementSize(const lum::base::xml::CXmlElem& element, scl::CSize& size,
                             const lum::base::CStringUtf8& fileName) const;
    static lum::base::CStringUtf8 insertFileSuffix(const lum::base::CStringUtf8& name,
                                                   const lum::base::CStringUtf8& suffix, bool withDot);
    static const char* aspectRatioName(int kind);
    static double aspectRatio(int kind);
    // The class nearest to the screen's long/short ratio (ties to the lower class); 9 without
    // a screen size. Runs only while the class is 0.
    int detectAspectRatioClass(const scl::CSize& screen);
    // The same for the primary screen (no screen: class 9).
    int detectAspectRatioClass();
    // Prefixes of the "rpath" children of the element and its ancestors, outer first; an
    // absolute one cuts off what is above it.
    static lum::base::CStringUtf8 folderPrefix(const lum::base::xml::CXmlElem& element, bool useOverrides);

    bool loadImage(const lum::base::CStringUtf8& path, scl::CImage& image, const lum::base::CStringUtf8& name,
                   const lum::base::CStringUtf8& fileName) const;
    bool loadImageFromNode(const lum::base::xml::CXmlElem& element, scl::CImage& image,
                           const lum::base::CStringUtf8& fileName) const;
    // The "img" child and the "pos" child; the point is the top-left corner of the position
    // sized as the image. The path form needs both children.
    bool loadImageWithPoint(const lum::base::CStringUtf8& path, scl::CImageWithPoint& image) const;
    bool loadImageWithPointFromNode(const lum::base::xml::CXmlElem& element,
                                    scl::CImageWithPoint& image) const;
    bool loadImageMatrixFromNode(const lum::base::xml::CXmlElem& element, scl::CImageMatrix& matrix, int cols,
                                 int rows, const lum::base::CStringUtf8& fileName) const;
    bool loadImageMatrixChild(const lum::base::xml::CXmlElem& element, scl::CImageMatrix& matrix,
                              const lum::base::CStringUtf8& fileName) const;
    bool loadImageMatrix(const lum::base::CStringUtf8& path, scl::CImageMatrix& matrix,
                         const lum::base::CStringUtf8& name, const lum::base::CStringUtf8& fileName) const;
    bool getImageNaturalSize(const lum::base::xml::CXmlElem& element, scl::CSize& size) const;

    // Text lists and small readers.
    // The lines of the file named by the element's "text" (relative names get the folder
    // prefix): CR before LF dropped, empty lines, a line starting with a byte-order mark
    // and lines that are not UTF-8 skipped. Throws EOSError for a missing or empty file.
    std::vector<lum::base::CStringUtf8>& loadTextList(const lum::base::CStringUtf8& path,
                                                      std::vector<lum::base::CStringUtf8>& list,
                                                      lum::base::CStringUtf8& main) const;
    lum::base::CStringUtf8 textFolderPrefix(const lum::base::CStringUtf8& path) const;
    // The whole resource; its size. EOSError (localized text + name) when missing, empty or unreadable.
    int32_t loadResToBuffer(std::unique_ptr<char[]>& buffer, const lum::base::CStringUtf8& name) const;
    bool loadImageCharMap(const lum::base::CStringUtf8& path,
                          std::map<lum::base::CStringUtf8, scl::CImage>& map) const;
    bool loadAttributeIntMap(const lum::base::CStringUtf8& path,
                             std::map<lum::base::CStringUtf8, int>& map) const;

    // Background themes. The source names the themes folder ("client_backgrounds" or
    // "table_backgrounds") and the current skin folder of the background skins manager;
    // false when this loader has no themes (or the theme skin is not loaded).
    using ThemeSource =
        std::function<bool(lum::base::CStringUtf8& themesFolder, lum::base::CStringUtf8& skinFolder)>;
    void setThemeSource(ThemeSource source) { m_themeSource = std::move(source); }
    // The theme name (last folder component, "base" when its folder is missing) and the
    // themes folder ending with "/" (the "../../../" one when the skin has none of its own).
    bool resolveBackgroundTheme(lum::base::CStringUtf8& name, lum::base::CStringUtf8& folder) const;
    static bool isAbsolutePath(const lum::base::CStringUtf8& name);
    lum::base::CStringUtf8 resourcePathOfElement(const lum::base::xml::CXmlElem& element,
                                                 bool useOverrides) const;
    // The child image (when present) and the "resize" rule found for the element.
    bool loadImageAndResizeRule(const lum::base::CStringUtf8& path, scl::CImage& image, scl::CScaling& rule,
                                const lum::base::CStringUtf8& name) const;
    // The form's picture drawn over its theme picture, its rule ("resize-alt" when there is
    // one) and the manual-resize flag (absent: true with an image; false without one).
    void loadBackgroundImage(const lum::base::CStringUtf8& path, scl::CImage& image, scl::CScaling& rule,
                             bool& manualResize) const;
    // Sets the form's background from the node: the picture over its theme, the stored
    // (design) size, the manual-resize and force-aspect-ratio flags and the background
    // control's rules; the control is moved to 0, 0 when it lies elsewhere.
    void loadFormBackground(const lum::base::CStringUtf8& path, scl::CFormBackground& background) const;

    // Card backs: the current card-back skin folder, asked of its skins manager.
    void setCardBackSource(std::function<lum::base::CStringUtf8()> source)
    {
        m_cardBackSource = std::move(source);
    }
    // "../../../cards/back/<skin or base>/minicard.png"; empty without that cards folder.
    lum::base::CStringUtf8 cardBackMiniCardPath() const;

    // Controls. Each reads the control's element, sets position, fonts, image strip, rules,
    // margins and flags, creates the control under the parent and shows or hides it
    // (hidden with flag 0x40 or "visible" "false"). A missing element throws
    // EElementNotFound before anything is created. The pointer overloads do nothing for null.
    void loadButton(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                    const lum::base::CStringUtf8& text, scl::IButton& button,
                    const lum::base::CStringUtf8& altText = lum::base::CStringUtf8(), bool loadImages = true);
    void loadButton(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                    const lum::base::CStringUtf8& text, scl::IButton*& button,
                    const lum::base::CStringUtf8& altText = lum::base::CStringUtf8(), bool loadImages = true);
    void loadCheckBox(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                      const lum::base::CStringUtf8& text, scl::ICheckBox& checkBox);
    void loadCheckBox(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                      const lum::base::CStringUtf8& text, scl::ICheckBox*& checkBox);
    // A static without explicit width or height takes its image's natural size; the image is
    // loaded for the static's size. The loader's scaling pair is restored on every exit.
    void loadStatic(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                    const lum::base::CStringUtf8& text, scl::IStatic& control);
    void loadStatic(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                    const lum::base::CStringUtf8& text, scl::IStatic*& control);
    // The element's required "pos"; "visible" shows only when exactly "true".
    void loadStaticFromNode(scl::IWindow* parent, int id, const lum::base::xml::CXmlElem& element,
                            unsigned flags, const lum::base::CStringUtf8& text, scl::IStatic& control);
    void loadHyperLink(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                       const lum::base::CStringUtf8& text, scl::IHyperLink& link);
    void loadHyperLink(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                       const lum::base::CStringUtf8& text, scl::IHyperLink*& link);
    void loadEdit(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                  const lum::base::CStringUtf8& text, scl::IEdit& edit);
    void loadEdit(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                  const lum::base::CStringUtf8& text, scl::IEdit*& edit);
    void loadTrackBar(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                      scl::ITrackBar& trackBar);
    void loadTrackBar(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                      scl::ITrackBar*& trackBar);
    // One text colour per name, in the caller's order ("colorset", else opaque black); the
    // line backgrounds only when names are given.
    void loadRichEdit(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                      scl::IRichEdit& edit, std::initializer_list<const char*> colorNames = {});
    void loadComboBox(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                      scl::IComboBox& comboBox);
    void loadComboBox(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                      scl::IComboBox*& comboBox);
    void loadListBox(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                     scl::CListBox& listBox);
    void loadGrid(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                  scl::CGrid& grid);
    void loadGrid(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                  scl::CGrid*& grid);
    // Background ("img", else "imgm", under the list's own: the theme's "bg-theme" picture),
    // the "cell" descriptions and the "header-cell".
    void loadTouchedListView(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                             scl::ITouchedListView& list);
    void loadTouchedListView(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                             scl::ITouchedListView*& list);
    // Fills the list's description named by the cell's "id" (empty: the default one). The
    // default cell's left text font becomes `listFont` for the cells read after it.
    void loadTouchedListCell(const lum::base::xml::CXmlElem& cell, scl::ITouchedListView& list,
                             scl::CFont& listFont) const;
    // The button part (an IButton of the same object) as a button with an empty text, then
    // the "type" of every "action" child, each once.
    void loadActionButton(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                          IActionButton& button);
    void loadActionButton(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                          IActionButton*& button);
    // The page from "params" ("url", "base-url", "url-options-key", "default") or from a
    // "url" beside the element. Addresses with a scheme other than http, https or file are
    // refused and logged; a name without a scheme becomes a file address inside the content
    // folder unless the form completes it (base address or options key).
    void loadBanner(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                    scl::IBanner& banner);
    void loadBanner(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                    scl::IBanner*& banner);
    // The strip ("img": 2 rows, +1 with 0x20, +1 with 0x8 after "hasHot"); on the widgets
    // back end the popup calendar takes the node's "style-sheet", else the root's
    // "calendar-style-sheet".
    void loadDateTimePicker(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                            scl::IDateTimePicker& picker);
    void loadDateTimePicker(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                            scl::IDateTimePicker*& picker);
    // "caption": "height" (scaled by the calendar's rule while the loader is scaled) and "color".
    void loadCalendar(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                      scl::CCalendar& calendar);
    // "img" is one picture unless its "hasState" is "true" (two rows: background, fill).
    void loadProgressBar(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                         scl::IProgressBar& bar);
    void loadProgressBar(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                         scl::IProgressBar*& bar);
    // Gradient "colors", named "img" pictures, and one item per named "panel" in document
    // order with its "statictext".
    void loadStatusBar(scl::IWindow* parent, int id, const lum::base::CStringUtf8& path, unsigned flags,
                       scl::CStatusBar& statusBar);
    // The "text" child's content, upper-cased with its "capitalize" "true"; false without it.
    bool loadText(const lum::base::CStringUtf8& path, lum::base::CStringUtf8& text,
                  const lum::base::CStringUtf8& name = "text") const;
    // Position (aligned) and font of a table-drawing text; true when both were found.
    bool loadGraphicsText(const lum::base::CStringUtf8& path, const lum::base::CStringUtf8& text,
                          scl::CGraphicsText& item) const;
    // The "img" of the root element "icon"; empty when missing or unreadable.
    void loadIcon(scl::CImage& image) const;

    // Device pixel ratio of the screen (density variants are searched up to 1.9); 0 or less
    // follows the application's ratio.
    void setPixelRatio(double ratio) { m_pixelRatio = ratio; }
    double pixelRatio() const;

private:
    lum::base::xml::CXmlElem rootElement() const;
    // The relative "src" with the prefix with overrides when that file exists, else without.
    lum::base::CStringUtf8 imageFileName(const lum::base::xml::CXmlElem& element,
                                         const lum::base::CStringUtf8& src) const;
    bool imageExists(const lum::base::CStringUtf8& name, scl::CSize& size) const;
    // The best size or density variant of `name` for the target ("" when none); with a
    // template, candidates are judged by the template's same variant.
    // The picture over its theme, the "resize" rule, the "resize-alt" rule when there is one.
    void composeBackground(const lum::base::CStringUtf8& path, scl::CImage& image, scl::CScaling& rule,
                           scl::CScaling& altRule, bool& hasAltRule, bool& manualResize) const;
    // One part of a cell side ("img", "text", "sub-text"): "pos", "resize" (else `rule`),
    // "font" (else `font`).
    void loadCellPart(const lum::base::xml::CXmlElem& element, scl::CTouchedListViewCellPart& part,
                      const scl::CScaling& rule, const scl::CFont& font) const;
    // The element's "pos" (default 0, 0, 100, 20).
    scl::CPosition controlPosition(const lum::base::xml::CXmlElem& element) const;
    // What every control loader reads first: the node, its position and its "font".
    struct CControlNode
    {
        lum::base::xml::CXmlElem element;
        scl::CPosition position;
        scl::CFont font;
    };
    CControlNode controlNode(const lum::base::CStringUtf8& path) const;
    // A banner address as it is to be stored: a refused one (scheme other than http, https
    // or file; a file outside the content folder) is logged and answers false.
    bool bannerAddress(const lum::base::CStringUtf8& path, lum::base::CStringUtf8& address,
                       bool completedByForm) const;
    // The "resize" rule to the control and, only then, "resize-alt" as its current rule.
    static void applyRules(const lum::base::xml::CXmlElem& element, scl::IControl& control);
    // Shown unless the flags hold 0x40 or "visible" is "false".
    static void showControl(const lum::base::xml::CXmlElem& element, scl::IWindow& window, unsigned flags);
    lum::base::CStringUtf8 chooseVariant(const lum::base::CStringUtf8& name,
                                         const lum::base::CStringUtf8& tmpl, const scl::CSize& reference,
                                         const scl::CSize& target, int cols, int rows) const;

    IResDataProvider* m_dataProvider;
    INLSTagProvider* m_tagProvider;
    std::unique_ptr<TiXmlDocument> m_document;
    // getNode's answers (null: not found) and the parsed font elements, both of m_document;
    // a form loads the same elements many times (each control, hasNode before getNode).
    mutable std::unordered_map<std::string, const TiXmlElement*> m_nodes;
    mutable std::unordered_map<const TiXmlElement*, std::vector<CFontSizeVariant>> m_fonts;
    // Screen aspect-ratio class that picks image variants; 0 until set.
    int m_aspectRatioKind = 0;
    // The size the skin describes the form for and the size it is loaded for; scaling
    // applies only while both are set and differ.
    scl::CSize m_designSize;
    scl::CSize m_targetSize;
    double m_pixelRatio = 0.0;
    ThemeSource m_themeSource;
    std::function<lum::base::CStringUtf8()> m_cardBackSource;
};

} // namespace Poker::gui
