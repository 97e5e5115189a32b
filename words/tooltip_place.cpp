#include "words/tooltip_place.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>

namespace layout {

namespace {

int right(const Rect &r)
{
    return r.left + r.width;
}

int bottom(const Rect &r)
{
    return r.top + r.height;
}

bool acrossColumn(const Rect &r, int left, int width)
{
    return r.left < left + width && left < right(r) && r.width > 0 && r.height > 0;
}

long long overlap(const Rect &a, const Rect &b)
{
    const long long across = std::min(right(a), right(b)) - std::max(a.left, b.left);
    const long long down = std::min(bottom(a), bottom(b)) - std::max(a.top, b.top);
    return across > 0 && down > 0 ? across * down : 0;
}

long long overlap(const Rect &a, const std::vector<Rect> &rects)
{
    long long total = 0;
    for (const Rect &r : rects)
        total += overlap(a, r);
    return total;
}

// The least overlap of a rectangle with others changes its slope only
// where one of its edges meets one of theirs, so the best place is at such
// a meeting, or at the screen's edge, in each direction: these are all the
// places worth trying.
std::vector<int> edgesWorthTrying(int wanted, int low, int high, int size, const std::vector<const Rect *> &rects,
                                  bool across)
{
    const int highest = std::max(low, high - size);
    std::vector<int> edges{wanted, low, highest};
    for (const Rect *r : rects) {
        const int start = across ? r->left : r->top;
        const int end = across ? right(*r) : bottom(*r);
        edges.insert(edges.end(), {start - size, start, end - size, end});
    }
    for (int &edge : edges)
        edge = std::clamp(edge, low, highest);
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

struct CutPlace {
    int left, top, height;
};

// The places of each left edge where the tooltip, cut as short as need be,
// touches none of rects: from a top edge (the screen's, or the bottom of
// one of them) down to whatever comes next in its column, or from a bottom
// edge up.
std::vector<CutPlace> cutPlaces(const std::vector<int> &lefts, int width, int height, const Rect &screen,
                                const std::vector<const Rect *> &rects)
{
    std::vector<CutPlace> places;
    for (int left : lefts) {
        const auto add = [&](int top, int run) {
            const int shown = std::min(run, height);
            if (shown > 0)
                places.push_back({left, top, shown});
        };
        std::vector<int> upperEdges{screen.top}, lowerEdges{bottom(screen)};
        for (const Rect *r : rects) {
            upperEdges.push_back(bottom(*r));
            lowerEdges.push_back(r->top);
        }
        for (int top : upperEdges) {
            int limit = bottom(screen);
            bool blocked = top < screen.top || top >= bottom(screen);
            for (const Rect *r : rects)
                if (acrossColumn(*r, left, width)) {
                    blocked = blocked || (r->top <= top && top < bottom(*r));
                    if (r->top >= top)
                        limit = std::min(limit, r->top);
                }
            if (!blocked)
                add(top, limit - top);
        }
        for (int end : lowerEdges) {
            int floor = screen.top;
            bool blocked = end <= screen.top || end > bottom(screen);
            for (const Rect *r : rects)
                if (acrossColumn(*r, left, width)) {
                    blocked = blocked || (r->top < end && end <= bottom(*r));
                    if (bottom(*r) <= end)
                        floor = std::max(floor, bottom(*r));
                }
            if (!blocked)
                add(end - std::min(height, end - floor), end - floor);
        }
    }
    return places;
}

} // namespace

TooltipPlace tooltipPlace(const TooltipRoom &room)
{
    const Rect &screen = room.screen;
    const int width = room.width;
    const int height = std::min(room.height, screen.height);
    std::vector<const Rect *> everything;
    for (const auto *rects : {&room.keepClear, &room.neverCover})
        for (const Rect &r : *rects)
            everything.push_back(&r);
    const auto clear = [&](const Rect &place) {
        return std::none_of(everything.begin(), everything.end(),
                            [&](const Rect *r) { return overlap(place, *r) > 0; });
    };
    const auto distance = [&](int left, int top) {
        return std::abs(left - room.wanted.x) + std::abs(top - room.wanted.y);
    };
    const std::vector<int> lefts = edgesWorthTrying(room.wanted.x, screen.left, right(screen), width, everything, true);
    const std::vector<int> tops =
        edgesWorthTrying(room.wanted.y, screen.top, bottom(screen), height, everything, false);

    // Whole and clear, nearest to where it is wanted.
    std::optional<TooltipPlace> best;
    if (room.height <= screen.height)
        for (int left : lefts)
            for (int top : tops)
                if (clear({left, top, width, height}) &&
                    (!best || distance(left, top) < distance(best->left, best->top)))
                    best = TooltipPlace{left, top, height, false};
    if (best)
        return *best;

    // Cut down and clear, the roomiest place: no shorter than it may be
    // cut to, clear of everything.
    const int shortest = std::max(1, std::min(room.shortestHeight, height));
    for (const CutPlace &cut : cutPlaces(lefts, width, height, screen, everything))
        if (cut.height >= shortest &&
            (!best || cut.height > best->height ||
             (cut.height == best->height && distance(cut.left, cut.top) < distance(best->left, best->top))))
            best = TooltipPlace{cut.left, cut.top, cut.height, false};
    if (best)
        return *best;

    // Over something: first as little as can be of what it must not cover,
    // then of the rest.
    std::tuple<long long, long long, int> leastCovered{};
    for (int left : lefts)
        for (int top : tops) {
            const Rect place{left, top, width, height};
            const std::tuple<long long, long long, int> covered{overlap(place, room.neverCover),
                                                                overlap(place, room.keepClear), distance(left, top)};
            if (!best || covered < leastCovered) {
                best = TooltipPlace{left, top, height, true};
                leastCovered = covered;
            }
        }
    if (std::get<0>(leastCovered) > 0) {
        // Whole, it would cover the pointer's control or the focus: cut,
        // as tall as it can be clear of them, over as little of the rest.
        std::vector<const Rect *> never;
        for (const Rect &r : room.neverCover)
            never.push_back(&r);
        std::optional<std::tuple<int, long long, int>> bestCut;
        for (const CutPlace &cut : cutPlaces(lefts, width, height, screen, never)) {
            const std::tuple<int, long long, int> rank{-cut.height,
                                                       overlap({cut.left, cut.top, width, cut.height}, room.keepClear),
                                                       distance(cut.left, cut.top)};
            if (!bestCut || rank < *bestCut) {
                bestCut = rank;
                best = TooltipPlace{cut.left, cut.top, cut.height, true};
            }
        }
        if (bestCut)
            best->covers = std::get<1>(*bestCut) > 0;
        return *best;
    }
    best->covers = std::get<1>(leastCovered) > 0;
    return *best;
}

} // namespace layout
