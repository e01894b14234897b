/*
 * Gives both animation reports empty bodies, so a plain scene ignores them and a derived one
 * overrides what it needs.
 */
#include "gui/table/ctablegraphicsscenebase.h"

namespace Poker::gui
{

CTableGraphicsSceneBase::CTableGraphicsSceneBase(QObject* parent) : QGraphicsScene(parent) {}

CTableGraphicsSceneBase::~CTableGraphicsSceneBase() = default;

void CTableGraphicsSceneBase::onAnimationGroupStarted(CQtCustomAnimationGroup* /*group*/) {}

void CTableGraphicsSceneBase::onAnimationGroupFinished(CQtCustomAnimationGroup* /*group*/) {}

} // namespace Poker::gui
