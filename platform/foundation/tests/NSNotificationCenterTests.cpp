/*
 * Checks which observers a notification centre calls, in what order, and what happens when
 * observers come or go between posts or in the middle of one. Listeners append "name:notification"
 * to a shared log, so one comparison covers both order and absence. The centre does not keep its
 * observers alive, so each listener takes itself off in its destructor and the centre must outlive
 * it.
 */
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSMutableDictionary.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace platform::testing {

namespace {

// An observer that removes itself from its centre when it goes away, as the
// system's charging view does.
class Listener : public NSObject {
public:
    static Ref<Listener> create(std::string name, NSNotificationCenter& center, std::vector<std::string>& log)
    {
        return adoptRef(*new Listener(std::move(name), center, log));
    }
    ~Listener() override { m_center.removeObserver(*this); }

    // Logs and stores the notification before calling onReceive, so a callback can count the
    // current delivery in the log.
    void received(NSNotification* notification)
    {
        m_log.push_back(m_name + ":" + notification->name());
        last = notification;
        if (onReceive)
            onReceive();
    }
    // An empty name registers for notifications of every name, and a null object for those from
    // any sender.
    void listen(const std::string& name, NSObject* object = nullptr) { m_center.addObserver(*this, &Listener::received, name, object); }

    std::function<void()> onReceive;
    // Holds a reference so that the test can still inspect the notification after the post has
    // returned.
    RefPtr<NSNotification> last;

private:
    Listener(std::string name, NSNotificationCenter& center, std::vector<std::string>& log)
        : m_name(std::move(name))
        , m_center(center)
        , m_log(log)
    {
    }

    std::string m_name;
    NSNotificationCenter& m_center;
    std::vector<std::string>& m_log;
};

class NSNotificationCenterTest : public ::testing::Test {
protected:
    // Fixture members outlive the locals of a test body, so the listeners made there still find a
    // living centre when they are destroyed.
    Ref<NSNotificationCenter> m_center = NSNotificationCenter::create();
    std::vector<std::string> m_log;

    Ref<Listener> listener(std::string name) { return Listener::create(std::move(name), m_center, m_log); }
};

}

TEST_F(NSNotificationCenterTest, ObserversAreCalledInRegistrationOrderWithTheNotification)
{
    auto first = listener("first");
    auto second = listener("second");
    auto third = listener("third");
    // Registers in a different order from creation, so that calling observers by creation order
    // would fail the test.
    second->listen("Changed");
    first->listen("Changed");
    third->listen("Changed");
    auto sender = NSString::create("sender");
    auto userInfo = NSMutableDictionary::create();
    userInfo->setObjectForKey(NSNumber::numberWithBool(true), "IsCharging");

    m_center->postNotificationName("Changed", sender.ptr(), userInfo.ptr());

    EXPECT_EQ(m_log, (std::vector<std::string> { "second:Changed", "first:Changed", "third:Changed" }));
    ASSERT_TRUE(first->last);
    // Compares pointers: the observer must get the very sender that was posted, not an equal
    // string.
    EXPECT_EQ(first->last->object(), sender.ptr());
    EXPECT_TRUE(boolValueOf(first->last->userInfo()->objectForKey("IsCharging")));
}

TEST_F(NSNotificationCenterTest, NameAndSenderSelectWhoIsCalled)
{
    auto senderA = NSString::create("A");
    auto senderB = NSString::create("B");
    auto anySender = listener("any sender");
    auto fromA = listener("from A");
    auto everyName = listener("every name");
    anySender->listen("Level");
    fromA->listen("Level", senderA.ptr());
    // Matches on the sender alone, the opposite of the first listener, which matches on the name
    // alone.
    everyName->listen("", senderA.ptr());

    struct Case {
        const char* name;
        NSObject* sender;
        std::vector<std::string> called;
    };
    // The null row shows that null is a wildcard when registering but not when posting: a post
    // without a sender does not reach the listener bound to sender A. "State" from A reaches only
    // the listener without a name, and from B nobody.
    const Case cases[] {
        { "Level", senderA.ptr(), { "any sender:Level", "from A:Level", "every name:Level" } },
        { "Level", senderB.ptr(), { "any sender:Level" } },
        { "Level", nullptr, { "any sender:Level" } },
        { "State", senderA.ptr(), { "every name:State" } },
        { "State", senderB.ptr(), {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Listeners keep appending to the same log, so it is emptied to judge each row alone.
        m_log.clear();
        m_center->postNotificationName(c.name, c.sender);
        EXPECT_EQ(m_log, c.called);
    }
}

TEST_F(NSNotificationCenterTest, RemovingByNameAndSenderLeavesTheOtherRegistrations)
{
    auto sender = NSString::create("sender");
    auto observer = listener("observer");
    observer->listen("Level");
    observer->listen("State");
    observer->listen("State", sender.ptr());

    // Two registrations match this post before the removal, one for any sender and one for this
    // sender. Only the second goes, so the observer is called once instead of twice.
    m_center->removeObserver(*observer, "State", sender.ptr());
    m_center->postNotificationName("State", sender.ptr());
    EXPECT_EQ(m_log, std::vector<std::string> { "observer:State" });

    // After this only "State" from any sender is left, so of the next two posts just the second is
    // logged.
    m_center->removeObserver(*observer, "Level", nullptr);
    m_log.clear();
    m_center->postNotificationName("Level", sender.ptr());
    m_center->postNotificationName("State", nullptr);
    EXPECT_EQ(m_log, std::vector<std::string> { "observer:State" });

    // Without a name or sender, every registration of the observer goes, whatever it was made for.
    m_center->removeObserver(*observer);
    EXPECT_EQ(m_center->observationCount(), 0u);
}

TEST_F(NSNotificationCenterTest, ObserverRemovedDuringAPostIsNotCalled)
{
    auto first = listener("first");
    auto second = listener("second");
    auto third = listener("third");
    first->listen("Changed");
    second->listen("Changed");
    third->listen("Changed");
    // Changes the registrations while the centre is still going through them. The first post
    // therefore reaches first and third, skipping second, and the second post reaches third alone.
    first->onReceive = [&] {
        m_center->removeObserver(*first);
        m_center->removeObserver(*second);
    };

    m_center->postNotificationName("Changed", nullptr);
    m_center->postNotificationName("Changed", nullptr);

    EXPECT_EQ(m_log, (std::vector<std::string> { "first:Changed", "third:Changed", "third:Changed" }));
}

TEST_F(NSNotificationCenterTest, ObserverDestroyedBeforeAPostIsNotCalled)
{
    auto kept = listener("kept");
    kept->listen("Changed");
    {
        // Holds the last reference, so the end of the block destroys the listener and its
        // destructor removes the registration.
        auto gone = listener("gone");
        gone->listen("Changed");
    }

    m_center->postNotificationName("Changed", nullptr);

    EXPECT_EQ(m_log, std::vector<std::string> { "kept:Changed" });
}

TEST_F(NSNotificationCenterTest, ObserverDestroyedByAnEarlierObserverDuringAPostIsNotCalled)
{
    auto first = listener("first");
    // A RefPtr can be set to null in the callback below. The temporary Ref is gone after this
    // statement, so this is the only reference.
    RefPtr<Listener> doomed = listener("doomed").ptr();
    first->listen("Changed");
    doomed->listen("Changed");
    // Destroys the second observer before its turn in the same post. The centre has to notice the
    // removal, since calling it then would use a freed object.
    first->onReceive = [&] { doomed = nullptr; };

    m_center->postNotificationName("Changed", nullptr);

    EXPECT_EQ(m_log, std::vector<std::string> { "first:Changed" });
}

TEST_F(NSNotificationCenterTest, ObserverAddedDuringAPostIsFirstCalledByTheNextPost)
{
    auto first = listener("first");
    auto late = listener("late");
    first->listen("Changed");
    first->onReceive = [&] {
        // True only in the first post, because received logs before it calls this. Without the
        // check the second post would register the late listener again.
        if (m_log.size() == 1)
            late->listen("Changed");
    };

    m_center->postNotificationName("Changed", nullptr);
    EXPECT_EQ(m_log, std::vector<std::string> { "first:Changed" });
    m_center->postNotificationName("Changed", nullptr);
    EXPECT_EQ(m_log, (std::vector<std::string> { "first:Changed", "first:Changed", "late:Changed" }));
}

TEST(NSNotificationCenter, DefaultCenterIsOneForTheProcess)
{
    NSNotificationCenter& center = NSNotificationCenter::defaultCenter();
    EXPECT_EQ(&center, &NSNotificationCenter::defaultCenter());
    std::vector<std::string> log;
    {
        // This centre lives on beyond the test, so the observer must be gone before the log is.
        // The inner block sees to that, and the post after it checks that nothing more arrives.
        auto observer = Listener::create("observer", center, log);
        observer->listen("UIDeviceBatteryLevelDidChangeNotification");
        center.postNotificationName("UIDeviceBatteryLevelDidChangeNotification", nullptr);
    }
    center.postNotificationName("UIDeviceBatteryLevelDidChangeNotification", nullptr);
    EXPECT_EQ(log, std::vector<std::string> { "observer:UIDeviceBatteryLevelDidChangeNotification" });
}

}
