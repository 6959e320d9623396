#pragma once

// Pictures of what a test drew, for looking at: saved only when KEL_PICTURES names a folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "host/headless/headless_host.h"

namespace host::test {

/// Saves the host's picture as NAME.png in the KEL_PICTURES folder, when that is set.
inline void SavePicture(HeadlessHost& host, const std::string& name) {
    if (const char* folder = std::getenv("KEL_PICTURES")) {
        EXPECT_TRUE(host.SavePng(std::string(folder) + "/" + name + ".png")) << host.RendererError();
    }
}

}  // namespace host::test
