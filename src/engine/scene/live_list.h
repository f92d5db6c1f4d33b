// The objects that a system serves, in the order in which they joined. They may join and leave during a walk.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/prefetch.h"

namespace halcyra {

// A member must leave before it is freed; components join in OnShow and leave in OnHide.
template <class T>
class LiveList {
public:
    void Add(T& member) {
        if (places_.try_emplace(&member, members_.size()).second) members_.push_back(&member);
    }

    void Remove(T& member) {
        const auto found = places_.find(&member);
        if (found == places_.end()) return;
        members_[found->second] = nullptr;
        places_.erase(found);
        CloseGaps();
    }

    size_t Size() const { return places_.size(); }

    // Skips those that leave before their turn and those that join during the walk. The members a few places ahead
    // are asked of the memory meanwhile: those of a large crowd lie all over the heap, and each would be waited for.
    template <class Visit>
    void ForEach(Visit&& visit) {
        const Walk walk(*this);
        for (size_t i = 0, end = members_.size(); i < end; ++i) {
            if (i + kAhead < end) Prefetch(members_[i + kAhead]);
            if (members_[i]) visit(*members_[i]);
        }
    }

    // The same, for members whose step reaches through them into records of their own: the whole of a member is asked
    // for kAhead places before its turn, and `ahead` is shown it kNear places before, when it has come, so that it
    // can ask for those records in turn. `ahead` must change nothing.
    template <class Visit, class Ahead>
    void ForEach(Visit&& visit, Ahead&& ahead) {
        const Walk walk(*this);
        for (size_t i = 0, end = members_.size(); i < end; ++i) {
            if (i + kAhead < end && members_[i + kAhead]) PrefetchWhole(*members_[i + kAhead]);
            if (i + kNear < end && members_[i + kNear]) ahead(std::as_const(*members_[i + kNear]));
            if (members_[i]) visit(*members_[i]);
        }
    }

private:
    static constexpr size_t kAhead = 4;
    static constexpr size_t kNear = 2;
    static constexpr size_t kLine = 64;

    static void PrefetchWhole(const T& member) {
        const auto* bytes = reinterpret_cast<const char*>(&member);
        for (size_t at = 0; at < sizeof(T); at += kLine) Prefetch(bytes + at);
    }

    struct Walk {
        explicit Walk(LiveList& walked) : list(walked) { ++list.walks_; }
        ~Walk() {
            --list.walks_;
            list.CloseGaps();
        }
        LiveList& list;
    };

    void CloseGaps() {
        if (walks_ > 0 || members_.size() <= 2 * places_.size()) return;
        std::erase(members_, nullptr);
        for (size_t i = 0; i < members_.size(); ++i) places_[members_[i]] = i;
    }

    std::vector<T*> members_;
    std::unordered_map<T*, size_t> places_;
    int walks_ = 0;
};

}  // namespace halcyra
