// libFuzzer entry point for the viewer's loading and screens.
#include <cstddef>
#include <cstdint>

#include "fuzz/quindar/fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quindar::fuzz::RunOne(data, size);
    return 0;
}
