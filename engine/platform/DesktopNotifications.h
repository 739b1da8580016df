#pragma once
// Hands a notification (a title and a text) to the desktop's notification service, the freedesktop one on
// the session bus (org.freedesktop.Notifications), when one answers. Sending is off the main thread: each
// notification is queued and a worker makes the call with a short time-out. No session bus, no service, or
// a service that refuses: the notification is simply not shown on the desktop, with one information line in
// the log the first time, never an error. The session bus is only ever the one the environment names
// (DBUS_SESSION_BUS_ADDRESS, else the user's bus socket in XDG_RUNTIME_DIR): nothing is started to find one.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class DesktopNotifier final {
public:
    using Done = std::function<void(bool delivered)>;

    // `busAddress` empty: the session bus the environment names, if any.
    explicit DesktopNotifier(std::string busAddress = {});
    // Waits for the notification being handed over; those still queued are dropped.
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    // Queues the notification; `done` runs on the worker once the desktop took it (true) or did not.
    void Send(std::string appName, std::string title, std::string body, Done done = {});
    // Waits until every notification queued so far has been tried.
    void Flush();

    // The session bus the environment names; empty when it names none.
    static std::string SessionBusAddress();

private:
    struct Request {
        std::string appName, title, body;
        Done done;
    };
    void Run();
    bool Deliver(const Request& request);

    std::string address;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Request> queue;
    bool busy = false;
    bool stopping = false;
    bool toldUnavailable = false;
    std::thread worker;
};

}  // namespace engine
