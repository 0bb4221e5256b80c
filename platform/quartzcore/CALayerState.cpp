/*
 * Converts a layer's geometry to and from its frame, and reads and writes its animatable parts by
 * key path. Each supported path is a row in one constant table, pairing a name with a getter and a
 * setter. Both key path methods look up the row and then call its function on the state, so a new
 * animatable property needs only a new row. The kind check sits in the setter, ahead of any write.
 */
#include "CALayerState.h"

#include <array>

namespace platform {

CGRect CALayerState::frame() const
{
    // The origin is found by stepping back from the position by the anchor's share of the size.
    // With position (100, 50), anchor (0.5, 0.5) and size 40 by 20, it is (80, 40).
    return CGRectMake(position.x - anchorPoint.x * bounds.size.width, position.y - anchorPoint.y * bounds.size.height,
        bounds.size.width, bounds.size.height);
}

void CALayerState::setFrame(const CGRect& frame)
{
    bounds.size = frame.size;
    // The inverse of frame() for the current anchor point: origin (80, 40) with size 40 by 20 and
    // a centred anchor gives position (100, 50). Changing the anchor point afterwards moves the
    // frame, so set the anchor first.
    position = { frame.origin.x + anchorPoint.x * frame.size.width, frame.origin.y + anchorPoint.y * frame.size.height };
}

namespace {

using Getter = CAValue (*)(const CALayerState&);
using Setter = bool (*)(CALayerState&, const CAValue&);

// The functions are plain pointers, so the lambdas in the table must capture nothing; they work
// only on the state passed in.
struct KeyPath {
    std::string_view name;
    Getter get;
    Setter set;
};

// Setters for one field of a kind; numbers of any kind go to number fields.
#define NUMBER_KEY(path, field, type)                                                  \
    KeyPath                                                                            \
    {                                                                                  \
        path, [](const CALayerState& s) { return CAValue(s.field); },                  \
            [](CALayerState& s, const CAValue& v) {                                    \
                if (!v.isNumber())                                                     \
                    return false;                                                      \
                s.field = static_cast<type>(v.doubleValue());                          \
                return true;                                                           \
            }                                                                          \
    }
// For fields that take exactly one kind: `test` and `read` name the CAValue methods that check and
// extract it, and must be for the same kind, as a mismatched read gives a zero value rather than
// an error.
#define VALUE_KEY(path, field, test, read)                                             \
    KeyPath                                                                            \
    {                                                                                  \
        path, [](const CALayerState& s) { return CAValue(s.field); },                  \
            [](CALayerState& s, const CAValue& v) {                                    \
                if (!v.test())                                                         \
                    return false;                                                      \
                s.field = v.read();                                                    \
                return true;                                                           \
            }                                                                          \
    }

// Scales of 2 and 4 read as 3; scaleZ plays no part.
double averageScale(const CATransform3D& transform) { return (transform.scaleX + transform.scaleY) / 2; }

// Names are matched whole, so "bounds.size" and "bounds.size.width" need separate rows. Number
// setters convert to the field's type but do not limit the range: an opacity of 1.5 is stored as
// 1.5.
const std::array s_keyPaths = {
    VALUE_KEY("bounds", bounds, isRect, rectValue),
    VALUE_KEY("bounds.origin", bounds.origin, isPoint, pointValue),
    NUMBER_KEY("bounds.origin.x", bounds.origin.x, double),
    NUMBER_KEY("bounds.origin.y", bounds.origin.y, double),
    VALUE_KEY("bounds.size", bounds.size, isSize, sizeValue),
    NUMBER_KEY("bounds.size.width", bounds.size.width, double),
    NUMBER_KEY("bounds.size.height", bounds.size.height, double),
    VALUE_KEY("position", position, isPoint, pointValue),
    NUMBER_KEY("position.x", position.x, double),
    NUMBER_KEY("position.y", position.y, double),
    VALUE_KEY("anchorPoint", anchorPoint, isPoint, pointValue),
    NUMBER_KEY("anchorPoint.x", anchorPoint.x, double),
    NUMBER_KEY("anchorPoint.y", anchorPoint.y, double),
    NUMBER_KEY("opacity", opacity, float),
    NUMBER_KEY("cornerRadius", cornerRadius, double),
    KeyPath { "backgroundColor",
        [](const CALayerState& s) { return CAValue(s.backgroundColor.value_or(CGColor { 0, 0, 0, 0 })); },
        [](CALayerState& s, const CAValue& v) {
            if (!v.isColor())
                return false;
            // Writing always leaves a colour set, even a transparent one; no key path write
            // returns the field to none.
            s.backgroundColor = v.colorValue();
            return true;
        } },
    VALUE_KEY("transform", transform, isTransform, transformValue),
    // A uniform scale reads as the mean of the x and y scales.
    KeyPath { "transform.scale", [](const CALayerState& s) { return CAValue(averageScale(s.transform)); },
        [](CALayerState& s, const CAValue& v) {
            if (!v.isNumber())
                return false;
            // Sets z too, unlike "transform.scale.xy" below, which leaves scaleZ as it was. Scales
            // that differed between axes become equal.
            s.transform.scaleX = s.transform.scaleY = s.transform.scaleZ = v.doubleValue();
            return true;
        } },
    KeyPath { "transform.scale.xy", [](const CALayerState& s) { return CAValue(averageScale(s.transform)); },
        [](CALayerState& s, const CAValue& v) {
            if (!v.isNumber())
                return false;
            s.transform.scaleX = s.transform.scaleY = v.doubleValue();
            return true;
        } },
    NUMBER_KEY("transform.scale.x", transform.scaleX, double),
    NUMBER_KEY("transform.scale.y", transform.scaleY, double),
    NUMBER_KEY("transform.scale.z", transform.scaleZ, double),
};

#undef NUMBER_KEY
#undef VALUE_KEY

// The pointer refers into the constant table, so callers can use it without owning it; null means
// the name has no row.
const KeyPath* findKeyPath(std::string_view name)
{
    for (const auto& keyPath : s_keyPaths) {
        if (keyPath.name == name)
            return &keyPath;
    }
    return nullptr;
}

}

std::optional<CAValue> CALayerState::valueForKeyPath(std::string_view keyPath) const
{
    if (const KeyPath* found = findKeyPath(keyPath))
        return found->get(*this);
    return std::nullopt;
}

bool CALayerState::setValueForKeyPath(std::string_view keyPath, const CAValue& value)
{
    const KeyPath* found = findKeyPath(keyPath);
    // The null test must come first, as it keeps the setter from being called through a missing
    // row.
    return found && found->set(*this, value);
}

}
