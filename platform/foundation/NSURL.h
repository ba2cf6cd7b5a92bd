#pragma once
#include <memory>
#include <string>

// A URL made from text. Text that is not a valid URL gives no object at all.
class NSURL {
public:
    static std::shared_ptr<NSURL> URLWithString(const std::string& text);
    const std::string& absoluteString() const { return text_; }

private:
    explicit NSURL(std::string text) : text_(std::move(text)) {}
    std::string text_;
};
