#pragma once
// A call from one part of the game into another part that the scene fills in: a named std::function that
// every other seam can be listed with. A seam waits for a part of the game that is not built yet, or stands
// where a real second target exists (a platform service's double, the editor in place of the game):
//
//   Seam<void(int)> reportAchievement{"GameManager.reportAchievement"};       // declared where the caller lives
//   Seam<bool()> ready{"UserData.hooks.serverClientIsInitialized", [] { return true; }};  // with a fallback
//   game.reportAchievement = [](int id) { Achievements::Unlock(id); };       // filled by the scene
//   reportAchievement(45);                                                   // called like the function
//
// A seam's name is "Owner.member", written as the code reaches it. `SeamBase::Unfilled()` names every seam
// of the objects alive now that nothing has filled; a call through an unfilled seam logs an error naming it
// (once per seam) and then does what its fallback does: nothing, the value-initialised answer, or the
// fallback function given at its declaration.
//
// Seams live in objects that come and go with scenes: each one links itself into the list when it is made
// (copies too) and unlinks itself when it goes, so the list never holds a dead seam. Seams are made, filled
// and called on the main thread. A call costs one test and the std::function call.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class SeamBase {
public:
    // "Owner.member".
    std::string_view Name() const { return name; }
    bool Filled() const { return filled; }

    // The names of the seams alive now that nothing fills, sorted, each name once.
    static std::vector<std::string> Unfilled();
    // The names of every seam alive now, sorted, each name once.
    static std::vector<std::string> Registered();

protected:
    explicit SeamBase(const char* name);
    SeamBase(const SeamBase& other);
    ~SeamBase();
    // Only the target moves between seams; each keeps its own name and place in the list.
    SeamBase& operator=(const SeamBase&) { return *this; }

    void SetFilled(bool isFilled) { filled = isFilled; }
    // The error of a call through an unfilled seam, written the first time only.
    void ReportUnfilled() const;

private:
    void Link();

    const char* name;
    bool filled = false;
    mutable bool reported = false;
    SeamBase* previous = nullptr;
    SeamBase* next = nullptr;
};

template <class Signature>
class Seam;

template <class R, class... Args>
class Seam<R(Args...)> final : public SeamBase {
public:
    using Function = std::function<R(Args...)>;
    // What an unfilled seam answers (or does) besides reporting itself.
    using Fallback = R (*)(Args...);

    explicit Seam(const char* name, Fallback fallback = nullptr) : SeamBase(name), fallback(fallback) {}
    Seam(const Seam& other) = default;
    Seam& operator=(const Seam& other) {
        Fill(other.target);
        return *this;
    }

    // Fills the seam (an empty function or nullptr empties it again).
    template <class F>
        requires std::is_constructible_v<Function, F&&>
    Seam& operator=(F&& function) {
        Fill(Function(std::forward<F>(function)));
        return *this;
    }
    Seam& operator=(std::nullptr_t) {
        Fill(Function());
        return *this;
    }

    explicit operator bool() const { return Filled(); }

    R operator()(Args... args) const {
        if (Filled()) return target(std::forward<Args>(args)...);
        ReportUnfilled();
        if (fallback) return fallback(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>) return R{};
    }

private:
    void Fill(Function function) {
        target = std::move(function);
        SetFilled(static_cast<bool>(target));
    }

    Function target;
    Fallback fallback = nullptr;
};
