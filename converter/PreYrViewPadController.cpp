/*
 * The tablet's per-year screen, registered by class and given the "/y" conversions.
 */
#include "converter/PreYrViewPadController.h"

#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(PreYrViewPadController);

PreYrViewPadController::PreYrViewPadController()
    : TabletRateViewController(RateScreenMembers::of(timeUnitIndex("/y"))) {}
