// libFuzzer entry point for the Lattor capture reader.
#include <cstddef>
#include <cstdint>

#include "fuzz/lattor/fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lattor::fuzz::RunOne(data, size);
    return 0;
}
