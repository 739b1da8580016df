#pragma once
// Screenshots to look at: a test that renders a screen saves it as `name` in the folder the environment
// variable `folderVariable` names, and only when it names one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/PixelImage.h"

inline void SaveScreenshotIfAsked(const engine::PixelImage& image, const char* folderVariable, const std::string& name) {
    if (const char* dir = std::getenv(folderVariable); dir && *dir) {
        EXPECT_TRUE(engine::SavePng(image, std::string(dir) + "/" + name)) << name;
    }
}
