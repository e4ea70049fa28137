/*
 * Carries advert notifications between threads. Implementations call Post and PostInitialized from
 * any thread, and the receiving side drains them with the two Take methods. One mutex guards both
 * the queue and the start-up counter.
 */
#include "platform/ads/AdNetwork.hpp"

namespace eng {

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Banner:
            return "banner";
    }
    // Reached just for a value outside the enumeration, such as one made by a cast.
    return "?";
}

const char* ToString(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            return "loaded";
        case AdEvent::LoadFailed:
            return "load failed";
        case AdEvent::Displayed:
            return "displayed";
        case AdEvent::DisplayFailed:
            return "display failed";
        case AdEvent::Hidden:
            return "hidden";
        case AdEvent::Clicked:
            return "clicked";
        case AdEvent::Reward:
            return "reward";
    }
    return "?";
}

std::vector<AdNotification> AdNetwork::TakeNotifications() {
    std::lock_guard lock(mutex_);
    // Moving out and clearing under one lock means a notification posted meanwhile waits for the
    // next call instead of being lost.
    std::vector<AdNotification> out(std::make_move_iterator(queue_.begin()),
                                    std::make_move_iterator(queue_.end()));
    queue_.clear();
    return out;
}

void AdNetwork::Post(AdNotification notification) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(notification));
}

void AdNetwork::PostInitialized() {
    std::lock_guard lock(mutex_);
    ++initializedPosts_;
}

bool AdNetwork::TakeInitialized() {
    std::lock_guard lock(mutex_);
    if (initializedPosts_ == 0) return false;
    // Several start-up posts before this call collapse into a single true.
    initializedPosts_ = 0;
    return true;
}

}  // namespace eng
