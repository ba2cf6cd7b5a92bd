/*
 * The tablet's per-second screen, registered by class and given the "/s" conversions.
 */
#include "converter/PreViewPadController.h"

#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(PreViewPadController);

PreViewPadController::PreViewPadController()
    : TabletRateViewController(RateScreenMembers::of(timeUnitIndex("/s"))) {}
