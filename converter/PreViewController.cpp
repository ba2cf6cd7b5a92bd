/*
 * Registers the phone's per-second screen and binds it to the "/s" conversions.
 */
#include "converter/PreViewController.h"

#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(PreViewController);

PreViewController::PreViewController() : PhoneRateViewController(RateScreenMembers::of(timeUnitIndex("/s"))) {}
