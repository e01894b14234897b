#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <map>

namespace Poker::scl
{
class IButtonEvents;
}

namespace Poker::gui
{

// A preset button of the table's bet-size panel: its type (0 to 8) is the rule by which
// pressing it sets the bet, one type before the flop and another from the flop on.
//   0 "cbt.none" (no text), 1 "cbt.min", 2 "cbt.bank" (pot), 3 "cbt.allin",
//   4 "cbt.bb" (a multiple of the big blind; pre-flop only),
//   5 "cbt.12", 6 "cbt.23", 7 "cbt.34", 8 "cbt.percent" (parts of the pot; post-flop only).
// The implementations put this part before a widget button in one object.
class IChangeCashButton
{
public:
    virtual ~IChangeCashButton() = default;

    // A widgets button (subsystem 0) built on the event processor; null for any other
    // subsystem. The caller owns it. A null event processor is a programming error.
    static IChangeCashButton* createInstance(int subsystem, scl::IButtonEvents* eventProcessor);

    // Throws ELogicError for a type above 4; the type in force is not touched.
    void setPreFlopType(int type);
    // Throws ELogicError for type 4; the type in force is not touched.
    void setPostFlopType(int type);
    // Put the street's type in force; type 0 clears the text. Always true.
    bool switchToPreFlop();
    bool switchToPostFlop();
    // Puts one of the two stored types in force (0 clears the text); any other type: false,
    // nothing changes.
    bool setType(int type);
    // Stored as given, unchecked.
    void setPreFlopTypeName(const lum::base::CStringUtf8& name) { m_preFlopTypeName = name; }
    void setPostFlopTypeName(const lum::base::CStringUtf8& name) { m_postFlopTypeName = name; }
    void setBigBlindMultiplier(double multiplier) { m_bigBlindMultiplier = multiplier; }
    void setPotPercent(uint32_t percent) { m_potPercent = percent; }

    int type() const { return m_type; }
    int preFlopType() const { return m_preFlopType; }
    int postFlopType() const { return m_postFlopType; }
    const lum::base::CStringUtf8& preFlopTypeName() const { return m_preFlopTypeName; }
    const lum::base::CStringUtf8& postFlopTypeName() const { return m_postFlopTypeName; }
    bool isPreFlop() const { return m_isPreFlop; }
    double bigBlindMultiplier() const { return m_bigBlindMultiplier; }
    uint32_t potPercent() const { return m_potPercent; }

    // All nine types with their texts.
    static std::map<int, lum::base::CStringUtf8> typeNames();
    // Exact, case-sensitive; an unknown text (and "cbt.none") gives 0.
    static int typeFromText(const lum::base::CStringUtf8& text);
    // Types 1 to 8; 0 and values outside the table give the empty text.
    static lum::base::CStringUtf8 typeToText(int type);
    static bool isPreFlopType(int type) { return type < 5; }
    static bool isPostFlopType(int type) { return type != 4; }
    static bool isBigBlindType(int type) { return type == 4; }

protected:
    // Clears the text of the button this part belongs to.
    void clearButtonText();

    int m_type = 0;
    int m_preFlopType = 0;
    int m_postFlopType = 0;
    lum::base::CStringUtf8 m_preFlopTypeName = "cbt.none";
    lum::base::CStringUtf8 m_postFlopTypeName = "cbt.none";
    bool m_isPreFlop = true;
    double m_bigBlindMultiplier = 0;
    uint32_t m_potPercent = 0;
};

} // namespace Poker::gui
