/*
 * Builds a vertical reel of prize amounts inside a view area, spins it with Qt property animations
 * and closes the panel once the amounts have come to rest. The constructor fixes the reel's order;
 * LoadSkin then creates one static per pool, stacks them while summing their heights, and starts
 * the spin. The move animations call back into onAnimationFinished, which counts them and closes
 * the panel on the last one. Images and texts come from the skin manager of the helper's table.
 */
#include "forms/lobbygames/cspinandgoslotmachinepanel.h"

#include "forms/lobbygames/ccustompropertyanimation.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"
#include "records/tournament/ctournamentinfoex.h"
#include "table/cgamedatahelperbase.h"
#include "utils/pokerformatter.h"

#include <QEasingCurve>
#include <QGraphicsBlurEffect>
#include <QPoint>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr int kSlotStrips = 3;
constexpr qreal kSlotElasticPeriod = 1.1;
constexpr qreal kSlotBlurStart = 10;
constexpr qreal kSlotBlurEnd = 1;

// Looks the manager up on each call, under table id 0 when there is no helper. Callers must expect
// null: resLoader throws on it, stringBundle falls back to the shared bundle.
gui::CTableSkinsManager* slotSkins(const gui::CGameDataHelperBase* helper)
{
    return gui::CClientTableSkinsManager::instance().getManager(
        helper != nullptr ? helper->tableInfo().m_tableId : 0);
}

} // namespace

CSpinAndGoSlotMachinePanel::CSpinAndGoSlotMachinePanel(cdm::IClientSessionState* dataModel,
                                                       cc::CNotificationPump* pump,
                                                       gui::CPokerDialogsHolder* holder,
                                                       gui::CGameDataHelperBase* helper, int64_t wonPrizePool,
                                                       const std::vector<int64_t>& possiblePrizePools)
    : gui::CWidgetPokerPanel(dataModel, pump, holder, true),
      m_reel(makeReel(wonPrizePool, possiblePrizePools)), m_helper(helper),
      m_viewArea(scl::IStatic::createInstance(0, nullptr))
{
}

CSpinAndGoSlotMachinePanel::~CSpinAndGoSlotMachinePanel()
{
    // The group goes first, as its animations hold a callback on this panel. The QPointer is
    // already null if the group has deleted itself after stopping.
    if (m_group)
        delete m_group.data();
    CSpinAndGoSlotMachinePanel::destroyWindow();
}

// The won pool goes in once, whether the list holds it several times or not at all. For a win of
// 50 and pools 20, 50, 1000, 50 the reel is 50, 1000, 20.
std::vector<int64_t> CSpinAndGoSlotMachinePanel::makeReel(int64_t wonPrizePool,
                                                          const std::vector<int64_t>& possiblePrizePools)
{
    std::vector<int64_t> others;
    for (int64_t pool : possiblePrizePools)
        if (pool != wonPrizePool)
            others.push_back(pool);
    std::sort(others.begin(), others.end(), std::greater<int64_t>());
    std::vector<int64_t> reel{wonPrizePool};
    reel.insert(reel.end(), others.begin(), others.end());
    return reel;
}

CStringUtf8 CSpinAndGoSlotMachinePanel::skinPath() const
{
    return m_formTag == 1 ? CStringUtf8("/spin_and_go_slot_machine_panel_vertical")
                          : CStringUtf8("/spin_and_go_slot_machine_panel");
}

gui::CResLoader& CSpinAndGoSlotMachinePanel::resLoader() const
{
    gui::CTableSkinsManager* skins = slotSkins(m_helper);
    if (skins == nullptr)
        throw std::logic_error("No table skin is loaded");
    return skins->m_resLoader;
}

CLocalizedStringBundle& CSpinAndGoSlotMachinePanel::stringBundle() const
{
    gui::CTableSkinsManager* skins = slotSkins(m_helper);
    return skins != nullptr ? skins->m_strings : CLocalizedStringBundle::instance();
}

void CSpinAndGoSlotMachinePanel::destroyPrizes()
{
    for (const auto& prize : m_prizes)
        if (scl::WIN(prize.get())->isWindow())
            scl::WIN(prize.get())->destroyWindow();
    m_prizes.clear();
    // LoadSkin adds to this height from zero; a leftover sum would push a reloaded reel down and
    // lengthen its travel.
    m_stripHeight = 0;
}

void CSpinAndGoSlotMachinePanel::destroyWindow()
{
    destroyPrizes();
    if (scl::WIN(m_viewArea.get())->isWindow())
        scl::WIN(m_viewArea.get())->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

void CSpinAndGoSlotMachinePanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    m_characters.clear();
    if (loader.hasNode(path + "/characters"))
    {
        std::map<CStringUtf8, scl::CImage> images;
        loader.loadImageCharMap(path + "/characters", images);
        for (const auto& [character, image] : images)
            m_characters.setImage(character, image);
    }
    if (scl::WIN(m_viewArea.get())->isWindow())
        scl::WIN(m_viewArea.get())->destroyWindow();
    destroyPrizes();
    loader.loadStatic(this, -1, path + "/view_area", 0, CStringUtf8(), *m_viewArea);
    const int32_t moneyType =
        m_helper != nullptr ? m_helper->tournamentInfo().m_moneyType : Poker::CTournamentInfoEx().m_moneyType;
    for (int64_t value : m_reel)
    {
        auto prize = std::unique_ptr<scl::IStatic>(scl::IStatic::createInstance(0, nullptr));
        if (m_characters.size() != 0)
            prize->setCharacterImages(&m_characters);
        loader.loadStatic(scl::WIN(m_viewArea.get()), -1, path + "/st_prize", 0,
                          utils::formatFunds(value, moneyType, true, true, false), *prize);
        scl::IWindow* w = scl::WIN(prize.get());
        const scl::CPosition place = w->windowRect();
        // Each amount is loaded at the same node position, then shifted by the heights before it:
        // three amounts 40 high move down by 0, 40 and 80, and the strip ends up 120 high.
        w->move(place.x, place.y + m_stripHeight);
        m_stripHeight += place.height;
        m_prizes.push_back(std::move(prize));
    }
    if (scl::IWindow* background = backgroundControl(); background != nullptr && background->isWindow())
        scl::WIN(m_viewArea.get())->stackUnder(background);
    // Comes last, since the spin reads the widgets' positions and the full strip height.
    startAnimation();
}

void CSpinAndGoSlotMachinePanel::startAnimation()
{
    if (m_group)
        delete m_group.data();
    m_finishedCount = 0;
    auto* group = new QParallelAnimationGroup();
    m_group = group;
    const int viewHeight = scl::WIN(m_viewArea.get())->windowRect().height;
    const int before = 0;
    for (const auto& prize : m_prizes)
    {
        auto* widget = qobject_cast<QWidget*>(scl::WIN(prize.get())->qObject());
        if (widget == nullptr)
            continue;
        auto* move = new CCustomPropertyAnimation(
            widget->height(), m_stripHeight, viewHeight, [this] { onAnimationFinished(); }, widget, "pos",
            group);
        move->setDuration(kDurationMs);
        const QPoint start = widget->pos();
        move->setStartValue(start);
        // Three whole strip heights up: with a strip of 120, an amount starting at 40 ends at
        // -320. The distance is a multiple of the strip, so each amount keeps its place in the
        // cycle and the reel rests in the order it began with.
        move->setEndValue(QPoint(start.x(), start.y() - before - kSlotStrips * m_stripHeight));
        QEasingCurve elastic(QEasingCurve::OutElastic);
        elastic.setPeriod(kSlotElasticPeriod);
        move->setEasingCurve(elastic);
        auto* blur = new QGraphicsBlurEffect();
        blur->setBlurHints(QGraphicsBlurEffect::AnimationHint);
        widget->setGraphicsEffect(blur);
        auto* fade = new QPropertyAnimation(blur, "blurRadius", group);
        fade->setDuration(kDurationMs);
        fade->setEasingCurve(QEasingCurve::OutCubic);
        fade->setStartValue(kSlotBlurStart);
        fade->setEndValue(kSlotBlurEnd);
    }
    // The group frees itself and its animations when it stops, which clears m_group; hence the
    // null checks elsewhere.
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void CSpinAndGoSlotMachinePanel::stopAnimation()
{
    if (m_group && m_group->state() == QAbstractAnimation::Running)
        m_group->stop();
}

void CSpinAndGoSlotMachinePanel::onAnimationFinished()
{
    ++m_finishedCount;
    if (m_finishedCount == m_prizes.size() && !m_closing && isWindow())
    {
        // Set before closeDialog, so that a callback arriving during the close cannot ask for a
        // second one.
        m_closing = true;
        closeDialog(kFinishedResult);
    }
}

void CSpinAndGoSlotMachinePanel::formClosed(int result)
{
    // Marked before the stop, because stopping can deliver the outstanding callbacks at once and
    // they must not call closeDialog on a form that is already closing.
    m_closing = true;
    stopAnimation();
    gui::CWidgetPokerPanel::formClosed(result);
}

} // namespace Poker::forms
