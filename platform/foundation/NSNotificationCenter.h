#pragma once

// The notification centre. Observers are called synchronously, in the order
// they registered, on the thread that posts (the platform posts on the main
// thread). As on the device the centre does not hold its observers: each is
// kept by raw identity and must remove itself before it goes away.
//
// A post works on a snapshot of the registrations that match, so an observer
// may remove itself or another one, or register a new one, while a post is
// running: a removed observer is not called any more, a new one is first
// called by the next post.

#include "NSNotification.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

class NSNotificationCenter final : public NSObject {
    PLATFORM_OBJECT(NSNotificationCenter, NSObject)
public:
    [[nodiscard]] static NSNotificationCenter& defaultCenter();
    // A centre of one's own, apart from the process-wide one.
    [[nodiscard]] static Ref<NSNotificationCenter> create();

    // addObserver:selector:name:object:. An empty name means every name; a
    // null object means any sender.
    template<typename Observer, typename Receiver>
    void addObserver(Observer& observer, void (Receiver::*method)(NSNotification*), const std::string& name, NSObject* object)
    {
        static_assert(std::is_base_of_v<Receiver, Observer> && std::is_base_of_v<NSObject, Receiver>);
        Receiver& receiver = observer;
        add(observer, [&receiver, method](NSNotification* notification) { (receiver.*method)(notification); }, name, object);
    }

    // removeObserver:name:object:. An empty name matches every name, a null
    // object every sender.
    void removeObserver(const NSObject& observer, const std::string& name, const NSObject* object);
    void removeObserver(const NSObject& observer);

    void postNotification(Ref<NSNotification>);
    void postNotificationName(const std::string& name, NSObject* object, RefPtr<NSDictionary> userInfo = nullptr);

    [[nodiscard]] std::size_t observationCount() const;

private:
    NSNotificationCenter() = default;

    struct Observation {
        const NSObject* observer;
        std::string name;
        const NSObject* object;
        std::function<void(NSNotification*)> callback;
        std::atomic<bool> removed { false };
    };

    void add(const NSObject& observer, std::function<void(NSNotification*)>, const std::string& name, const NSObject* object);

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<Observation>> m_observations;
};

}
