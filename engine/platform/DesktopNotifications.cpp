/*
 * Delivers notifications from a worker thread so that a slow bus never holds up the sender. Send
 * queues a request and starts the worker if there is none; Run takes requests in order, hands each
 * to Deliver and then calls its `done`. The mutex guards the queue, `busy` and `stopping`, and the
 * one condition variable `changed` serves the worker and Flush alike. `toldUnavailable` needs no
 * lock, as only the worker touches it once it runs.
 */
#include "engine/platform/DesktopNotifications.h"

#include <sys/stat.h>

#ifdef PLIMBERRY_HAVE_DBUS
#include <dbus/dbus.h>
#endif

#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

#ifdef PLIMBERRY_HAVE_DBUS
constexpr int kReplyTimeoutMs = 2000;
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";

// The bus takes only UTF-8: a text that is not is sent with its non-ASCII bytes as '?'.
std::string BusText(const std::string& text) {
    // One bad byte is enough to lose every non-ASCII character, valid ones included: "caf\xE9" is
    // sent as "caf?".
    if (dbus_validate_utf8(text.c_str(), nullptr)) return text;
    std::string plain = text;
    for (char& c : plain)
        if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    return plain;
}

bool AppendString(DBusMessageIter& iter, const std::string& text) {
    // libdbus wants the address of the string pointer, not the pointer itself.
    const char* value = text.c_str();
    return dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &value);
}

// Notify(app_name s, replaces_id u, app_icon s, summary s, body s, actions as, hints a{sv}, expire_timeout i).
bool AppendNotify(DBusMessage* message, const std::string& app, const std::string& title, const std::string& body) {
    DBusMessageIter args;
    dbus_message_iter_init_append(message, &args);
    // Zero asks for a new notification instead of replacing an earlier one.
    const dbus_uint32_t replaces = 0;
    const dbus_int32_t expire = -1;  // the service's own time
    DBusMessageIter actions, hints;
    // The order must match the signature above. The two arrays are opened and closed empty because
    // the call needs them even with nothing inside. An append fails when memory runs out, which
    // ends the chain.
    return AppendString(args, BusText(app)) && dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
           AppendString(args, "") && AppendString(args, BusText(title)) && AppendString(args, BusText(body)) &&
           dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
           dbus_message_iter_close_container(&args, &actions) &&
           dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
           dbus_message_iter_close_container(&args, &hints) && dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expire);
}

#endif

bool IsSocket(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

}  // namespace

DesktopNotifier::DesktopNotifier(std::string busAddress) : address(busAddress.empty() ? SessionBusAddress() : std::move(busAddress)) {}

// Requests still queued are dropped without their `done` being called. The join then waits for the
// delivery in progress, callback included; if nothing was ever sent there is no thread to join.
DesktopNotifier::~DesktopNotifier() {
    {
        // The lock ends with this block: the worker needs the mutex to see `stopping`, so joining
        // while holding it would never finish.
        const std::lock_guard lock(mutex);
        stopping = true;
        queue.clear();
    }
    changed.notify_all();
    if (worker.joinable()) worker.join();
}

std::string DesktopNotifier::SessionBusAddress() {
    // A variable that is set but empty counts as unset. With XDG_RUNTIME_DIR at "/run/user/1000"
    // the fallback is "unix:path=/run/user/1000/bus", given only if a socket stands there.
    if (const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS"); named && *named) return named;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        const std::string socket = std::string(runtime) + "/bus";
        if (IsSocket(socket)) return "unix:path=" + socket;
    }
    return {};
}

void DesktopNotifier::Send(std::string appName, std::string title, std::string body, Done done) {
    const std::lock_guard lock(mutex);
    queue.push_back({std::move(appName), std::move(title), std::move(body), std::move(done)});
    // The new thread waits for the mutex until Send returns, so it finds the request already
    // queued.
    if (!worker.joinable()) worker = std::thread([this] { Run(); });
    changed.notify_all();
}

void DesktopNotifier::Flush() {
    std::unique_lock lock(mutex);
    // An empty queue is not enough, since the last request has left it while it is still being
    // delivered. A `done` callback must not call this: `busy` stays true until that callback
    // returns.
    changed.wait(lock, [this] { return (queue.empty() && !busy) || stopping; });
}

void DesktopNotifier::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return !queue.empty() || stopping; });
        if (stopping) return;
        Request request = std::move(queue.front());
        queue.pop_front();
        // Set under the same lock as the pop, so Flush never sees an empty queue and an idle
        // worker in between.
        busy = true;
        // Unlocked for the slow part, so that others can go on sending and `done` may itself call
        // Send.
        lock.unlock();
        const bool delivered = Deliver(request);
        if (request.done) request.done(delivered);
        lock.lock();
        busy = false;
        changed.notify_all();
    }
}

bool DesktopNotifier::Deliver(const Request& request) {
    // Returns false every time, so that callers can return its result directly; only the log line
    // is limited to the first time.
    auto unavailable = [this](const std::string& why) {
        if (toldUnavailable) return false;
        toldUnavailable = true;
        Log::Info("[DesktopNotifier] no desktop notification service answers (" + why + "): notifications show in the game only");
        return false;
    };
    if (address.empty()) return unavailable("no session bus");
#ifndef PLIMBERRY_HAVE_DBUS
    (void)request;
    return unavailable("built without the session bus library");
#else
    DBusError error;
    dbus_error_init(&error);
    // A private connection belongs to this call alone, so it must be closed before its last
    // reference is dropped, on each path out.
    DBusConnection* bus = dbus_connection_open_private(address.c_str(), &error);
    // The bus accepts no other message from a connection that has not registered.
    if (bus && !dbus_bus_register(bus, &error)) {
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
        bus = nullptr;
    }
    if (!bus) {
        const std::string why = dbus_error_is_set(&error) ? error.message : "the session bus cannot be reached";
        dbus_error_free(&error);
        return unavailable(why);
    }
    // With this setting on, libdbus would end the whole process when the bus goes away.
    dbus_connection_set_exit_on_disconnect(bus, FALSE);
    bool delivered = false;
    std::string why = "the service did not take it";
    if (DBusMessage* call = dbus_message_new_method_call(kService, kPath, kService, "Notify")) {
        if (AppendNotify(call, request.appName, request.title, request.body)) {
            DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, kReplyTimeoutMs, &error);
            if (reply) {
                delivered = true;
                dbus_message_unref(reply);
            } else if (dbus_error_is_set(&error)) {
                why = error.message;
            }
        }
        dbus_message_unref(call);
    }
    dbus_error_free(&error);
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    // A success arms the log line again, so a later outage is reported once more.
    if (delivered) toldUnavailable = false;
    return delivered ? true : unavailable(why);
#endif
}

}  // namespace engine
