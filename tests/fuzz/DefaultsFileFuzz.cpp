// Any bytes as the defaults file's contents, or as a command-line value, read without a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/foundation/OpenStepPropertyList.h"
#include "platform/foundation/PersistentDomainFile.h"
#include "platform/foundation/PropertyListSerialization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PlistValue::Data bytes(data, data + size);
    if (auto domain = PersistentDomainFile::domainFromData(bytes)) {
        // What was read must also write back, as synchronize does after re-reading the file.
        (void)PropertyListSerialization::dataWithPropertyList(*domain);
    }
    (void)parseOpenStepPropertyList(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
