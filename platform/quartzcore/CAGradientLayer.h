#pragma once

// A layer that fills its bounds with a linear gradient through its colours,
// from the start point to the end point, both in the unit square of the
// bounds ((0, 0) top left, (1, 1) bottom right). The gradient is drawn over
// the background colour, under the sublayers.

#include "CALayer.h"

#include <optional>
#include <vector>

namespace platform {

class CAGradientLayer : public CALayer {
    PLATFORM_OBJECT(CAGradientLayer, CALayer)
public:
    [[nodiscard]] static RefPtr<CAGradientLayer> layer();

    // Colours, in order along the gradient; none draws nothing.
    [[nodiscard]] const std::vector<CGColor>& colors() const { return m_colors; }
    void setColors(std::vector<CGColor> colors) { m_colors = std::move(colors); }
    // Stops, one per colour, from 0 to 1; none spreads the colours evenly.
    [[nodiscard]] const std::optional<std::vector<double>>& locations() const { return m_locations; }
    void setLocations(std::optional<std::vector<double>> locations) { m_locations = std::move(locations); }
    // Start point: where the first colour lies; default the middle of the top edge.
    [[nodiscard]] CGPoint startPoint() const { return m_startPoint; }
    void setStartPoint(const CGPoint& point) { m_startPoint = point; }
    // End point: where the last colour lies; default the middle of the bottom edge.
    [[nodiscard]] CGPoint endPoint() const { return m_endPoint; }
    void setEndPoint(const CGPoint& point) { m_endPoint = point; }

    // The stops to draw: the locations when there is one per colour,
    // otherwise the colours spread evenly from 0 to 1.
    [[nodiscard]] std::vector<double> effectiveLocations() const;

protected:
    CAGradientLayer() = default;

private:
    std::vector<CGColor> m_colors;
    std::optional<std::vector<double>> m_locations;
    CGPoint m_startPoint { 0.5, 0 };
    CGPoint m_endPoint { 0.5, 1 };
};

}
