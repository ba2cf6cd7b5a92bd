#pragma once
#include <cstddef>
#include <cstdint>

// What decoding one property list, or one keyed archive, may build, counted in bytes: every value
// costs objectCost, a text or data its bytes besides. A value reached again through a shared
// reference is built again and costs again, so a small file that refers to one large object many
// times is refused before it can take the memory. Readers stop as damaged once the budget is
// spent; writers refuse what would not read back within it.
class DecodeBudget {
public:
    // The largest defaults file the store reads or writes. A conversion stores its note twice, in
    // the form and as the newest recent, and a binary property list holds a text with any
    // character beyond ASCII as UTF-16: a 10 MB note then takes 40 MB.
    static constexpr std::size_t maximumFileSize = std::size_t{48} << 20;
    // A third more than the file limit: room for the values of a file at the limit, while a start
    // on any file, which holds the domain, a copy of one archive and that archive's values, stays
    // within twice this plus the file limit, under 200 MB.
    static constexpr std::size_t defaultSize = maximumFileSize / 3 * 4;
    // About what one value takes in memory besides its bytes, the allocator's share included.
    static constexpr std::size_t objectCost = 128;
    // Nesting deeper than this is no property list of ours; refusing it bounds the recursion.
    static constexpr int maximumDepth = 64;

    explicit DecodeBudget(std::size_t size = defaultSize) : left_(size) {}

    // Spends the bytes; false, and the budget spent, when fewer are left.
    bool spend(std::uint64_t bytes) {
        if (bytes > left_) {
            left_ = 0;
            return false;
        }
        left_ -= bytes;
        return true;
    }
    // Spends objectCost for each of count values.
    bool spendObjects(std::uint64_t count) {
        if (count > left_ / objectCost) {
            left_ = 0;
            return false;
        }
        left_ -= count * objectCost;
        return true;
    }

private:
    std::size_t left_;
};
