/*
 * Adds appending to NSArray by pushing onto the inherited vector; duplicates are kept and the
 * order is that of the calls.
 */
#pragma once

#include "NSArray.h"

namespace platform {

class NSMutableArray final : public NSArray {
    PLATFORM_OBJECT(NSMutableArray, NSArray)
public:
    [[nodiscard]] static Ref<NSMutableArray> create() { return adoptRef(*new NSMutableArray); }

    void addObject(Ref<NSObject> object) { m_objects.push_back(std::move(object)); }

private:
    NSMutableArray()
        : NSArray({})
    {
    }
};

}
