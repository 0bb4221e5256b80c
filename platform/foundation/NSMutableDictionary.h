/*
 * Opens NSDictionary's protected set and remove to callers, so the base class's rules on unique
 * keys and order hold here too.
 */
#pragma once

#include "NSDictionary.h"

namespace platform {

class NSMutableDictionary final : public NSDictionary {
    PLATFORM_OBJECT(NSMutableDictionary, NSDictionary)
public:
    [[nodiscard]] static Ref<NSMutableDictionary> create() { return adoptRef(*new NSMutableDictionary); }

    // setObject:forKey:. A key already present keeps its place.
    void setObjectForKey(Ref<NSObject> object, const std::string& key) { set(key, std::move(object)); }
    // An absent key is ignored. A key removed and set again goes to the end.
    void removeObjectForKey(const std::string& key) { remove(key); }

private:
    NSMutableDictionary()
        : NSDictionary({})
    {
    }
};

}
