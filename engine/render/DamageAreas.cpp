#include "engine/render/DamageAreas.h"

#include <limits>

#include "engine/render/DrawRecord.h"

namespace engine {

namespace {

// More areas than this cost more in passes over the calls than they save in pixels.
constexpr std::size_t kMaxAreas = 12;
// Two areas whose joint rectangle has at most this many pixels beyond their own are drawn as one.
constexpr int64_t kJoinSlack = 48 * 48;
// Past this share of the screen, one pass over everything is cheaper than clipped passes.
constexpr double kWholeShare = 0.6;

int64_t JoinCost(const RectInt& a, const RectInt& b) {
    return Boxes::Area(Boxes::Union(a, b)) - Boxes::Area(a) - Boxes::Area(b) + Boxes::Area(Boxes::Intersect(a, b));
}

}  // namespace

DamageAreas::DamageAreas(int screenWidth, int screenHeight) : whole{0, 0, screenWidth, screenHeight} {}

void DamageAreas::Add(RectInt area) {
    area = Boxes::Intersect(area, whole);
    if (Boxes::Empty(area)) return;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (Boxes::Inside(area, list[i])) return;
    list.push_back(area);
    JoinOverlapping(list.size() - 1);
    while (list.size() > kMaxAreas) {
        std::size_t bestA = 0, bestB = 1;
        int64_t best = std::numeric_limits<int64_t>::max();
        for (std::size_t a = 0; a < list.size(); ++a)
            for (std::size_t b = a + 1; b < list.size(); ++b)
                if (const int64_t cost = JoinCost(list[a], list[b]); cost < best) {
                    best = cost;
                    bestA = a;
                    bestB = b;
                }
        list[bestA] = Boxes::Union(list[bestA], list[bestB]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(bestB));
        JoinOverlapping(bestA);
    }
}

void DamageAreas::Grow(std::size_t index, RectInt area) {
    list[index] = Boxes::Union(list[index], Boxes::Intersect(area, whole));
    JoinOverlapping(index);
}

void DamageAreas::JoinOverlapping(std::size_t index) {
    // Joining one pair can bring the joint rectangle over another: repeat until nothing joins.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t other = 0; other < list.size(); ++other) {
            if (other == index || JoinCost(list[index], list[other]) > kJoinSlack) continue;
            list[index] = Boxes::Union(list[index], list[other]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(other));
            if (other < index) --index;
            joined = true;
            break;
        }
    }
}

int64_t DamageAreas::pixelCount() const {
    int64_t total = 0;
    for (const RectInt& r : list) total += Boxes::Area(r);
    return total;
}

bool DamageAreas::WorthWholeScreen() const {
    return static_cast<double>(pixelCount()) >= kWholeShare * static_cast<double>(Boxes::Area(whole));
}

}  // namespace engine
