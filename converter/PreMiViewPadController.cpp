/*
 * The tablet's per-minute screen, registered by class and given the "/min" conversions.
 */
#include "converter/PreMiViewPadController.h"

#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(PreMiViewPadController);

PreMiViewPadController::PreMiViewPadController()
    : TabletRateViewController(RateScreenMembers::of(timeUnitIndex("/min"))) {}
