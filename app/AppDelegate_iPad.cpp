/*
 * Registers the tablet's delegate class with the platform's class registry.
 */
#include "app/AppDelegate_iPad.h"

#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(AppDelegate_iPad);
