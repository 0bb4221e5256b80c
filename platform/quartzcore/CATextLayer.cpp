/*
 * Creates text layers, passing each new object through initializeLayer before returning it.
 */
#include "CATextLayer.h"

#include "platform/runtime/ClassBuilder.h"

namespace platform {

PLATFORM_DEFINE_CLASS(CATextLayer)

RefPtr<CATextLayer> CATextLayer::layer() { return initializeLayer(adoptRef(*new CATextLayer)); }

}
