// Any bytes given to the unarchiver give a record or null, never a crash.
#include <cstddef>
#include <cstdint>

#include "model/FR4Information.h"
#include "model/FormInformation.h"
#include "platform/foundation/NSKeyedUnarchiver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto object = NSKeyedUnarchiver::unarchiveObjectWithData(PlistValue::Data(data, data + size));
    if (auto form = std::dynamic_pointer_cast<FormInformation>(object)) (void)form->telNumber();
    return 0;
}
