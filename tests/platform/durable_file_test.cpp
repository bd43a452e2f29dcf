// The durable writer: the new file beside the old one that a killed write leaves behind goes with
// the next write of that file, while one that a live copy of the program is writing stays.

#include "platform/durable_file.h"
#include "support/in_the_way.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quintabble {
namespace {

namespace fs = std::filesystem;

class Scratch {
public:
    Scratch() {
        std::string name = (fs::temp_directory_path() / "durableXXXXXX").string();
        m_path = ::mkdtemp(name.data());
    }
    ~Scratch() {
        std::error_code error;
        fs::remove_all(m_path, error);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// A child process that writes `path` as the writer does (made, locked, half written) and then
// either is killed there or stays until the write end of `release` is closed. Returns its process
// number.
pid_t halfWrite(const fs::path& path, bool killed, const int release[2]) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::write(fd, "half a", 6) != 6) ::_exit(1);
        if (killed) ::kill(::getpid(), SIGKILL);
        char c = 0;
        if (::write(ready[1], "r", 1) != 1) ::_exit(2);
        while (::read(release[0], &c, 1) > 0) {}
        ::_exit(0);
    }
    ::close(ready[1]);
    char c = 0;
    if (!killed && ::read(ready[0], &c, 1) != 1) return -1;
    ::close(ready[0]);
    if (killed) ::waitpid(child, nullptr, 0);
    return child;
}

TEST(DurableFile, ANewFileOfAKilledWriteGoesWithTheNextWriteAndALiveOneStays) {
    Scratch folder;
    const fs::path file = folder.path() / "Quintabble.game";
    const std::string name = file.filename().string();
    int release[2];
    ASSERT_EQ(::pipe(release), 0);
    const pid_t dead = halfWrite(folder.path() / (name + ".new-900001"), true, release);
    ASSERT_GT(dead, 0);
    const pid_t live = halfWrite(folder.path() / (name + ".new-900002"), false, release);
    ASSERT_GT(live, 0);
    // Left unlocked, as a write cut short leaves them, in both forms the program has made.
    for (const std::string& debris : {name + ".new-12", name + ".34.new"}) std::ofstream(folder.path() / debris) << "x";
    // Not of the program's own names, or no regular file: left alone.
    const std::set<std::string> others{name + ".new-12ab", name + ".new-", "other.game.new-56", name + ".new-78",
                                       name + ".new-79"};
    for (const std::string& other : {name + ".new-12ab", name + ".new-", std::string("other.game.new-56")})
        std::ofstream(folder.path() / other) << "x";
    ASSERT_TRUE(test::plant(test::InTheWay::Folder, folder.path() / (name + ".new-78")));
    ASSERT_TRUE(test::plant(test::InTheWay::NamedPipe, folder.path() / (name + ".new-79")));

    const DurableWrite written = writeFileDurably(file, "the game");
    ASSERT_TRUE(written) << written.message;
    EXPECT_EQ(bytesOf(file), "the game");
    std::set<std::string> expected = others;
    expected.insert({name, name + ".new-900002"});
    EXPECT_EQ(namesIn(folder.path()), expected);
    EXPECT_EQ(bytesOf(folder.path() / (name + ".new-900002")), "half a") << "the live write is left to its writer";

    ::close(release[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(live, &status, 0), live);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(release[0]);
    // Its writer gone (without renaming it), the next write takes it too.
    ASSERT_TRUE(writeFileDurably(file, "the next"));
    EXPECT_FALSE(fs::exists(folder.path() / (name + ".new-900002")));
    EXPECT_EQ(bytesOf(file), "the next");
}

// What stands in the file's place that is no file is told as what it is, and left as it was.
TEST(DurableFile, WhatIsNoFileIsLeftAndTold) {
    for (const test::InTheWay thing : {test::InTheWay::NamedPipe, test::InTheWay::Folder}) {
        SCOPED_TRACE(test::caseName(thing));
        Scratch folder;
        const fs::path file = folder.path() / "Quintabble.sco";
        ASSERT_TRUE(test::plant(thing, file));
        const DurableWrite written = writeFileDurably(file, "x");
        EXPECT_FALSE(written);
        EXPECT_EQ(written.inTheWay, test::describe(thing));
        EXPECT_TRUE(test::stillThere(thing, file));
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"Quintabble.sco"});
    }
}

} // namespace
} // namespace quintabble
