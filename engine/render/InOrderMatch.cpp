#include "engine/render/InOrderMatch.h"

#include <algorithm>

namespace engine {

bool MatchInOrder(std::size_t oldCount, std::size_t newCount, const std::function<bool(std::size_t, std::size_t)>& equal,
                  int maxEdits, std::vector<bool>& keptOld, std::vector<bool>& keptNew) {
    keptOld.assign(oldCount, false);
    keptNew.assign(newCount, false);
    // Most frames change a few calls in the middle: the equal head and tail pair off at once.
    std::size_t start = 0;
    while (start < oldCount && start < newCount && equal(start, start)) {
        keptOld[start] = keptNew[start] = true;
        ++start;
    }
    std::size_t endOld = oldCount, endNew = newCount;
    while (endOld > start && endNew > start && equal(endOld - 1, endNew - 1)) {
        --endOld;
        --endNew;
        keptOld[endOld] = keptNew[endNew] = true;
    }
    const int n = static_cast<int>(endOld - start), m = static_cast<int>(endNew - start);
    if (n == 0 || m == 0) return true;
    const auto same = [&](int x, int y) { return equal(start + static_cast<std::size_t>(x), start + static_cast<std::size_t>(y)); };
    const auto keep = [&](int x, int y) {
        keptOld[start + static_cast<std::size_t>(x)] = true;
        keptNew[start + static_cast<std::size_t>(y)] = true;
    };

    // furthest[k + offset]: how far along the old list the best path on diagonal k (x - y = k) has come.
    const int limit = std::min(n + m, std::max(0, maxEdits));
    const int offset = limit + 1;
    std::vector<int> furthest(static_cast<std::size_t>(2 * limit + 3), 0);
    std::vector<std::vector<int>> trace;  // trace[d]: diagonals -d..d after d edits
    int edits = -1;
    for (int d = 0; d <= limit && edits < 0; ++d) {
        for (int k = -d; k <= d; k += 2) {
            int* at = furthest.data() + offset;
            int x = (k == -d || (k != d && at[k - 1] < at[k + 1])) ? at[k + 1] : at[k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && same(x, y)) {
                ++x;
                ++y;
            }
            at[k] = x;
            if (x >= n && y >= m) edits = d;
        }
        trace.emplace_back(furthest.begin() + offset - d, furthest.begin() + offset + d + 1);
    }
    if (edits < 0) {
        for (int i = 0; i < std::min(n, m); ++i)
            if (same(i, i)) keep(i, i);
        return false;
    }
    // Back from the end: each edit's step came from the diagonal beside it, then ran down equal entries.
    int x = n, y = m;
    for (int d = edits; d > 0; --d) {
        const std::vector<int>& before = trace[static_cast<std::size_t>(d - 1)];
        const auto reach = [&](int k) { return before[static_cast<std::size_t>(k + d - 1)]; };
        const int k = x - y;
        const bool down = k == -d || (k != d && reach(k - 1) < reach(k + 1));
        const int fromK = down ? k + 1 : k - 1;
        const int fromX = reach(fromK);
        const int runX = down ? fromX : fromX + 1;
        while (x > runX && y > runX - k) {
            --x;
            --y;
            keep(x, y);
        }
        x = fromX;
        y = fromX - fromK;
    }
    while (x > 0 && y > 0) {
        --x;
        --y;
        keep(x, y);
    }
    return true;
}

}  // namespace engine
