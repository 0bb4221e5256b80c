#include "CAGradientLayer.h"

#include "platform/runtime/ClassBuilder.h"

namespace platform {

PLATFORM_DEFINE_CLASS(CAGradientLayer)

RefPtr<CAGradientLayer> CAGradientLayer::layer() { return initializeLayer(adoptRef(*new CAGradientLayer)); }

std::vector<double> CAGradientLayer::effectiveLocations() const
{
    if (m_locations && m_locations->size() == m_colors.size())
        return *m_locations;
    std::vector<double> stops;
    std::size_t count = m_colors.size();
    for (std::size_t i = 0; i < count; ++i)
        stops.push_back(count == 1 ? 0 : static_cast<double>(i) / static_cast<double>(count - 1));
    return stops;
}

}
