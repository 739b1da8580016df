/*
 * Keeps the seams that are alive in a doubly linked list threaded through the seams themselves.
 * Both constructors put a seam at the front, the destructor takes it out, and the two listings
 * walk from the newest to the oldest before sorting the names.
 */
#include "foundation/Seam.h"

#include <algorithm>

#include "foundation/Debug.h"

namespace {

// The newest seam; each links to the one made before it. Constant-initialised, so seams of static objects
// made before main() find it ready.
constinit SeamBase* newest = nullptr;

std::vector<std::string> SortedNames(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    // unique drops only neighbouring repeats, so the sort must come first: b, a, b becomes a, b, b
    // and then a, b.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace

SeamBase::SeamBase(const char* name) : name(name) { Link(); }

// The links and `reported` are not copied: the copy gets its own place in the list and reports
// once for itself.
SeamBase::SeamBase(const SeamBase& other) : name(other.name), filled(other.filled) { Link(); }

SeamBase::~SeamBase() {
    if (next) next->previous = previous;
    // Without a previous seam this one is the head, so the head moves on.
    if (previous) previous->next = next;
    else newest = next;
}

void SeamBase::Link() {
    next = newest;
    if (newest) newest->previous = this;
    newest = this;
}

void SeamBase::ReportUnfilled() const {
    if (reported) return;
    reported = true;
    Debug::LogRawError("[Seam] " + std::string(name) + " : nothing fills this seam yet");
}

std::vector<std::string> SeamBase::Unfilled() {
    std::vector<std::string> names;
    for (const SeamBase* seam = newest; seam; seam = seam->next)
        if (!seam->filled) names.emplace_back(seam->name);
    return SortedNames(std::move(names));
}

std::vector<std::string> SeamBase::Registered() {
    std::vector<std::string> names;
    for (const SeamBase* seam = newest; seam; seam = seam->next) names.emplace_back(seam->name);
    return SortedNames(std::move(names));
}
