#pragma once
// A reference to a file or folder, which need not exist. Symbolic links are handled like the
// other system's aliases: an item is never resolved, so deleting or moving a link touches the
// link itself, and a link whose target is gone still exists.

#include <QString>
#include <filesystem>
#include <optional>

namespace fw {

class FolderItem {
  public:
    explicit FolderItem(std::filesystem::path path);
    static FolderItem FromNativePath(const QString& path);

    const std::filesystem::path& Path() const { return path_; }
    QString NativePath() const;

    // The last path component; "/" for the root.
    QString Name() const;
    // The name as the user sees it.
    QString DisplayName() const;

    FolderItem Child(const QString& name) const;
    // Empty for the root.
    std::optional<FolderItem> Parent() const;

    // The item itself, not what a link points to: a dangling link exists.
    bool Exists() const;
    // A real folder; a link to a folder is not one.
    bool Directory() const;

    // The number of items in the folder, and the item at index 1 to Count(), in name order.
    // Links are listed as themselves.
    int Count() const;
    std::optional<FolderItem> Item(int index) const;

    // These set LastErrorCode (0 on success, else the system's error number) and return
    // whether they succeeded. None of them replaces an existing item.
    bool Delete();  // a file, a link or an empty folder
    bool CreateAsFolder();
    bool Rename(const QString& newName);        // the item keeps its folder
    bool MoveFileTo(const FolderItem& folder);  // into folder, under the same name
    int LastErrorCode() const { return lastError_; }

    friend bool operator==(const FolderItem& a, const FolderItem& b) { return a.path_ == b.path_; }

  private:
    bool Finish(const std::error_code& error);

    std::filesystem::path path_;
    int lastError_ = 0;
};

}  // namespace fw
