// Reads a file's blocks ahead of their use on a thread of its own, so that
// the system's copy of each block into memory, and the look for the Ctrl-Z
// that ends a text, run beside the work on the blocks before it.
//
// Blocks come out in file order. The one handed out last and the one before
// it stay as they are until the next call (a reader may still show bytes of
// both); the thread fills the other buffers meanwhile. A reader that must
// show a block's bytes for longer takes its buffer over (KeepBlock).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace ec {

class BlockPrefetcher {
  public:
    struct Block {
        const uint8_t* data = nullptr;
        std::size_t size = 0;    // 0 at the end of the file
        int error = 0;           // the errno of a failed read (size 0)
        bool ends_text = false;  // a Ctrl-Z cut it short, or the file ends after it
    };

    // Reads `fd` from its position to its end, `block_size` bytes at a
    // time, with `slots` buffers (at least 3) of `padding` bytes more each,
    // readable and never written, for searches that read past a block.
    BlockPrefetcher(int fd, std::size_t block_size, std::size_t slots, std::size_t padding);
    ~BlockPrefetcher();
    BlockPrefetcher(const BlockPrefetcher&) = delete;
    BlockPrefetcher& operator=(const BlockPrefetcher&) = delete;

    // The next block, waiting for it if need be. After a block that ends the
    // text (or a failed read) it must not be called again.
    Block Next();
    // Takes over the buffer of the block handed out last or the one before
    // it, whose bytes start at `data`; a new buffer takes its place. The
    // bytes stay as they are for as long as the returned buffer lives.
    std::unique_ptr<uint8_t[]> KeepBlock(const uint8_t* data);

  private:
    void Run();
    uint8_t* Slot(uint64_t block) { return buffers_[block % slots_].get(); }
    std::unique_ptr<uint8_t[]> NewBuffer() const {
        return std::make_unique<uint8_t[]>(block_size_ + padding_);
    }

    int fd_;
    std::size_t block_size_;
    std::size_t slots_;
    std::size_t padding_;
    std::vector<std::unique_ptr<uint8_t[]>> buffers_;  // one per slot
    std::vector<Block> blocks_;                        // each slot's block, once read
    std::atomic<uint64_t> read_{0};                    // blocks the thread has read
    std::atomic<uint64_t> taken_{0};                   // blocks handed out
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace ec
