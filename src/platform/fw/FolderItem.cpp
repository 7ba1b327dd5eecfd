/*
 * Wraps a path in a value object whose queries ask the file system afresh at each call, so nothing
 * but the path and the last error is kept. Paths are normalised on construction, which lets
 * equality compare them as text. The changing operations pass their result through Finish, which
 * records the error number and turns it into the returned bool. Rename and MoveFileTo update the
 * stored path only after the file system has accepted the change, so a failed call leaves the
 * object naming the old item. Errors travel as std::error_code.
 */
#include "platform/fw/FolderItem.h"

#include <fcntl.h>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace fw {
namespace fs = std::filesystem;

namespace {

// Gives one spelling per path: "/a/./b/" becomes "/a/b/" and then, having no filename, "/a/b".
// Without the second step Name() would not find "b". The root has no relative part and is left as
// "/".
fs::path Normalised(fs::path path) {
    path = path.lexically_normal();
    if (path.has_relative_path() && !path.has_filename())
        path = path.parent_path();
    return path;
}

fs::path FromQString(const QString& text) {
    return fs::path(QFile::encodeName(text).toStdString());
}

QString ToQString(const fs::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

// Directory order is arbitrary, so the sort is what gives an index a meaning. On an error the loop
// ends and the entries read so far are returned; a folder that cannot be opened gives an empty
// list.
std::vector<fs::path> SortedEntries(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(it->path());
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Renames without ever replacing what is at the target.
std::error_code RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    // These two codes can mean that the flag or the call is not supported, so they lead to the
    // fallback. Others, such as EEXIST or EXDEV, are final and go to the caller; MoveFileTo relies
    // on seeing EXDEV.
    if (errno != EINVAL && errno != ENOSYS)
        return {errno, std::generic_category()};
    // File systems without the no-replace flag: check first.
    std::error_code error;
    if (fs::symlink_status(to, error).type() != fs::file_type::not_found)
        return std::make_error_code(std::errc::file_exists);
    fs::rename(from, to, error);
    return error;
}

// A move across file systems: copy everything (links as links), then remove the original.
// On a failed copy the partial copy goes and the original stays.
std::error_code CopyThenRemove(const fs::path& from, const fs::path& to) {
    // The caller must have checked that nothing is at the target, because the cleanup after a
    // failed copy removes whatever is there.
    std::error_code error;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    if (error) {
        // A separate code for the cleanup, so that the copy's own error is the one reported.
        std::error_code ignored;
        fs::remove_all(to, ignored);
        return error;
    }
    fs::remove_all(from, error);
    return error;
}

}  // namespace

FolderItem::FolderItem(fs::path path) : path_(Normalised(std::move(path))) {}

FolderItem FolderItem::FromNativePath(const QString& path) {
    return FolderItem(FromQString(path));
}

QString FolderItem::NativePath() const {
    return ToQString(path_);
}

QString FolderItem::Name() const {
    // The root has no filename component, so its whole path serves as the name.
    return path_.has_filename() ? ToQString(path_.filename()) : ToQString(path_);
}

QString FolderItem::DisplayName() const {
    return Name();
}

FolderItem FolderItem::Child(const QString& name) const {
    return FolderItem(path_ / FromQString(name));
}

std::optional<FolderItem> FolderItem::Parent() const {
    if (!path_.has_relative_path())
        return std::nullopt;
    return FolderItem(path_.parent_path());
}

bool FolderItem::Exists() const {
    std::error_code error;
    // Any failed status query counts as not existing, for example when a parent folder may not be
    // searched.
    return fs::symlink_status(path_, error).type() != fs::file_type::not_found && !error;
}

bool FolderItem::Directory() const {
    std::error_code error;
    return fs::symlink_status(path_, error).type() == fs::file_type::directory;
}

int FolderItem::Count() const {
    return Directory() ? static_cast<int>(SortedEntries(path_).size()) : 0;
}

// The folder is read and sorted again for each call, so an index holds only while the contents
// stay the same. With three entries, indexes 1 to 3 map to positions 0 to 2, and 0 or 4 gives
// nothing.
std::optional<FolderItem> FolderItem::Item(int index) const {
    if (!Directory())
        return std::nullopt;
    const auto entries = SortedEntries(path_);
    if (index < 1 || index > static_cast<int>(entries.size()))
        return std::nullopt;
    return FolderItem(entries[index - 1]);
}

// Success stores 0, so an old error never outlasts a later successful operation.
bool FolderItem::Finish(const std::error_code& error) {
    lastError_ = error.value();
    return !error;
}

bool FolderItem::Delete() {
    std::error_code error;
    // remove() takes a link itself and refuses a folder that is not empty.
    if (!fs::remove(path_, error) && !error)
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    return Finish(error);
}

bool FolderItem::CreateAsFolder() {
    std::error_code error;
    // An existing folder also makes create_directory() return false without an error; it is turned
    // into a failure here.
    if (!fs::create_directory(path_, error) && !error)
        error = std::make_error_code(std::errc::file_exists);
    return Finish(error);
}

bool FolderItem::Rename(const QString& newName) {
    // A slash, "." or ".." would make the target something other than a sibling of the item.
    // Renaming to the present name fails as well, with file_exists, since the target is then the
    // item itself.
    if (newName.isEmpty() || newName.contains(u'/') || newName == u"." || newName == u"..")
        return Finish(std::make_error_code(std::errc::invalid_argument));
    const fs::path target = path_.parent_path() / FromQString(newName);
    if (!Finish(RenameNoReplace(path_, target)))
        return false;
    path_ = target;
    return true;
}

bool FolderItem::MoveFileTo(const FolderItem& folder) {
    if (!folder.Directory())
        return Finish(std::make_error_code(std::errc::not_a_directory));
    const fs::path target = folder.path_ / path_.filename();
    std::error_code error = RenameNoReplace(path_, target);
    // A rename cannot cross file systems, so the item is copied instead. Copying has no no-replace
    // guarantee of its own, hence the check of the target first.
    if (error == std::errc::cross_device_link) {
        if (fs::symlink_status(target, error).type() != fs::file_type::not_found)
            return Finish(std::make_error_code(std::errc::file_exists));
        error = CopyThenRemove(path_, target);
    }
    if (!Finish(error))
        return false;
    path_ = target;
    return true;
}

}  // namespace fw
