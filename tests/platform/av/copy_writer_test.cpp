// The working copy's writer: bytes appended in any pieces reach the file whole and in order; a
// failed write stops the writing and is told to the import.

#include <gtest/gtest.h>

#include <mutex>
#include <numeric>
#include <vector>

#include "platform/av/CopyWriter.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes counting(size_t n) {
    Bytes bytes(n);
    std::iota(bytes.begin(), bytes.end(), uint8_t(7));
    return bytes;
}

TEST(CopyWriter, PiecesOfAnySizeReachTheFileWholeAndInOrder) {
    const Bytes source = counting((size_t(5) << 20) + 12345);
    // One byte, a block's worth and pieces that cross block boundaries.
    const std::vector<size_t> pieces = {1, 1 << 20, 999, 3 << 19, 70000, 1, size_t(1) << 21};
    Bytes written;
    std::vector<size_t> writes;
    {
        av::CopyWriter writer([&](const uint8_t* bytes, size_t size) {
            written.insert(written.end(), bytes, bytes + size);
            writes.push_back(size);
            return mov::Status{};
        });
        size_t done = 0;
        for (size_t i = 0; done < source.size(); ++i) {
            const size_t n = std::min(pieces[i % pieces.size()], source.size() - done);
            ASSERT_TRUE(writer.append(source.data() + done, n));
            done += n;
            EXPECT_EQ(writer.appended(), done);
        }
        ASSERT_TRUE(writer.finish());
        EXPECT_TRUE(writer.finish());  // a second finish changes nothing
    }
    EXPECT_EQ(written, source);
    // Every write but the last is a whole block.
    for (size_t i = 0; i + 1 < writes.size(); ++i)
        EXPECT_EQ(writes[i], size_t(1) << 20) << i;
}

TEST(CopyWriter, AFailedWriteIsToldAndNothingIsWrittenAfterIt) {
    const Bytes source = counting(size_t(8) << 20);
    size_t calls = 0;
    av::CopyWriter writer([&](const uint8_t*, size_t) {
        ++calls;
        return calls == 2 ? mov::Status::error(mov::dskFulErr, "Cannot write: no space") : mov::Status{};
    });
    mov::Status s;
    for (size_t done = 0; s && done < source.size(); done += 4096)
        s = writer.append(source.data() + done, 4096);
    const mov::Status finished = writer.finish();
    EXPECT_EQ(finished.code, mov::dskFulErr);
    EXPECT_EQ(finished.message, "Cannot write: no space");
    EXPECT_EQ(calls, 2u);
    // Appending after the failure keeps telling it.
    EXPECT_EQ(writer.append(source.data(), 1).code, mov::dskFulErr);
}

TEST(CopyWriter, NothingAppendedWritesNothing) {
    size_t calls = 0;
    av::CopyWriter writer([&](const uint8_t*, size_t) {
        ++calls;
        return mov::Status{};
    });
    EXPECT_TRUE(writer.finish());
    EXPECT_EQ(calls, 0u);
}

}  // namespace
