/*
 * Registers the phone's delegate class with the platform's class registry.
 */
#include "app/AppDelegate_iPhone.h"

#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(AppDelegate_iPhone);
