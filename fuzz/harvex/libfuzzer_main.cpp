// libFuzzer entry point for a whole Harvex run.
#include <cstddef>
#include <cstdint>

#include "fuzz/harvex/fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    harvex::fuzz::RunOne(data, size);
    return 0;
}
