#pragma once
// Whether a file holds exactly the given bytes: the fuzzers check that the file they opened stayed
// as it was.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fuzzing {

inline bool FileHolds(const std::filesystem::path& path, const uint8_t* data, size_t size) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> contents(size + 1);
    in.read(contents.data(), std::streamsize(contents.size()));
    return size_t(in.gcount()) == size && std::memcmp(data, contents.data(), size) == 0;
}

}  // namespace fuzzing
