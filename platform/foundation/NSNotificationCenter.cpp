/*
 * Keeps registrations in a list guarded by a mutex and delivers posts from it. A post copies the
 * matching entries under the lock, then calls them unlocked, while removal both erases an entry
 * and marks it, so a post already running sees the change.
 */
#include "NSNotificationCenter.h"

#include "platform/runtime/ClassBuilder.h"

namespace platform {

PLATFORM_DEFINE_CLASS(NSNotificationCenter)

NSNotificationCenter& NSNotificationCenter::defaultCenter()
{
    // Never destroyed: observers may still remove themselves during exit.
    static NSNotificationCenter* s_center = new NSNotificationCenter;
    return *s_center;
}

Ref<NSNotificationCenter> NSNotificationCenter::create() { return adoptRef(*new NSNotificationCenter); }

// Does not look for an existing registration: adding the same observer twice gives two entries and
// two calls per matching post.
void NSNotificationCenter::add(const NSObject& observer, std::function<void(NSNotification*)> callback, const std::string& name, const NSObject* object)
{
    auto observation = std::make_shared<Observation>();
    observation->observer = &observer;
    observation->name = name;
    observation->object = object;
    observation->callback = std::move(callback);
    std::lock_guard lock(m_mutex);
    m_observations.push_back(std::move(observation));
}

void NSNotificationCenter::removeObserver(const NSObject& observer, const std::string& name, const NSObject* object)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_observations, [&](const std::shared_ptr<Observation>& observation) {
        // The wildcards belong to the request, not the entry: removing by a given name leaves
        // alone an entry registered with an empty name, although that entry receives posts of that
        // name.
        bool matches = observation->observer == &observer && (name.empty() || observation->name == name)
            && (!object || observation->object == object);
        // A post in progress may still hold it in its snapshot.
        if (matches)
            observation->removed.store(true);
        return matches;
    });
}

void NSNotificationCenter::removeObserver(const NSObject& observer) { removeObserver(observer, {}, nullptr); }

void NSNotificationCenter::postNotification(Ref<NSNotification> notification)
{
    // Shared pointers keep an entry and its callback alive through this post even if it is erased
    // meanwhile.
    std::vector<std::shared_ptr<Observation>> matching;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& observation : m_observations) {
            if ((observation->name.empty() || observation->name == notification->name())
                && (!observation->object || observation->object == notification->object()))
                matching.push_back(observation);
        }
    }
    // The lock is released by now. Callbacks may add, remove or post, which take the same
    // non-recursive mutex and would deadlock if it were still held.
    for (const auto& observation : matching) {
        // Read just before each call: if the first observer removes the second, the second is
        // still in the snapshot but is skipped.
        if (!observation->removed.load())
            observation->callback(notification.ptr());
    }
}

void NSNotificationCenter::postNotificationName(const std::string& name, NSObject* object, RefPtr<NSDictionary> userInfo)
{
    // The notification takes its own reference to the sender, which therefore outlives delivery.
    postNotification(NSNotification::create(name, object, std::move(userInfo)));
}

std::size_t NSNotificationCenter::observationCount() const
{
    std::lock_guard lock(m_mutex);
    return m_observations.size();
}

}
