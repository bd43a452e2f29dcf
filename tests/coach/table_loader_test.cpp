// The table on a thread of its own: read from its file with the values it was saved with, and a
// build cut short by the loader's end leaves no table and no file.

#include "test_table.h"

#include "coach/table_loader.h"
#include "support/in_the_way.h"
#include "support/watchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace quintabble;
using namespace quintabble::coach;
using quintabble::testing::testTable;

namespace {

std::filesystem::path scratch(const char* name) {
    const auto folder = std::filesystem::path(QUINTABBLE_TEST_SCRATCH) / "loader";
    std::filesystem::create_directories(folder);
    const auto file = folder / name;
    std::filesystem::remove(file);
    return file;
}

} // namespace

TEST(TableLoader, ReadsTheFileOnItsOwnThread) {
    const auto file = scratch("saved.table");
    ASSERT_TRUE(testTable().save(file));
    std::atomic<int> changes{0};
    std::atomic<bool> onOwnThread{false};
    const auto caller = std::this_thread::get_id();
    TableLoader loader(file);
    loader.onChange = [&] {
        onOwnThread = std::this_thread::get_id() != caller;
        ++changes;
    };
    EXPECT_EQ(loader.table(), nullptr);
    EXPECT_FALSE(loader.started());
    loader.start();
    loader.start(); // a second request changes nothing
    while (!loader.table()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(loader.building());
    EXPECT_EQ(loader.progress(), 1.0);
    EXPECT_GE(changes.load(), 1);
    EXPECT_TRUE(onOwnThread.load());
    for (const CardState& s : {CardState{}, CardState{0b1010101, 12, false}, CardState{kAllFilled - 1, 63, true}})
        EXPECT_EQ(loader.table()->value(s), testTable().value(s));
}

TEST(TableLoader, ABuildStopsWhenTheLoaderGoes) {
    const auto file = scratch("never.table");
    {
        TableLoader loader(file);
        loader.start(); // no file: a build, which the end of the loader cuts short
    }
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(TableLoader, WhateverStandsInPlaceOfTheFileTheLoaderEnds) {
    // The program's end waits for the loader's thread: that thread must never wait on a pipe.
    for (const quintabble::test::InTheWay thing : quintabble::test::kInTheWay) {
        const std::string what = quintabble::test::describe(thing);
        const auto file = scratch((quintabble::test::caseName(thing) + ".table").c_str());
        std::filesystem::remove_all(file);
        ASSERT_TRUE(quintabble::test::plant(thing, file)) << what;
        const quintabble::test::Watchdog watchdog("ending the loader with " + what + " as the table's file");
        TableLoader loader(file);
        loader.start();
        while (!loader.building()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
