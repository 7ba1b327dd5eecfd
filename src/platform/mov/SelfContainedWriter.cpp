// Saving a movie self-contained: the samples its edits need copied into one new file with the
// movie atom after them.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/mov/FileIO.h"
#include "platform/mov/FlattenPlan.h"
#include "platform/mov/MovieAtom.h"
#include "platform/mov/MovieFile.h"

namespace mov {

namespace {

// Small enough that a block read is still in the processor's cache when it is written.
constexpr size_t kCopyBlock = 128 << 10;

Status cancelled() {
    return Status::error(userCanceledErr, "The save was cancelled by the user");
}

// Writes the head and the plan's ranges in order, joining neighbours that are contiguous in one
// source. Every write is one whole block at a block boundary of the new file: unaligned writes
// cost the page cache far more than unaligned reads.
class Copier {
  public:
    Copier(const FlattenPlan& plan, OutputFile& out, const Progress& progress)
        : plan_(plan), out_(out), progress_(progress), files_(plan.sources.size()), block_(kCopyBlock) {}

    Status run() {
        if (progress_ && !progress_(0.0))
            return cancelled();
        // The head holds the kept top-level atoms, which may be larger than a block.
        for (size_t done = 0; done < plan_.head.size();) {
            const size_t n = std::min(kCopyBlock - filled_, plan_.head.size() - done);
            std::copy_n(plan_.head.begin() + long(done), n, block_.begin() + long(filled_));
            done += n;
            filled_ += n;
            if (Status s = writeFullBlock(); !s)
                return s;
        }
        for (size_t i = 0; i < plan_.copies.size();) {
            CopyRange run = plan_.copies[i++];
            while (i < plan_.copies.size() && plan_.copies[i].source == run.source &&
                   plan_.copies[i].offset == run.offset + run.size) {
                run.size += plan_.copies[i++].size;
            }
            Status s = copy(run);
            if (!s)
                return s;
        }
        Status s = out_.write(block_.data(), filled_);
        if (!s)
            return s;
        if (progress_ && !progress_(1.0))
            return cancelled();
        return Status::success();
    }

  private:
    Status copy(const CopyRange& range) {
        auto& file = files_[range.source];
        if (!file) {
            file = std::make_unique<InputFile>();
            Status s = file->open(plan_.sources[range.source]);
            if (!s)
                return s;
        }
        for (uint64_t done = 0; done < range.size;) {
            size_t n = size_t(std::min<uint64_t>(kCopyBlock - filled_, range.size - done));
            Status s = file->readAt(range.offset + done, block_.data() + filled_, n);
            if (!s)
                return s;
            done += n;
            filled_ += n;
            if (s = writeFullBlock(); !s)
                return s;
        }
        return Status::success();
    }

    // Writes the block once it is full, and tells the progress.
    Status writeFullBlock() {
        if (filled_ < kCopyBlock)
            return Status::success();
        Status s = out_.write(block_.data(), filled_);
        if (!s)
            return s;
        copied_ += filled_;
        filled_ = 0;
        if (progress_ &&
            !progress_(std::min(1.0, double(copied_) / double(plan_.head.size() + plan_.mediaBytes))))
            return cancelled();
        return Status::success();
    }

    const FlattenPlan& plan_;
    OutputFile& out_;
    const Progress& progress_;
    std::vector<std::unique_ptr<InputFile>> files_;
    std::vector<uint8_t> block_;
    size_t filled_ = 0;
    uint64_t copied_ = 0;
};

}  // namespace

Status saveSelfContainedMovie(const Movie& movie, const std::string& target, const Progress& progress) {
    const std::string absoluteTarget = std::filesystem::absolute(target).lexically_normal().string();
    FlattenPlan plan;
    Status s = planFlatten(movie, absoluteTarget, plan);
    if (!s)
        return s;
    OutputFile out;
    s = out.create(absoluteTarget);
    if (!s)
        return s;
    s = Copier(plan, out, progress).run();
    if (!s)
        return s;  // the temporary file goes with `out`
    Bytes moov = writeMovieAtom(plan.movie);
    s = out.write(moov.data(), moov.size());
    if (s)
        s = out.commit();
    return s;
}

}  // namespace mov
