/*
 * Registers the phone's per-day screen and binds it to the "/d" conversions.
 */
#include "converter/PreDyViewController.h"

#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(PreDyViewController);

PreDyViewController::PreDyViewController() : PhoneRateViewController(RateScreenMembers::of(timeUnitIndex("/d"))) {}
