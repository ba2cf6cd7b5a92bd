/*
 * Registers the phone's per-minute screen and binds it to the "/min" conversions.
 */
#include "converter/PreMiViewController.h"

#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(PreMiViewController);

PreMiViewController::PreMiViewController() : PhoneRateViewController(RateScreenMembers::of(timeUnitIndex("/min"))) {}
