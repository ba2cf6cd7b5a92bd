/*
 * Registers the phone's per-year screen and binds it to the "/y" conversions.
 */
#include "converter/PreYrViewController.h"

#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(PreYrViewController);

PreYrViewController::PreYrViewController() : PhoneRateViewController(RateScreenMembers::of(timeUnitIndex("/y"))) {}
