#pragma once
#include <string>

// The third ad network's shared manager: it only needs the maker's publisher identifier.
class ThirdAdNetworkManager {
public:
    static ThirdAdNetworkManager& sharedManager();

    const std::string& publisherId() const { return publisherId_; }
    void setPublisherId(std::string identifier) { publisherId_ = std::move(identifier); }

private:
    std::string publisherId_;
};
