#pragma once
// The web pages the game links to. They are settings of the build, kept here in one place; each legal
// page has a general and a Korean edition, and the Korean one is shown when the device speaks Korean.
#include <string>
#include <string_view>

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "foundation/Format.h"

struct PageAddresses final {
    PageAddresses() = delete;
    // The game's own store page, by the application identifier: where the player leaves a rating.
    static constexpr std::string_view storePageFormat = "https://store.corvane.com/apps/{0}";
    static constexpr std::string_view termsOfService = "https://www.corvane.com/plimberry/terms";
    static constexpr std::string_view termsOfService_KO = "https://www.corvane.com/plimberry/ko/terms";
    static constexpr std::string_view privacyPolicy = "https://www.corvane.com/plimberry/privacy";
    static constexpr std::string_view privacyPolicy_KO = "https://www.corvane.com/plimberry/ko/privacy";

    static std::string StorePage() { return Format(storePageFormat, engine::Application::identifier()); }
    // The Korean edition on a Korean device, else the general one.
    static std::string_view ForDevice(std::string_view general, std::string_view korean) {
        return engine::Device::Language() == "ko" ? korean : general;
    }
};
