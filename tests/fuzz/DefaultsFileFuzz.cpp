// Any bytes as the defaults file's contents, or as a command-line value, read without a crash.
// What was read and writes back (as synchronize does after re-reading the file) reads back too:
// the store never writes a file it would refuse.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/foundation/OpenStepPropertyList.h"
#include "platform/foundation/PersistentDomainFile.h"
#include "platform/foundation/PropertyListSerialization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PlistValue::Data bytes(data, data + size);
    if (auto domain = PersistentDomainFile::domainFromData(bytes)) {
        auto written = PropertyListSerialization::dataWithPropertyList(*domain);
        if (!written.empty() && !PersistentDomainFile::domainFromData(written)) std::abort();
    }
    (void)parseOpenStepPropertyList(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
