#pragma once

// A layer that shows one string in one font and colour, laid out in its
// bounds by the renderer; labels are backed by it. The layer only holds what
// to draw, it measures and draws nothing itself.

#include "CALayer.h"

#include <string>

namespace platform {

enum class CATextLayerAlignmentMode {
    Natural, // the writing direction's start: left for the system's texts
    Left,
    Center,
    Right,
    Justified,
};

class CATextLayer : public CALayer {
    PLATFORM_OBJECT(CATextLayer, CALayer)
public:
    [[nodiscard]] static RefPtr<CATextLayer> layer();

    // String: the text, in UTF-8; empty shows nothing.
    [[nodiscard]] const std::string& string() const { return m_string; }
    void setString(std::string text) { m_string = std::move(text); }
    // Font name: a font's name as UIKit gives it ("TrebuchetMS-Bold").
    [[nodiscard]] const std::string& fontName() const { return m_fontName; }
    void setFontName(std::string name) { m_fontName = std::move(name); }
    // Font size, in points.
    [[nodiscard]] CGFloat fontSize() const { return m_fontSize; }
    void setFontSize(CGFloat size) { m_fontSize = size; }
    // Foreground colour: the text's colour; white by default.
    [[nodiscard]] CGColor foregroundColor() const { return m_foregroundColor; }
    void setForegroundColor(const CGColor& color) { m_foregroundColor = color; }
    // Alignment mode: where each line sits across the bounds.
    [[nodiscard]] CATextLayerAlignmentMode alignmentMode() const { return m_alignmentMode; }
    void setAlignmentMode(CATextLayerAlignmentMode mode) { m_alignmentMode = mode; }
    // Wrapped: whether the text breaks into lines at the bounds' width.
    [[nodiscard]] bool isWrapped() const { return m_wrapped; }
    void setWrapped(bool wrapped) { m_wrapped = wrapped; }

protected:
    CATextLayer() = default;

private:
    std::string m_string;
    std::string m_fontName { "Helvetica" };
    CGFloat m_fontSize { 36 };
    CGColor m_foregroundColor { 1, 1, 1, 1 };
    CATextLayerAlignmentMode m_alignmentMode { CATextLayerAlignmentMode::Natural };
    bool m_wrapped { false };
};

}
