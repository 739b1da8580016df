#pragma once
// The local-notification service of this machine, standing in for a phone's. A notification is scheduled
// with a delay in whole seconds, a title, a text and an id; the service keeps one pending notification per
// id (scheduling an id again replaces it) in a schedule stored in the persistent data folder
// ("Notifications.txt"), so a reminder outlasts the run that set it. When one falls due while the game runs
// it is shown as a banner over the top of the game for a few seconds, handed to the desktop's notification
// service where one answers (only in a window run, unless told otherwise), and given to the game's handler;
// then it leaves the schedule. One that fell due while the game was closed shows at the next start. Every
// call is written to the service journal.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace engine {

struct ScheduledNotification {
    int id = 0;
    std::string title;
    std::string text;
    DateTime due;  // on the device's local clock
};

struct NotificationSettings {
    // Received notifications go to the game's handler (else the service only shows them).
    bool handledByGame = true;
    // The first id the service would hand out, and whether it counts on: this game names its own ids.
    int idStart = 0;
    bool incrementId = false;
    std::function<void(const ScheduledNotification& received)> onReceived;
};

struct NotificationRequest {
    int id = 0;
    int64_t delaySeconds = 0;
    std::string title;
    std::string text;
    std::string userData;                // none
    std::string profile = "default";     // the service's default sound and channel
    int badgeNumber = -1;                // -1: the badge is left as it is
    std::vector<std::string> buttons;    // none
};

class LocalNotifications final {
public:
    LocalNotifications() = delete;
    static constexpr const char* kFileName = "Notifications.txt";
    static constexpr const char* kAppName = "Plimberry";
    static constexpr double kBannerSeconds = 4;

    static void Initialize(NotificationSettings settings);
    static void Schedule(const NotificationRequest& request);
    static void Cancel(int id);
    static void CancelAll();
    // The schedule, soonest first.
    static std::vector<ScheduledNotification> Pending();
    static bool IsShowingBanner();

    // For tests: hand shown notifications to the desktop service on this bus (empty: not at all), and wait
    // until what was handed over has been answered.
    static void UseDesktopBus(const std::string& address);
    static void WaitForDesktop();
};

}  // namespace engine
