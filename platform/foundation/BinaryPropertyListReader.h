#pragma once
#include "platform/foundation/DecodeBudget.h"
#include "platform/foundation/PlistValue.h"

// A strict reader of binary property lists ("bplist00"). libplist 2.2's own binary reader
// accepts some malformed files and then aborts on an assertion when the result is walked, so
// binary input from disk or from an archive is read here instead: every offset, length and
// reference is checked, dictionary keys must be strings, a reference cycle or nesting deeper
// than DecodeBudget::maximumDepth is refused, and so is a file whose values would pass the
// budget. Nothing is allocated for a container before its share of the budget is spent.
class BinaryPropertyListReader {
public:
    // The value the bytes hold, or null when they are not a well-formed binary property list
    // or would build more than the budget allows. What was built is spent from the budget.
    static PlistValue read(const PlistValue::Data& data, DecodeBudget& budget);
};
