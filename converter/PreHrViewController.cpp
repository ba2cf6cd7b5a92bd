/*
 * Registers the phone's per-hour screen and binds it to the "/h" conversions.
 */
#include "converter/PreHrViewController.h"

#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(PreHrViewController);

PreHrViewController::PreHrViewController() : PhoneRateViewController(RateScreenMembers::of(timeUnitIndex("/h"))) {}
