#include "platform/av/CopyWriter.h"

#include <algorithm>
#include <cstring>

namespace av {
namespace {

// Whole blocks at block boundaries of the file, which the page cache takes far more cheaply
// than writes that end inside a page; one block is filled while the others are written.
constexpr size_t kBlockSize = size_t(1) << 20;
constexpr size_t kBlocks = 3;

}  // namespace

CopyWriter::CopyWriter(Write write) : write_(std::move(write)), full_(kBlocks), free_(kBlocks) {
    current_.bytes.resize(kBlockSize);
    for (size_t i = 1; i < kBlocks; ++i)
        free_.push(Block{std::vector<uint8_t>(kBlockSize), 0});
    thread_ = std::thread([this] { writeBlocks(); });
}

CopyWriter::~CopyWriter() {
    finish();
}

mov::Status CopyWriter::append(const uint8_t* bytes, size_t size) {
    if (!thread_.joinable() && failure())
        return mov::Status::error(mov::paramErr, "The copy is already finished");
    while (size > 0) {
        if (mov::Status s = failure(); !s)
            return s;
        const size_t n = std::min(size, kBlockSize - current_.filled);
        std::memcpy(current_.bytes.data() + current_.filled, bytes, n);
        current_.filled += n;
        appended_ += n;
        bytes += n;
        size -= n;
        if (current_.filled == kBlockSize)
            handOver();
    }
    return failure();
}

mov::Status CopyWriter::finish() {
    if (thread_.joinable()) {
        if (current_.filled > 0)
            full_.push(std::move(current_));
        full_.close();
        thread_.join();
    }
    return failure();
}

void CopyWriter::handOver() {
    full_.push(std::move(current_));
    // The writer gives every block back, so one comes while it runs.
    current_ = std::move(*free_.pop());
    current_.filled = 0;
}

void CopyWriter::writeBlocks() {
    while (std::optional<Block> block = full_.pop()) {
        // After a failure the blocks only go back: the file is worth nothing any more.
        if (failure()) {
            if (mov::Status s = write_(block->bytes.data(), block->filled); !s) {
                std::lock_guard lock(failureMutex_);
                failure_ = std::move(s);
            }
        }
        free_.push(std::move(*block));
    }
}

mov::Status CopyWriter::failure() {
    std::lock_guard lock(failureMutex_);
    return failure_;
}

}  // namespace av
