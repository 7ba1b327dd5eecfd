#include "state/TempFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "state/Globals.h"
#include "state/KvlGlobals.h"
#include "platform/fw/Application.h"
#include "platform/fw/Message.h"
#include "platform/fw/SystemFolders.h"
#include "platform/fw/System.h"
#include "platform/mov/MovieFile.h"

namespace Globals {
namespace {

namespace fs = std::filesystem;

struct DisplacedFile {
    fw::FolderItem file;
    bool mustSurvive;
};

std::vector<DisplacedFile>& Displaced() {
    static std::vector<DisplacedFile> files;
    return files;
}
std::vector<fw::FolderItem>& Saved() {
    static std::vector<fw::FolderItem> files;
    return files;
}
// The displacement folders made in this run, by the folder that holds them.
std::map<fs::path, fw::FolderItem>& DisplacementFolders() {
    static std::map<fs::path, fw::FolderItem> folders;
    return folders;
}

// A folder this run uses, locked while it does: another run that can lock it knows that the
// run that made it has ended.
class HeldFolder {
  public:
    explicit HeldFolder(const fs::path& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ >= 0)
            ::flock(fd_, LOCK_SH);
    }
    ~HeldFolder() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

  private:
    int fd_;
};

std::map<fs::path, std::unique_ptr<HeldFolder>>& HeldFolders() {
    static std::map<fs::path, std::unique_ptr<HeldFolder>> folders;
    return folders;
}

void Hold(const fs::path& folder) {
    HeldFolders()[folder] = std::make_unique<HeldFolder>(folder);
}

// Whether no running program holds the folder.
bool Abandoned(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

const QString TempFolderName = QStringLiteral("Korvel Temp Folder");
const QString DisplacementFolderName = QStringLiteral(".Korvel Displaced Files");
// In the temporary folder: the displacement folders this run made, one path a line, so that
// the next start finds those of a run that was killed.
const char* const DisplacementListName = ".displacement folders";

// `name`, or `name` followed by a space and a number.
bool InSeries(const QString& entry, const QString& name) {
    if (entry == name)
        return true;
    bool number = false;
    return entry.startsWith(name + u' ') && (entry.mid(name.size() + 1).toInt(&number), number);
}

// A real folder (not a link), owned by this user, that nobody else may enter.
bool IsPrivateFolder(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 0777) == 0700;
}

void ReportAndQuit(bool exception) {
    QString text = QStringLiteral("Could not create Temporary Folder.") + fw::EndOfLine;
    if (exception)
        text += QStringLiteral("Unknown Runtime Exception") + fw::EndOfLine;
    text += fw::EndOfLine + QStringLiteral("Please repair your disk permissions. Korvel must now quit.");
    fw::MsgBox(text);
    if (fw::Application* app = fw::Application::Instance())
        app->Quit(0);
}

std::string Canonical(const fs::path& path) {
    std::error_code error;
    return fs::weakly_canonical(path, error).string();
}

void AddReferencedPaths(const mov::Movie& movie, std::set<std::string>& paths) {
    for (const mov::Track& track : movie.tracks)
        for (const mov::DataReference& ref : track.media.dataReferences)
            if (!ref.resolvedPath.empty())
                paths.insert(Canonical(ref.resolvedPath));
}

// The files that a saved movie takes samples from.
std::set<std::string> ReferencedBy(const fw::FolderItem& saved) {
    std::set<std::string> paths;
    mov::Movie movie;
    if (mov::openMovieFile(saved.Path().string(), movie))
        AddReferencedPaths(movie, paths);
    return paths;
}

// The files that the open movie and the movies saved in this run take samples from.
std::set<std::string> ReferencedPaths() {
    std::set<std::string> paths;
    if (em)
        AddReferencedPaths(*em, paths);
    for (const fw::FolderItem& file : Saved())
        paths.merge(ReferencedBy(file));
    return paths;
}

// Moves the displaced files that must survive, or that a movie still refers to, into the
// trash; gives those that could not be moved, which must stay where they are.
std::set<fs::path> RescueDisplacedFiles() {
    std::set<fs::path> stay;
    if (Displaced().empty())
        return stay;
    const std::set<std::string> referenced = ReferencedPaths();
    for (const DisplacedFile& displaced : Displaced()) {
        const fw::FolderItem& file = displaced.file;
        const bool keep = displaced.mustSurvive || referenced.count(Canonical(file.Path()));
        if (file.Exists() && keep && !QFile::moveToTrash(file.NativePath()))
            stay.insert(file.Path());
    }
    return stay;
}

// Deletes the folder with everything in it but the items in `stay` and the folders on their way.
void DeleteAllBut(const fw::FolderItem& folder, const std::set<fs::path>& stay) {
    const auto holdsStayer = [&stay](const fs::path& path) {
        for (const fs::path& kept : stay) {
            const auto [end, unused] = std::mismatch(path.begin(), path.end(), kept.begin(), kept.end());
            if (end == path.end())
                return true;
        }
        return false;
    };
    if (!holdsStayer(folder.Path())) {
        KvlGlobals::DeleteFileOrFolder(folder);
        return;
    }
    std::vector<fw::FolderItem> items;
    for (int i = 1; i <= folder.Count(); ++i)
        if (std::optional<fw::FolderItem> item = folder.Item(i))
            items.push_back(*item);
    for (const fw::FolderItem& item : items) {
        if (stay.count(item.Path()))
            continue;
        if (item.Directory())
            DeleteAllBut(item, stay);
        else
            KvlGlobals::DeleteFileOrFolder(item);
    }
}

// The files (not folders) anywhere in `folder`, never following a link.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (!it->is_directory(error) || it->is_symlink(error))
            files.push_back(it->path());
    return files;
}

// The displacement folders of a run that ended without quitting: an empty one goes; one that
// still holds a file is kept and returned.
std::vector<fs::path> ReclaimListedFolders(const fs::path& list) {
    std::vector<fs::path> kept;
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);) {
        const fs::path folder = line;
        std::error_code error;
        if (!IsPrivateFolder(line) || !Abandoned(folder))
            continue;
        if (FilesIn(folder).empty())
            fs::remove_all(folder, error);
        else if (std::find(kept.begin(), kept.end(), folder) == kept.end())
            kept.push_back(folder);
    }
    return kept;
}

// The temporary folders of runs that ended without quitting (killed, or the system went
// down) go, with the empty displacement folders those runs made; the user is told once of a
// displacement folder that still holds a file.
void ReclaimAbandonedFolders() {
    const fs::path parent = TempFolderParent().Path();
    std::vector<fs::path> kept;
    std::error_code error;
    for (fs::directory_iterator it(parent, error), end; !error && it != end; it.increment(error)) {
        const fs::path folder = it->path();
        if (!InSeries(QString::fromStdString(folder.filename().string()), TempFolderName) ||
            !IsPrivateFolder(folder.string()) || !Abandoned(folder))
            continue;
        for (const fs::path& held : ReclaimListedFolders(folder / DisplacementListName))
            kept.push_back(held);
        KvlGlobals::DeleteFileOrFolder(fw::FolderItem(folder));
    }
    if (kept.empty())
        return;
    QStringList names;
    for (const fs::path& folder : kept)
        names << QStringLiteral("\"%1\"").arg(QString::fromStdString(folder.string()));
    fw::MsgBox(QStringLiteral("Korvel was stopped before it could tidy up: the files that its saves had "
                              "replaced are kept in %1.")
                   .arg(names.join(QStringLiteral(", "))));
}

}  // namespace

fw::FolderItem TempFolderParent() {
    return fw::SpecialFolder::Temporary();
}

std::optional<fw::FolderItem> CreatePrivateFolder(const fw::FolderItem& parent, const QString& name) {
    for (int number = 0; number < PrivateFolderTries; ++number) {
        const QString numbered = number == 0 ? name : QStringLiteral("%1 %2").arg(name).arg(number);
        const fw::FolderItem candidate = parent.Child(numbered);
        const std::string path = candidate.Path().string();
        if (mkdir(path.c_str(), 0700) == 0) {
            // The umask may have taken bits away; never more than 0700.
            chmod(path.c_str(), 0700);
            if (IsPrivateFolder(path))
                return candidate;
            errno = EPERM;
            return std::nullopt;
        }
        if (errno != EEXIST)
            return std::nullopt;
        fw::YieldToOtherThreads();
    }
    errno = EEXIST;
    return std::nullopt;
}

void TempFolderCreate() {
    try {
        ReclaimAbandonedFolders();
        TempFolder = CreatePrivateFolder(TempFolderParent(), TempFolderName);
        if (TempFolder)
            Hold(TempFolder->Path());
        else
            ReportAndQuit(false);
    } catch (const std::exception&) {
        ReportAndQuit(true);
    }
}

void TempFolderDestroy() {
    const std::set<fs::path> stay = RescueDisplacedFiles();
    for (const auto& [unused, folder] : DisplacementFolders())
        if (IsPrivateFolder(folder.Path().string()))
            DeleteAllBut(folder, stay);
    DisplacementFolders().clear();
    if (TempFolder && TempFolder->Directory())
        DeleteAllBut(*TempFolder, stay);
    HeldFolders().clear();
}

std::optional<fw::FolderItem> DisplacementFolderIn(const fw::FolderItem& folder) {
    const auto known = DisplacementFolders().find(folder.Path());
    if (known != DisplacementFolders().end() && IsPrivateFolder(known->second.Path().string()))
        return known->second;
    std::optional<fw::FolderItem> made = CreatePrivateFolder(folder, DisplacementFolderName);
    if (!made)
        return made;
    DisplacementFolders().insert_or_assign(folder.Path(), *made);
    Hold(made->Path());
    if (TempFolder) {
        std::ofstream list(TempFolder->Path() / DisplacementListName, std::ios::app);
        list << made->Path().string() << '\n';
    }
    return made;
}

QStringList ReclaimDisplacementFolders(const fw::FolderItem& folder) {
    QStringList missing;
    std::error_code error, removeError;
    for (fs::directory_iterator it(folder.Path(), error), end; !error && it != end; it.increment(error)) {
        const fs::path path = it->path();
        if (!InSeries(QString::fromStdString(path.filename().string()), DisplacementFolderName) ||
            !IsPrivateFolder(path.string()) || !Abandoned(path))
            continue;
        const std::vector<fs::path> files = FilesIn(path);
        if (files.empty())
            fs::remove_all(path, removeError);
        for (const fs::path& file : files) {
            const QString name = QString::fromStdString(file.filename().string());
            if (!fs::exists(fs::symlink_status(folder.Path() / file.filename(), removeError)) &&
                !missing.contains(name))
                missing << name;
        }
    }
    return missing;
}

bool InProgramFolders(const fs::path& path) {
    const std::string file = Canonical(path);
    const auto inside = [&file](const fw::FolderItem& folder) {
        const std::string prefix = Canonical(folder.Path()) + '/';
        return file.compare(0, prefix.size(), prefix) == 0;
    };
    if (TempFolder && inside(*TempFolder))
        return true;
    for (const auto& [unused, folder] : DisplacementFolders())
        if (inside(folder))
            return true;
    return false;
}

void KeepDisplacedFile(const fw::FolderItem& file, bool mustSurvive) {
    Displaced().push_back({file, mustSurvive});
}

void NoteSavedMovie(const fw::FolderItem& file) {
    Saved().push_back(file);
}

std::vector<fw::FolderItem> SavedMoviesReferringTo(const fw::FolderItem& file) {
    std::vector<fw::FolderItem> movies;
    const std::string target = Canonical(file.Path());
    for (const fw::FolderItem& saved : Saved())
        if (Canonical(saved.Path()) != target && ReferencedBy(saved).count(target) &&
            std::find(movies.begin(), movies.end(), saved) == movies.end())
            movies.push_back(saved);
    return movies;
}

void ForgetDisplacedFiles() {
    Displaced().clear();
    Saved().clear();
    DisplacementFolders().clear();
    HeldFolders().clear();
}

void finderupdate(const fw::FolderItem& file) {
    fw::FinderUpdate(file);
}

}  // namespace Globals
