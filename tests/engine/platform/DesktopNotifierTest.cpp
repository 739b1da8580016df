// The desktop notifier against a session bus of its own (a private dbus-daemon) on which the test answers as
// the desktop's notification service does: a notification arrives with the game's name, its title and its
// text, and is reported delivered; without a service, or without a bus, it is reported not delivered, with
// one information line and no error.
#include <gtest/gtest.h>

#ifdef PLIMBERRY_HAVE_DBUS

#include <dbus/dbus.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DesktopNotifications.h"

namespace {

struct Shown {
    std::string app, title, body;
};

// A bus of the test's own, started for the test and ended by its process id.
class PrivateBus {
public:
    PrivateBus() {
        FILE* out = ::popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
        if (!out) return;
        char line[512];
        if (std::fgets(line, sizeof line, out)) address = Trim(line);
        if (std::fgets(line, sizeof line, out)) pid = std::atoi(line);
        ::pclose(out);
    }
    ~PrivateBus() {
        if (pid > 0) ::kill(pid, SIGTERM);
    }
    std::string address;
    int pid = 0;

private:
    static std::string Trim(std::string text) {
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text;
    }
};

// Answers Notify on the bus until told to stop, keeping what it was shown.
class FakeDesktop {
public:
    explicit FakeDesktop(const std::string& address) {
        DBusError error;
        dbus_error_init(&error);
        bus = dbus_connection_open_private(address.c_str(), &error);
        if (bus && dbus_bus_register(bus, &error) &&
            dbus_bus_request_name(bus, "org.freedesktop.Notifications", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) ==
                DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER)
            worker = std::thread([this] { Serve(); });
        dbus_error_free(&error);
    }
    ~FakeDesktop() {
        stop = true;
        if (worker.joinable()) worker.join();
        if (bus) {
            dbus_connection_close(bus);
            dbus_connection_unref(bus);
        }
    }
    bool ready() const { return worker.joinable(); }
    std::vector<Shown> shown() {
        const std::lock_guard lock(mutex);
        return seen;
    }

private:
    void Serve() {
        while (!stop && dbus_connection_read_write(bus, 50)) {
            while (DBusMessage* message = dbus_connection_pop_message(bus)) {
                if (dbus_message_is_method_call(message, "org.freedesktop.Notifications", "Notify")) Answer(message);
                dbus_message_unref(message);
            }
        }
    }
    void Answer(DBusMessage* call) {
        const char *app = nullptr, *icon = nullptr, *title = nullptr, *body = nullptr;
        dbus_uint32_t replaces = 0;
        DBusError error;
        dbus_error_init(&error);
        if (dbus_message_get_args(call, &error, DBUS_TYPE_STRING, &app, DBUS_TYPE_UINT32, &replaces, DBUS_TYPE_STRING, &icon,
                                  DBUS_TYPE_STRING, &title, DBUS_TYPE_STRING, &body, DBUS_TYPE_INVALID)) {
            const std::lock_guard lock(mutex);
            seen.push_back({app, title, body});
        }
        dbus_error_free(&error);
        DBusMessage* reply = dbus_message_new_method_return(call);
        const dbus_uint32_t id = 7;
        dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        dbus_connection_send(bus, reply, nullptr);
        dbus_connection_flush(bus);
        dbus_message_unref(reply);
    }

    DBusConnection* bus = nullptr;
    std::atomic<bool> stop{false};
    std::thread worker;
    std::mutex mutex;
    std::vector<Shown> seen;
};

class DesktopNotifierTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::ClearEntries(); }
};

TEST_F(DesktopNotifierTest, TheDesktopsServiceGetsTheNotificationWithItsTitleAndText) {
    PrivateBus bus;
    if (bus.address.empty()) GTEST_SKIP() << "dbus-daemon cannot start here";
    FakeDesktop desktop(bus.address);
    ASSERT_TRUE(desktop.ready());
    std::vector<bool> outcomes;
    {
        engine::DesktopNotifier notifier(bus.address);
        notifier.Send("Plimberry", "Plimberry", "☆ It’s BUBBLE time ☆", [&](bool delivered) { outcomes.push_back(delivered); });
        notifier.Flush();
    }
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    const std::vector<Shown> shown = desktop.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].app, "Plimberry");
    EXPECT_EQ(shown[0].title, "Plimberry");
    EXPECT_EQ(shown[0].body, "☆ It’s BUBBLE time ☆");
}

TEST_F(DesktopNotifierTest, WithoutAServiceOrABusNothingIsDeliveredAndOneLineSaysSo) {
    PrivateBus bus;
    if (bus.address.empty()) GTEST_SKIP() << "dbus-daemon cannot start here";
    for (const std::string& address : {bus.address, std::string("unix:path=/nonexistent/bus")}) {
        SCOPED_TRACE(address);
        engine::Log::ClearEntries();
        std::vector<bool> outcomes;
        engine::DesktopNotifier notifier(address);
        for (int i = 0; i < 2; ++i) notifier.Send("Plimberry", "Plimberry", "text", [&](bool delivered) { outcomes.push_back(delivered); });
        notifier.Flush();
        EXPECT_EQ(outcomes, (std::vector<bool>{false, false}));
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Info, "[DesktopNotifier]"), 1);
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 0);
    }
}

}  // namespace

#endif  // PLIMBERRY_HAVE_DBUS
