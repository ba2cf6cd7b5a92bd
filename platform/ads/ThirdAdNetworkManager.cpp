/*
 * Creates the one shared manager on the first call, in a thread-safe way.
 */
#include "platform/ads/ThirdAdNetworkManager.h"

ThirdAdNetworkManager& ThirdAdNetworkManager::sharedManager() {
    static ThirdAdNetworkManager manager;
    return manager;
}
