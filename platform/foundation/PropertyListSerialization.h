#pragma once
#include <cstdint>

#include "platform/foundation/BinaryPropertyListWriter.h"
#include "platform/foundation/DecodeBudget.h"
#include "platform/foundation/PlistValue.h"

// Property lists to and from bytes: binary and XML are read (told apart by the first bytes),
// binary is written. libplist reads XML; binary is read by BinaryPropertyListReader, which checks
// what libplist 2.2 does not, and written by BinaryPropertyListWriter, which copies texts whole
// where libplist 2.2 walks them byte by byte.
class PropertyListSerialization {
public:
    // The value the bytes hold, or null when they are not a property list this layer can hold or
    // would build more than the budget allows (a fresh default budget when none is given). In XML
    // a dictionary whose only entry is an integer "CF$UID" is a UID, as keyed archives write it
    // there. XML is counted before libplist parses it: every element costs as a value, and the
    // text as its bytes, and elements nested deeper than the readers allow are refused.
    static PlistValue propertyListWithData(const PlistValue::Data& data);
    static PlistValue propertyListWithData(const PlistValue::Data& data, DecodeBudget& budget);

    // The binary property list of the value; empty when the value is null or holds a null
    // inside, or when reading it back would pass the budget, so nothing is written that would not
    // read back. A byte of a text that is no part of valid UTF-8, and a NUL, is written as U+FFFD.
    static PlistValue::Data dataWithPropertyList(const PlistValue& value, DecodeBudget budget = DecodeBudget());
    // The same bytes in pieces (BinaryPropertyListWriter::Pieces), for a file written straight
    // from them; none where dataWithPropertyList gives no data.
    static BinaryPropertyListWriter::Pieces piecesWithPropertyList(const PlistValue& value,
                                                                   DecodeBudget budget = DecodeBudget());

    // What reading the value back, as written, spends from a budget.
    static std::uint64_t readBackCost(const PlistValue& value);
};
