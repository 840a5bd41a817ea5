#include "block_prefetcher.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ec {

namespace {
constexpr uint8_t kCtrlZ = 26;
}  // namespace

BlockPrefetcher::BlockPrefetcher(int fd, std::size_t block_size, std::size_t slots,
                                 std::size_t padding)
    : fd_(fd),
      block_size_(block_size),
      slots_(slots < 3 ? 3 : slots),
      padding_(padding),
      buffers_(slots_),
      blocks_(slots_) {
    for (auto& buffer : buffers_) buffer = NewBuffer();
    thread_ = std::thread([this] { Run(); });
}

BlockPrefetcher::~BlockPrefetcher() {
    stop_.store(true);
    // Wakes the thread if it waits for a buffer to be given back.
    taken_.fetch_add(slots_);
    taken_.notify_all();
    thread_.join();
}

void BlockPrefetcher::Run() {
    for (uint64_t block = 0;; ++block) {
        // The slot last held block - slots_, which stays as it is while it
        // is one of the last two blocks handed out.
        for (uint64_t taken = taken_.load(std::memory_order_acquire); block + 3 > taken + slots_;
             taken = taken_.load(std::memory_order_acquire)) {
            if (stop_.load()) return;
            taken_.wait(taken, std::memory_order_acquire);
        }
        if (stop_.load()) return;
        uint8_t* into = Slot(block);
        Block read;
        ssize_t got = 0;
        do {
            got = ::read(fd_, into, block_size_);
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            read.error = errno != 0 ? errno : EIO;
        } else if (got > 0) {
            read.data = into;
            read.size = static_cast<std::size_t>(got);
            // Nothing after a Ctrl-Z belongs to the text.
            if (const void* z = std::memchr(into, kCtrlZ, read.size)) {
                read.size = static_cast<std::size_t>(static_cast<const uint8_t*>(z) - into);
                read.ends_text = true;
            }
        }
        blocks_[block % slots_] = read;
        read_.store(block + 1, std::memory_order_release);
        read_.notify_one();
        if (read.error != 0 || got == 0 || read.ends_text) return;
    }
}

BlockPrefetcher::Block BlockPrefetcher::Next() {
    const uint64_t block = taken_.load(std::memory_order_relaxed);
    for (uint64_t read = read_.load(std::memory_order_acquire); read <= block;
         read = read_.load(std::memory_order_acquire)) {
        read_.wait(read, std::memory_order_acquire);
    }
    const Block next = blocks_[block % slots_];
    taken_.store(block + 1, std::memory_order_release);
    taken_.notify_one();
    return next;
}

std::unique_ptr<uint8_t[]> BlockPrefetcher::KeepBlock(const uint8_t* data) {
    // The thread fills neither of the last two blocks' slots before the
    // next call of Next, which publishes the new buffer to it.
    for (auto& buffer : buffers_) {
        if (buffer.get() == data) {
            std::unique_ptr<uint8_t[]> kept = NewBuffer();
            buffer.swap(kept);
            return kept;
        }
    }
    return nullptr;
}

}  // namespace ec
