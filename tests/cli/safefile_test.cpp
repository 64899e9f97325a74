// Saving onto every kind of target a user can name: what is left on disk and
// what the message says. A regular file is replaced whole and keeps its owner,
// group and mode; its other names (hard links) keep showing it; a device or a
// named pipe is written into and stays what it is; a socket, a pipe without a
// reader, a full disk, a missing folder are refused with their reason, and the
// old file stays as it was.
#include "safefile.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <poll.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// More than a pipe holds at once and more than the small file system below.
const QByteArray NewData = [] {
    // The loop stops at the first size at or above 200,000 bytes, so the data ends on a whole
    // line. Each line carries its own number, so a block that is lost, repeated or out of order
    // changes the bytes.
    QByteArray data;
    for (int i = 0; data.size() < 200'000; ++i) data += "Zeile " + QByteArray::number(i) + ", neuer Inhalt\n";
    return data;
}();
const char OldData[] = "alter Inhalt\n";

// Reads the whole file as bytes, with no line-ending translation. A file that cannot be opened
// gives an empty string, so an empty result alone does not prove that the file exists.
std::string Contents(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the file is complete on disk before
// the next step reads or links it.
void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// lstat describes a symbolic link itself, not the file it names; the link cases depend on this. A
// failure is recorded without stopping the test, and the zeroed struct is returned.
struct stat Status(const fs::path& path)
{
    struct stat info{};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path << ": " << std::strerror(errno);
    return info;
}

// Every name in the folder, hidden ones too, sorted.
std::vector<std::string> Entries(const fs::path& folder)
{
    // directory_iterator leaves out "." and "..". Sorting makes the comparison with a TNames list
    // independent of the order the file system returns.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// umask() can only be read by setting it. The mask is briefly 022, then put back unchanged.
mode_t Umask()
{
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// One target in a folder of its own, and whatever it takes to make it: a
// reader of a pipe, a small file system, another user, standard output sent
// elsewhere. Everything is undone at the end.
class TScene {
public:
    // mkdtemp creates the folder with mode 0700. The target lives in a subfolder so that a case
    // can mount over it or change its mode without touching Root. Root also holds the captured
    // standard output, so that file never shows in Entries(Folder).
    TScene()
    {
        char root[] = "/tmp/flaeche-save-XXXXXX";
        EXPECT_NE(::mkdtemp(root), nullptr);
        Root = root;
        ::chmod(root, 0755); // other users reach the folder
        Folder = Root / "Ordner";
        fs::create_directory(Folder);
        Name = (Folder / "ziel").string();
    }
    // Root's identity comes back first so that the cleanup has permission. The reader is joined
    // before its descriptor is closed, because the thread still reads from it. The lazy unmount
    // drops the small file system's contents before remove_all clears the folder beneath it.
    ~TScene()
    {
        WriteAsOneself();
        RestoreOutput();
        if (reader_.joinable()) reader_.join();
        if (readEnd_ >= 0) ::close(readEnd_);
        if (mounted_) ::umount2(Folder.c_str(), MNT_DETACH);
        fs::remove_all(Root);
    }
    TScene(const TScene&) = delete;
    TScene& operator=(const TScene&) = delete;

    // A reason to skip the case when the system does not permit the step.
    std::string Mount(const char* size)
    {
        // The size option is passed as the mount's data, e.g. "size=64k", which is well below
        // NewData's 200,000 bytes. Mounting needs privilege; without it the case is skipped.
        if (::mount("tmpfs", Folder.c_str(), "tmpfs", 0, size) != 0)
            return std::string("cannot mount a small file system: ") + std::strerror(errno);
        mounted_ = true;
        return {};
    }
    std::string Node(const fs::path& path, mode_t kind, unsigned major, unsigned minor)
    {
        if (::mknod(path.c_str(), kind | 0666, makedev(major, minor)) != 0)
            return std::string("cannot make a device node: ") + std::strerror(errno);
        return {};
    }
    // Reads the pipe from before the write until all the new data has come.
    void ReadPipe(const fs::path& path)
    {
        // Opening a FIFO for reading would otherwise wait for a writer. O_NONBLOCK returns at
        // once, and the open reader lets the write under test proceed.
        readEnd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(readEnd_, 0) << std::strerror(errno);
        reader_ = std::thread([this] {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            char buffer[65536];
            // The thread stops once all of NewData has come or after 20 seconds, so a lost byte
            // fails the case instead of hanging it. Reads that return nothing or an error are
            // ignored, and it tries again after the next poll.
            while (Received.size() < static_cast<size_t>(NewData.size()) && std::chrono::steady_clock::now() < end) {
                pollfd ready{readEnd_, POLLIN, 0};
                ::poll(&ready, 1, 100);
                const ssize_t got = ::read(readEnd_, buffer, sizeof buffer);
                if (got > 0) Received.append(buffer, static_cast<size_t>(got));
            }
        });
    }
    // The thread alone fills Received, so it must be joined before Left reads it.
    void ReaderDone()
    {
        if (reader_.joinable()) reader_.join();
    }
    // The same number is used as user and group id. The switch is tried once to learn whether it
    // is permitted, then undone; WriteAsAnother repeats it only around the write.
    std::string WriteAs(uid_t user)
    {
        if (::geteuid() != 0) return "only root can act as another user";
        // The group goes first: once the effective user is no longer root, setegid would be
        // refused.
        if (::setegid(user) != 0 || ::seteuid(user) != 0) return std::string("cannot act as another user: ") + std::strerror(errno);
        actingAsAnother_ = true;
        WriteAsOneself();
        return {};
    }
    // Acts as another user during the write only.
    void WriteAsAnother()
    {
        // Does nothing unless WriteAs succeeded, so the cases that never call it run as the test's
        // own user.
        if (!actingAsAnother_) return;
        EXPECT_EQ(::setegid(Nobody), 0);
        EXPECT_EQ(::seteuid(Nobody), 0);
    }
    void WriteAsOneself()
    {
        if (!actingAsAnother_) return;
        // The reverse order: the root user id must be regained before the group can be changed
        // back. This works because the saved user id is still 0.
        EXPECT_EQ(::seteuid(0), 0);
        EXPECT_EQ(::setegid(0), 0);
    }
    void SendOutputTo(const fs::path& path)
    {
        // Flushing first keeps earlier buffered output on the real standard output and out of the
        // captured file. Closing the new descriptor leaves descriptor 1 as the file's only
        // reference.
        std::fflush(stdout);
        savedOutput_ = ::dup(STDOUT_FILENO);
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, STDOUT_FILENO);
        ::close(file);
    }
    void RestoreOutput()
    {
        // -1 marks that nothing is redirected, so the destructor's second call does nothing.
        if (savedOutput_ < 0) return;
        ::dup2(savedOutput_, STDOUT_FILENO);
        ::close(savedOutput_);
        savedOutput_ = -1;
    }

    // Used both as the user id and as the group id of the other user.
    static constexpr uid_t Nobody = 65534;
    fs::path Root, Folder;
    std::string Name; // the name written to
    std::string Received; // what the pipe's reader got

private:
    bool mounted_ = false, actingAsAnother_ = false;
    int readEnd_ = -1, savedOutput_ = -1;
    std::thread reader_;
};

// One parameter of the suite. What names the case and its test. Make may return a reason to skip,
// and Left checks the disk after the write.
struct TSaveTarget {
    const char* What;
    // Makes the target; a reason to skip where the system does not permit it.
    std::function<std::string(TScene&)> Make;
    const char* Says; // a part of the message; empty: written without one
    // What must be left on disk.
    std::function<void(TScene&)> Left;
};

void PrintTo(const TSaveTarget& target, std::ostream* out) { *out << target.What; }

class SaveTargets : public testing::TestWithParam<TSaveTarget> {};

TEST_P(SaveTargets, WhatIsLeftAndWhatIsSaid)
{
    const TSaveTarget& target = GetParam();
    TScene scene;
    if (const std::string why = target.Make(scene); !why.empty()) GTEST_SKIP() << why;
    // An ASSERT inside ReadPipe only leaves that helper, so a fatal failure there is caught here,
    // before the write.
    if (HasFatalFailure()) return;
    // Only the write runs as the other user. Everything after it, including the checks, runs with
    // the test's own identity, its real standard output and a finished reader.
    scene.WriteAsAnother();
    const QString message = WriteFileSafely(TFileName(QByteArray::fromStdString(scene.Name)), NewData);
    scene.WriteAsOneself();
    scene.RestoreOutput();
    scene.ReaderDone();
    if (*target.Says == '\0') {
        EXPECT_EQ(message.toStdString(), "");
    } else {
        EXPECT_TRUE(message.contains(QString::fromUtf8(target.Says))) << message.toStdString();
        // A refusal must name the target whenever there is a name to show, and it may hold no
        // question mark.
        if (scene.Name != "-" && !scene.Name.empty()) {
            EXPECT_TRUE(message.contains(QString::fromStdString(scene.Name))) << message.toStdString();
        }
        EXPECT_FALSE(message.contains(QLatin1Char('?'))) << message.toStdString();
    }
    target.Left(scene);
}

// The path that Name starts as. Cases that set Name to "-", to nothing or into a missing folder
// still inspect this folder.
fs::path Target(const TScene& s) { return s.Folder / "ziel"; }
using TNames = std::vector<std::string>;

std::string Nothing(TScene&) { return {}; }

std::string OldFile(TScene& s)
{
    Put(Target(s), OldData);
    return {};
}

std::string LinkedOldFile(TScene& s)
{
    OldFile(s);
    // The second name lies in the same folder, so Entries lists both names. Replacing "ziel" by a
    // new file would break the shared inode checked below.
    fs::create_hard_link(Target(s), s.Folder / "zweiter Name");
    return {};
}

// An old content longer than the new one, so that any of its tail left over shows.
std::string LongerOldFile(TScene& s)
{
    // The file starts with NewData. Writing in place without cutting it short would leave NewData
    // followed by the '#' run and the old rest, and the comparison would fail.
    Put(Target(s), NewData.toStdString() + std::string(5000, '#') + "alter Rest\n");
    return {};
}

// Compared as a whole, without printing 200 kB.
void HasNewData(const fs::path& path)
{
    const std::string contents = Contents(path);
    // Compared with == inside EXPECT_TRUE, so that a failure prints only the size and the first 40
    // bytes.
    EXPECT_TRUE(contents == NewData.toStdString()) << path << " holds " << contents.size() << " bytes: "
                                                   << contents.substr(0, 40);
}

void OldFileKept(TScene& s)
{
    EXPECT_EQ(Contents(Target(s)), OldData);
    // Also proves that no partly written file is left in the folder.
    EXPECT_EQ(Entries(s.Folder), TNames{"ziel"}) << "nothing left beside it";
}

const TSaveTarget Cases[] = {
    {"a new file, with the permissions the umask leaves", Nothing, "",
     [](TScene& s) {
         HasNewData(Target(s));
         // Under a umask of 022 this is 0666 & ~022 = 0644.
         EXPECT_EQ(Status(Target(s)).st_mode & 07777, 0666 & ~Umask());
         EXPECT_EQ(Entries(s.Folder), TNames{"ziel"});
     }},
    {"a regular file of another owner and group keeps them and its mode",
     [](TScene& s) {
         OldFile(s);
         ::chmod(Target(s).c_str(), 0640);
         // Handing the file to other ids needs root; otherwise the case is skipped. The write must
         // then keep these ids and the mode 0640.
         if (::chown(Target(s).c_str(), 4321, 8765) != 0) return std::string("cannot give the file away: ") + std::strerror(errno);
         return std::string();
     },
     "",
     [](TScene& s) {
         HasNewData(Target(s));
         const struct stat info = Status(Target(s));
         EXPECT_EQ(info.st_uid, 4321u);
         EXPECT_EQ(info.st_gid, 8765u);
         EXPECT_EQ(info.st_mode & 07777, 0640u);
         EXPECT_EQ(Entries(s.Folder), TNames{"ziel"});
     }},
    {"a hard-linked file: both names show the new content", LinkedOldFile, "",
     [](TScene& s) {
         HasNewData(Target(s));
         HasNewData(s.Folder / "zweiter Name");
         // The same inode with a link count of 2: the content went into the existing file, not
         // into a new one.
         EXPECT_EQ(Status(Target(s)).st_ino, Status(s.Folder / "zweiter Name").st_ino);
         EXPECT_EQ(Status(Target(s)).st_nlink, 2u);
         EXPECT_EQ(Entries(s.Folder), (TNames{"ziel", "zweiter Name"}));
     }},
    {"a longer hard-linked file keeps nothing of its old tail",
     [](TScene& s) {
         LongerOldFile(s);
         fs::create_hard_link(Target(s), s.Folder / "zweiter Name");
         return std::string();
     },
     "",
     [](TScene& s) {
         HasNewData(Target(s));
         HasNewData(s.Folder / "zweiter Name");
         EXPECT_EQ(Entries(s.Folder), (TNames{"ziel", "zweiter Name"}));
     }},
    {"a symbolic link stays a link to the file it names",
     [](TScene& s) {
         Put(s.Folder / "echt", OldData);
         // The link is relative, naming "echt" in the same folder. Afterwards Entries must hold
         // just these two names.
         fs::create_symlink("echt", Target(s));
         return std::string();
     },
     "",
     [](TScene& s) {
         EXPECT_TRUE(fs::is_symlink(Target(s)));
         HasNewData(s.Folder / "echt");
         EXPECT_EQ(Entries(s.Folder), (TNames{"echt", "ziel"}));
     }},
    {"another user's file, in a folder open to all, keeps its owner: written in place",
     [](TScene& s) {
         OldFile(s);
         ::chmod(Target(s).c_str(), 0666);
         ::chmod(s.Folder.c_str(), 0777);
         // The folder is open to all, so the other user could create a file beside the target. The
         // owner staying 0 shows that the content went into the old file, since a new file would
         // belong to 65534.
         return s.WriteAs(TScene::Nobody);
     },
     "",
     [](TScene& s) {
         HasNewData(Target(s));
         EXPECT_EQ(Status(Target(s)).st_uid, 0u);
         EXPECT_EQ(Entries(s.Folder), TNames{"ziel"});
     }},
    {"another user's file, in a folder that takes no new file: written in place",
     [](TScene& s) {
         OldFile(s);
         ::chmod(Target(s).c_str(), 0666);
         // Folder keeps the mode create_directory gave it; under umask 022 that is 0755, so the
         // other user cannot add a file there.
         return s.WriteAs(TScene::Nobody);
     },
     "",
     [](TScene& s) {
         HasNewData(Target(s));
         EXPECT_EQ(Status(Target(s)).st_uid, 0u);
         EXPECT_EQ(Entries(s.Folder), TNames{"ziel"});
     }},
    {"another user's longer file, in a folder that takes no new file, keeps nothing of its old tail",
     [](TScene& s) {
         LongerOldFile(s);
         ::chmod(Target(s).c_str(), 0666);
         return s.WriteAs(TScene::Nobody);
     },
     "",
     [](TScene& s) {
         HasNewData(Target(s));
         EXPECT_EQ(Entries(s.Folder), TNames{"ziel"});
     }},
    {"a device that swallows everything (the numbers of /dev/null) stays a device",
     [](TScene& s) { return s.Node(Target(s), S_IFCHR, 1, 3); }, "",
     [](TScene& s) {
         const struct stat info = Status(Target(s));
         EXPECT_TRUE(S_ISCHR(info.st_mode));
         // The same device numbers show that the node was neither removed nor replaced by a
         // regular file.
         EXPECT_EQ(info.st_rdev, makedev(1, 3));
         EXPECT_EQ(Entries(s.Folder), TNames{"ziel"});
     }},
    {"a device that is always full (the numbers of /dev/full) reports it",
     [](TScene& s) { return s.Node(Target(s), S_IFCHR, 1, 7); }, "kein Platz mehr",
     [](TScene& s) {
         // Writes to this device fail for lack of space, so the message must say so, and the node
         // stays.
         EXPECT_TRUE(S_ISCHR(Status(Target(s)).st_mode));
         EXPECT_EQ(Entries(s.Folder), TNames{"ziel"});
     }},
    {"a named pipe with a reader gets everything",
     [](TScene& s) {
         ::mkfifo(Target(s).c_str(), 0600);
         // NewData is larger than a pipe holds at once, so the write only completes because this
         // reader keeps draining the pipe.
         s.ReadPipe(Target(s));
         return std::string();
     },
     "",
     [](TScene& s) {
         EXPECT_TRUE(S_ISFIFO(Status(Target(s)).st_mode));
         EXPECT_EQ(s.Received.size(), static_cast<size_t>(NewData.size()));
         EXPECT_TRUE(s.Received == NewData.toStdString());
         EXPECT_EQ(Entries(s.Folder), TNames{"ziel"});
     }},
    {"a named pipe without a reader is reported, not waited for",
     [](TScene& s) {
         ::mkfifo(Target(s).c_str(), 0600);
         // With no reader, opening the FIFO for writing would wait indefinitely. The case expects
         // a report naming this instead.
         return std::string();
     },
     "Niemand liest",
     [](TScene& s) {
         EXPECT_TRUE(S_ISFIFO(Status(Target(s)).st_mode));
         EXPECT_EQ(Entries(s.Folder), TNames{"ziel"});
     }},
    {"a socket is refused",
     [](TScene& s) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         // strncpy leaves the zeroed last byte as the terminator. Binding creates the socket file,
         // and closing the descriptor leaves the file on disk.
         std::strncpy(address.sun_path, Target(s).c_str(), sizeof address.sun_path - 1);
         const int bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
         ::close(fd);
         return bound == 0 ? std::string() : std::string("cannot make a socket: ") + std::strerror(errno);
     },
     "Socket",
     [](TScene& s) {
         EXPECT_TRUE(S_ISSOCK(Status(Target(s)).st_mode));
         EXPECT_EQ(Entries(s.Folder), TNames{"ziel"});
     }},
    {"- is standard output",
     [](TScene& s) {
         s.Name.assign(1, '-'); // not = "-": GCC 12 warns falsely of an overlapping copy
         // The captured output lies in Root, outside Folder. An empty Folder therefore shows that
         // nothing was created for the name "-".
         s.SendOutputTo(s.Root / "ausgabe");
         return std::string();
     },
     "",
     [](TScene& s) {
         HasNewData(s.Root / "ausgabe");
         EXPECT_EQ(Entries(s.Folder), TNames{});
     }},
    {"an empty name",
     [](TScene& s) {
         // An empty name must be refused, and nothing may appear in the folder.
         s.Name.clear();
         return std::string();
     },
     "ohne Namen", [](TScene& s) { EXPECT_EQ(Entries(s.Folder), TNames{}); }},
    {"a full file system keeps the old file",
     [](TScene& s) {
         // The mount comes first, so the old file lives on the 64 KiB file system, which cannot
         // hold the new 200,000 bytes.
         if (std::string why = s.Mount("size=64k"); !why.empty()) return why;
         return OldFile(s);
     },
     "kein Platz mehr", OldFileKept},
    {"a full file system keeps a hard-linked file and its links",
     [](TScene& s) {
         if (std::string why = s.Mount("size=64k"); !why.empty()) return why;
         return LinkedOldFile(s);
     },
     "kein Platz mehr",
     [](TScene& s) {
         EXPECT_EQ(Contents(Target(s)), OldData);
         // The link count of 2 shows that the second name survived the failed write.
         EXPECT_EQ(Status(Target(s)).st_nlink, 2u);
         EXPECT_EQ(Entries(s.Folder), (TNames{"ziel", "zweiter Name"}));
     }},
    {"a folder that does not exist is named",
     [](TScene& s) {
         // The folder "fehlt" is never created. The message must name the folder, and nothing may
         // be made in its parent.
         s.Name = (s.Folder / "fehlt" / "ziel").string();
         return std::string();
     },
     "Ordner", [](TScene& s) { EXPECT_EQ(Entries(s.Folder), TNames{}); }},
    {"a folder is no file",
     [](TScene& s) {
         fs::create_directory(Target(s));
         return std::string();
     },
     "ein Ordner, keine Datei", [](TScene& s) { EXPECT_TRUE(fs::is_directory(Target(s))); }},
    {"symbolic links in a loop",
     [](TScene& s) {
         // "ziel" names itself, so resolving it loops, and the message must say so.
         fs::create_symlink("ziel", Target(s));
         return std::string();
     },
     "Schleife",
     [](TScene& s) {
         EXPECT_TRUE(fs::is_symlink(Target(s)));
         EXPECT_EQ(Entries(s.Folder), TNames{"ziel"});
     }},
};

INSTANTIATE_TEST_SUITE_P(Targets, SaveTargets, testing::ValuesIn(Cases), [](const auto& info) {
    std::string name;
    // Parameter names for googletest may hold only letters, digits and underscores, so everything
    // else becomes '_'. The index prefix keeps the names distinct even where cut descriptions
    // would match.
    for (const char* c = info.param.What; *c != '\0' && name.size() < 60; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return std::to_string(info.index) + "_" + name;
});


// A file written piece by piece, as a study writes its rows: its folder is
// checked before the first piece, the pieces go into a file beside it as they
// come, the file is replaced only at the end, and a failure on the way keeps
// the whole pieces written before it beside the old file.
TEST(SafeStream, PiecesGoBesideTheFileAsTheyComeAndAFailureKeepsThem)
{
    const QByteArray piece = "eine Zeile der Tabelle, ganz\n";
    {
        TScene s;
        // Open must report the missing folder before any piece is written.
        TSafeStream missing(TFileName(QByteArray::fromStdString((s.Folder / "fehlt" / "ziel").string())));
        EXPECT_TRUE(missing.Open().contains(QStringLiteral("Den Ordner"))) << "before anything is computed";
    }
    {
        TScene s;
        OldFile(s);
        TSafeStream table(TFileName(QByteArray::fromStdString(s.Name)));
        ASSERT_EQ(table.Open(), QString());
        ASSERT_EQ(table.Write(piece), QString());
        ASSERT_EQ(table.Write(piece), QString());
        // Exactly two names: the old file and the one the pieces go to. Whichever is not "ziel" is
        // taken as the file being written.
        const TNames beside = Entries(s.Folder);
        ASSERT_EQ(beside.size(), 2u) << "the pieces in a file beside the old one";
        const fs::path temporary = s.Folder / (beside[0] == "ziel" ? beside[1] : beside[0]);
        EXPECT_EQ(Contents(temporary), (piece + piece).toStdString());
        EXPECT_EQ(Contents(Target(s)), OldData);
        ASSERT_EQ(table.Finish(), QString());
        EXPECT_EQ(Contents(Target(s)), (piece + piece).toStdString());
        EXPECT_EQ(Entries(s.Folder), TNames{"ziel"});
    }
    TScene s;
    // Skipped where mounting is not permitted, after the first two parts have already run.
    if (const std::string why = s.Mount("size=64k"); !why.empty()) GTEST_SKIP() << why;
    OldFile(s);
    TSafeStream table(TFileName(QByteArray::fromStdString(s.Name)));
    ASSERT_EQ(table.Open(), QString());
    QString failure;
    int written = 0;
    // Each piece is 29 bytes, and 100,000 of them far exceed 64 KiB, so the loop ends on a
    // failure. The count also rises after the failing write: if the 2200th write fails, written is
    // 2200 and 2199 pieces were stored.
    for (; written < 100'000 && failure.isEmpty(); ++written) failure = table.Write(piece);
    EXPECT_TRUE(failure.contains(QStringLiteral("kein Platz mehr"))) << failure.toStdString();
    const TFileName kept = table.KeepWritten();
    ASSERT_FALSE(kept.IsEmpty());
    const std::string rows = Contents(kept.Bytes().toStdString());
    // The kept file must hold exactly the successful pieces; for the example above, 2199 × 29
    // bytes.
    EXPECT_EQ(rows.size(), size_t(written - 1) * size_t(piece.size())) << "every whole piece, and no part of one";
    // Ending on a whole piece shows that no part of the failed piece was kept.
    EXPECT_TRUE(rows.ends_with(piece.toStdString()));
    EXPECT_EQ(Contents(Target(s)), OldData);
}

} // namespace
