/*
 * Builds a notification that shares ownership of its sender and user info, and prints it with the
 * object's address so that two of the same name can be told apart.
 */
#include "NSNotification.h"

#include "platform/runtime/ClassBuilder.h"

#include <cstdio>

namespace platform {

PLATFORM_DEFINE_CLASS(NSNotification)

NSNotification::NSNotification(std::string name, RefPtr<NSObject> object, RefPtr<NSDictionary> userInfo)
    : m_name(std::move(name))
    , m_object(std::move(object))
    , m_userInfo(std::move(userInfo))
{
}

Ref<NSNotification> NSNotification::create(std::string name, RefPtr<NSObject> object, RefPtr<NSDictionary> userInfo)
{
    return adoptRef(*new NSNotification(std::move(name), std::move(object), std::move(userInfo)));
}

std::string NSNotification::description() const
{
    char address[32];
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(this));
    std::string text = std::string("NSConcreteNotification ") + address + " {name = " + m_name;
    // A null sender or null user info is left out of the text altogether, so a bare notification
    // prints just its name between the braces.
    if (m_object)
        text += "; object = " + m_object->description();
    if (m_userInfo)
        text += "; userInfo = " + m_userInfo->description();
    return text + "}";
}

}
