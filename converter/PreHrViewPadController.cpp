/*
 * The tablet's per-hour screen, registered by class and given the "/h" conversions.
 */
#include "converter/PreHrViewPadController.h"

#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(PreHrViewPadController);

PreHrViewPadController::PreHrViewPadController()
    : TabletRateViewController(RateScreenMembers::of(timeUnitIndex("/h"))) {}
