#pragma once
// The bytes an import copies into its working copy, handed to a thread of their own in large
// blocks: the import reads on while the file takes the blocks before.

#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/av/BoundedQueue.h"
#include "platform/mov/Status.h"

namespace av {

class CopyWriter {
  public:
    // Called on the writer's thread with each block in order, until one call fails.
    using Write = std::function<mov::Status(const uint8_t* bytes, size_t size)>;

    explicit CopyWriter(Write write);
    ~CopyWriter();  // waits for the blocks handed over
    CopyWriter(const CopyWriter&) = delete;
    CopyWriter& operator=(const CopyWriter&) = delete;

    // Adds the bytes after those before; the failure of an earlier block, once there is one.
    mov::Status append(const uint8_t* bytes, size_t size);
    // How many bytes were appended: where the next one goes.
    uint64_t appended() const { return appended_; }
    // Hands over the last bytes and waits until every block is written; the first failure.
    mov::Status finish();

  private:
    struct Block {
        std::vector<uint8_t> bytes;
        size_t filled = 0;
    };

    void handOver();
    void writeBlocks();
    mov::Status failure();

    Write write_;
    BoundedQueue<Block> full_, free_;
    Block current_;
    uint64_t appended_ = 0;
    std::mutex failureMutex_;
    mov::Status failure_;  // the first failed block's, guarded by failureMutex_
    std::thread thread_;
};

}  // namespace av
