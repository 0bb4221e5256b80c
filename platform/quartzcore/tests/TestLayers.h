#pragma once

// A layer subclass made the way the system's own are (a static `layer()`
// running `init`), which counts how often it is initialised and destroyed.

#include "platform/quartzcore/CALayer.h"

namespace platform {

class CountedLayer : public CALayer {
public:
    static RefPtr<CountedLayer> layer() { return initializeLayer(adoptRef(*new CountedLayer)); }
    ~CountedLayer() override { ++s_destroyed; }

    static inline int s_initialised = 0;
    static inline int s_destroyed = 0;

protected:
    CountedLayer() = default;
    bool init() override
    {
        if (!CALayer::init())
            return false;
        ++s_initialised;
        setOpacity(0);
        setBounds(CGRectMake(0, 0, 120, 120));
        return true;
    }
};

// A plain layer that is never null, for brevity in tests.
inline Ref<CALayer> makeLayer()
{
    RefPtr<CALayer> layer = CALayer::layer();
    return Ref<CALayer>(*layer);
}

}
