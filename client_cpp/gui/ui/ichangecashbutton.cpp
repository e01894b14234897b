/*
 * Holds two stored bet types, one for each stage of the hand, and the type in force. The setters
 * only store; a switch method or setType then puts a stored type in force, so the types are set
 * first.
 */
#include "gui/ui/ichangecashbutton.h"

#include "gui/ui/cwidgetchangecashbutton.h"
#include "lum/base/eexception.h"
#include "scl/ui/iwindow.h"

namespace Poker::gui
{

namespace
{

// The index is the type number, so the order is fixed: "cbt.bb" at index 4 is the type that the
// pre-flop and post-flop checks test for.
const char* const kTypeTexts[] = {"cbt.none", "cbt.min", "cbt.bank", "cbt.allin",  "cbt.bb",
                                  "cbt.12",   "cbt.23",  "cbt.34",   "cbt.percent"};
constexpr int kTypeCount = int(sizeof(kTypeTexts) / sizeof(kTypeTexts[0]));

} // namespace

IChangeCashButton* IChangeCashButton::createInstance(int subsystem, scl::IButtonEvents* eventProcessor)
{
    SCL_ASSERT(eventProcessor != nullptr);
    if (subsystem == 0)
        return new CWidgetChangeCashButton(eventProcessor);
    return nullptr;
}

void IChangeCashButton::setPreFlopType(int type)
{
    if (type > 4)
        throw lum::base::ELogicError("IChangeCashButton::setPreFlopType: Wrong pre-flop type");
    m_preFlopType = type;
}

void IChangeCashButton::setPostFlopType(int type)
{
    if (type == 4)
        throw lum::base::ELogicError("IChangeCashButton::setPostFlopType: Wrong post-flop type");
    m_postFlopType = type;
}

bool IChangeCashButton::switchToPreFlop()
{
    m_isPreFlop = true;
    m_type = m_preFlopType;
    // Only type 0 touches the text; for the other types the old text stays until the caller sets a
    // new one.
    if (m_type == 0)
        clearButtonText();
    return true;
}

bool IChangeCashButton::switchToPostFlop()
{
    m_isPreFlop = false;
    m_type = m_postFlopType;
    if (m_type == 0)
        clearButtonText();
    return true;
}

bool IChangeCashButton::setType(int type)
{
    // m_isPreFlop is not changed here, whichever stored type is chosen.
    if (type != m_preFlopType && type != m_postFlopType)
        return false;
    m_type = type;
    if (m_type == 0)
        clearButtonText();
    return true;
}

std::map<int, lum::base::CStringUtf8> IChangeCashButton::typeNames()
{
    std::map<int, lum::base::CStringUtf8> names;
    for (int type = 0; type < kTypeCount; ++type)
        names.emplace(type, kTypeTexts[type]);
    return names;
}

int IChangeCashButton::typeFromText(const lum::base::CStringUtf8& text)
{
    // Starts at 1, because 0 is also the answer for an unknown text.
    for (int type = 1; type < kTypeCount; ++type)
        if (text == kTypeTexts[type])
            return type;
    return 0;
}

lum::base::CStringUtf8 IChangeCashButton::typeToText(int type)
{
    if (type < 1 || type >= kTypeCount)
        return lum::base::CStringUtf8();
    return kTypeTexts[type];
}

void IChangeCashButton::clearButtonText()
{
    scl::WIN(this)->setText(lum::base::CStringUtf8());
}

} // namespace Poker::gui
