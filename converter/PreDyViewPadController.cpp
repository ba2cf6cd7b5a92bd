/*
 * The tablet's per-day screen, registered by class and given the "/d" conversions.
 */
#include "converter/PreDyViewPadController.h"

#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(PreDyViewPadController);

PreDyViewPadController::PreDyViewPadController()
    : TabletRateViewController(RateScreenMembers::of(timeUnitIndex("/d"))) {}
