/*
 * Writes and copies a file in a temporary folder and checks that both results can be read and
 * written by their owner alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "host/common/disk_files.h"

namespace host {
namespace {

TEST(DiskFiles, WhatTheGameWritesIsItsOwnersAlone) {
    char pattern[] = "/tmp/kelvarin-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    // With this mask a file created with mode 0666 would end up as 0644, so 0600 has to come from
    // DiskFiles itself.
    const mode_t old = umask(0022);  // the usual mask, which leaves files readable by all
    {
        DiskFiles files(folder, nullptr);
        ASSERT_TRUE(files.WriteAtomically("data.data", {1, 2, 3}));
        ASSERT_TRUE(files.Copy("data.data", "pictures/copy.png"));
    }
    umask(old);
    for (const char* name : {"/data.data", "/pictures/copy.png"}) {
        struct stat st {};
        ASSERT_EQ(stat((folder + name).c_str(), &st), 0) << name;
        // The mask 0777 strips the file type bits and leaves the permissions to compare.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace host
